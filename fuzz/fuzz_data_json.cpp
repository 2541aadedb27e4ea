// Fuzzes the JSON files of the data folder through the reminders file: whatever is there, the service
// starts; a file it cannot take is kept aside, and what it writes next it reads back.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/DiskFiles.h"
#include "platform/FileNotifications.h"
#include "FuzzDataFolder.h"

using fuzzing::DiscardingLog;
using fuzzing::dataFolder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DiscardingLog log;
    std::filesystem::remove_all(dataFolder());
    platform::DiskFiles files(dataFolder());
    const std::string path = dataFolder() + "/" + platform::FileNotifications::kFileName;
    files.writeText(path, std::string_view(reinterpret_cast<const char*>(data), size));

    platform::FileNotifications first(files, log);
    const size_t before = first.scheduled().size();
    const int id = first.schedule({"title", "text", "channel", 1});
    platform::FileNotifications second(files, log);
    if (second.scheduled().size() != before + 1 || second.scheduled().back().id != id) std::abort();
    return 0;
}
