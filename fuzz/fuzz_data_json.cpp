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
#include "platform/Log.h"

namespace {

class DiscardingLog : public platform::Log {
public:
    void write(platform::LogLevel, std::string_view) override {}
};

const std::string& dataFolder();

void removeDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder(), ignored);
}

// In memory where the machine has it; never destroyed, so the removal at exit can still read it.
const std::string& dataFolder() {
    static const std::string* folder = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/quillory-fuzz-json-XXXXXX";
        auto* made = new std::string(mkdtemp(pattern.data()));
        std::atexit(removeDataFolder);
        return made;
    }();
    return *folder;
}

}  // namespace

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
