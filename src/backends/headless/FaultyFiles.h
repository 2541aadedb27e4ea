#pragma once
#include <string>

#include "platform/Files.h"

namespace platform::headless {

// Files that pass every call to real ones until a chosen change goes wrong, so tests can show what a
// full disk, a missing permission or a crash at each step of a save leaves behind.
class FaultyFiles : public Files {
public:
    enum class Fault {
        NoPermission,  // the call fails and changes nothing
        DiskFull,      // a write leaves part of the text in the file and fails; other calls fail
        Crash,         // the process dies before the call: it and every later call fail
        TornWrite,     // the process dies half way through a write, leaving part of the text
    };

    explicit FaultyFiles(Files& real) : real_(real) {}

    // The change `step` calls from now (0 = the next one) meets the fault. Changes are writes,
    // removes, renames, name swaps and folder syncs; reads never count.
    void failAt(int step, Fault fault);
    // How many changes have been asked for since construction, including failed ones.
    int changes() const { return changes_; }
    bool crashed() const { return crashed_; }

    std::string dataDirectory() const override { return real_.dataDirectory(); }
    using Files::readText;
    std::optional<std::string> readText(const std::string& path, size_t limit) const override;
    bool exists(const std::string& path) const override;
    bool writeText(const std::string& path, std::string_view text) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool exchange(const std::string& a, const std::string& b) override;
    bool syncDirectory(const std::string& directory) override;

private:
    // Counts the change and says whether it may go ahead untouched.
    bool proceed();
    bool pendingFaultIs(Fault fault) const { return armed_ && step_ == changes_ - 1 && fault_ == fault; }

    Files& real_;
    int changes_ = 0;
    int step_ = -1;
    Fault fault_ = Fault::Crash;
    bool armed_ = false;
    bool crashed_ = false;
};

}  // namespace platform::headless
