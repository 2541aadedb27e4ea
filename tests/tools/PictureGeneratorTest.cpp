#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;

using test_support::fileBytes;

// The generator, run again, writes the very bytes in the repository: the data is its output, and the
// same seeds give the same pictures.
TEST(PictureData, TheGeneratorWritesTheCommittedDataByteForByte) {
    const fs::path out = fs::temp_directory_path() / ("quillory-picturegen-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = std::string(QUILLORY_PICTUREGEN) + " --icons " + QUILLORY_ASSETS_DIR +
                                "/icons/fluent-emoji-flat.json --order " + QUILLORY_ASSETS_DIR +
                                "/play-order.json --out " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path assets = QUILLORY_ASSETS_DIR;
    EXPECT_EQ(fileBytes(out / "pictures.json"), fileBytes(assets / "pictures.json"));
    for (int i = 0; i < 65; ++i) {
        const std::string name = std::to_string(i) + ".json";
        EXPECT_EQ(fileBytes(out / "pictures" / name), fileBytes(assets / "pictures" / name)) << name;
    }
    fs::remove_all(out);
}

}  // namespace
