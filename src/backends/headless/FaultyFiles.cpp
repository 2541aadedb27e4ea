/*
 * Passes file calls to the real files while counting the changes, and spoils the one picked by
 * failAt. Each changing call asks proceed() first; after a crash fault, reads and changes alike
 * fail for good.
 */
#include "backends/headless/FaultyFiles.h"

namespace platform::headless {

void FaultyFiles::failAt(int step, Fault fault) {
    step_ = changes_ + step;
    fault_ = fault;
    armed_ = true;
}

bool FaultyFiles::proceed() {
    ++changes_;
    if (crashed_) return false;
    // The count has already moved on, hence the minus one: after 3 changes failAt(0) sets step_ to
    // 3, and the next call raises changes_ to 4 and matches. Later calls miss, so NoPermission and
    // DiskFull strike once.
    if (!armed_ || step_ != changes_ - 1) return true;
    if (fault_ == Fault::Crash || fault_ == Fault::TornWrite) crashed_ = true;
    return false;
}

std::optional<std::string> FaultyFiles::readText(const std::string& path, size_t limit) const {
    if (crashed_) return std::nullopt;
    return real_.readText(path, limit);
}

bool FaultyFiles::exists(const std::string& path) const { return !crashed_ && real_.exists(path); }

bool FaultyFiles::writeText(const std::string& path, std::string_view text) {
    if (proceed()) return real_.writeText(path, text);
    // Half is rounded down: 9 bytes leave 4.
    if (pendingFaultIs(Fault::DiskFull) || pendingFaultIs(Fault::TornWrite))
        real_.writeText(path, text.substr(0, text.size() / 2));
    return false;
}

bool FaultyFiles::remove(const std::string& path) { return proceed() && real_.remove(path); }

bool FaultyFiles::rename(const std::string& from, const std::string& to) {
    return proceed() && real_.rename(from, to);
}

bool FaultyFiles::exchange(const std::string& a, const std::string& b) { return proceed() && real_.exchange(a, b); }

bool FaultyFiles::syncDirectory(const std::string& directory) {
    return proceed() && real_.syncDirectory(directory);
}

}  // namespace platform::headless
