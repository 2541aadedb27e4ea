#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/Culture.h"
#include "platform/DiskFiles.h"
#include "platform/Log.h"
#include "prefs/PlayerPrefs.h"
#include "support/FileBytes.h"
#include "support/SaveCipher.h"

namespace prefs_test {

// A fresh data folder per test, removed afterwards, with the real files, log and store over it.
class PrefsFixture : public ::testing::Test {
public:
    static std::string readBytes(const std::string& file) { return test_support::fileBytes(file); }
    // A file under tests/prefs/fixtures/.
    static std::string fixture(const std::string& name) {
        return readBytes((std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string());
    }

protected:
    static std::string makeDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-prefs-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    ~PrefsFixture() override { std::filesystem::remove_all(dir); }

    // A new store, as at the start of a new run of the app.
    std::unique_ptr<Zenthrop::PlayerPrefs> freshPrefs(platform::Files& over) {
        return std::make_unique<Zenthrop::PlayerPrefs>(over, culture, log);
    }
    std::unique_ptr<Zenthrop::PlayerPrefs> freshPrefs() { return freshPrefs(disk); }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::string secureFile() const { return path("hr2x.txt"); }
    std::string plainFile() const { return path("CHS.txt"); }

    static void writeBytes(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The plain text inside the enciphered file.
    std::string decipheredSave() const {
        return test_support::decipherSave(readBytes(secureFile())).value();
    }
    void writeEnciphered(const std::string& plain) {
        writeBytes(secureFile(), test_support::encipherSave(plain));
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

    std::string dir = makeDataFolder();
    platform::Culture culture;
    platform::RecordingLog log;
    platform::DiskFiles disk{dir};
};

}  // namespace prefs_test
