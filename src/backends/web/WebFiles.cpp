#include "backends/web/WebFiles.h"

#include "backends/web/WebStorage.h"

namespace platform::web {

namespace {
bool stored(bool done) {
    if (done) WebStorage::changed();
    return done;
}
}  // namespace

bool WebFiles::writeText(const std::string& path, std::string_view text) {
    return stored(DiskFiles::writeText(path, text));
}

bool WebFiles::remove(const std::string& path) { return stored(DiskFiles::remove(path)); }

bool WebFiles::rename(const std::string& from, const std::string& to) {
    return stored(DiskFiles::rename(from, to));
}

// A durable replace ends with the folder's sync: that is where a save is complete.
bool WebFiles::syncDirectory(const std::string& directory) { return stored(DiskFiles::syncDirectory(directory)); }

void WebFileAnalytics::deliver(const nlohmann::json& event) {
    FileAnalytics::deliver(event);
    if (started()) WebStorage::changed();
}

}  // namespace platform::web
