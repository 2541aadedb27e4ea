#pragma once
// What the fuzzers that write files share: a log that keeps nothing, and a data folder of their own.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace fuzzing {

class DiscardingLog : public platform::Log {
public:
    void write(platform::LogLevel, std::string_view) override {}
};

inline const std::string& dataFolder();

inline void removeDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder(), ignored);
}

// In memory where the machine has it: every input writes and renames files. Never destroyed, so the
// removal at exit can still read it.
inline const std::string& dataFolder() {
    static const std::string* folder = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/quillory-fuzz-XXXXXX";
        auto* made = new std::string(mkdtemp(pattern.data()));
        std::atexit(removeDataFolder);
        return made;
    }();
    return *folder;
}

}  // namespace fuzzing
