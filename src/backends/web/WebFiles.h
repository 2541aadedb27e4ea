#pragma once
#include "platform/DiskFiles.h"
#include "platform/FileAnalytics.h"

namespace platform::web {

// The data folder's files in the browser: the disk calls of the desktop on the folder mounted from
// IndexedDB, and every change stored there at the end of the frame that made it, so a save
// survives the tab being closed as it survives a crash on a device.
class WebFiles : public DiskFiles {
public:
    using DiskFiles::DiskFiles;
    bool writeText(const std::string& path, std::string_view text) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool syncDirectory(const std::string& directory) override;
};

// The analytics file kept the same way.
class WebFileAnalytics : public FileAnalytics {
public:
    using FileAnalytics::FileAnalytics;

protected:
    void deliver(const nlohmann::json& event) override;
};

}  // namespace platform::web
