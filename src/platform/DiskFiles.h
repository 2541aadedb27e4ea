#pragma once
#include "platform/Files.h"

namespace platform {

// Files on the machine's real filesystem (POSIX calls, so that writes can be flushed to the disk).
class DiskFiles : public Files {
public:
    // The folder is created, with its parents, when it is missing.
    explicit DiskFiles(std::string dataDirectory);

    std::string dataDirectory() const override { return dataDirectory_; }
    using Files::readText;
    std::optional<std::string> readText(const std::string& path, size_t limit) const override;
    bool exists(const std::string& path) const override;
    bool writeText(const std::string& path, std::string_view text) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool exchange(const std::string& a, const std::string& b) override;
    bool syncDirectory(const std::string& directory) override;

private:
    std::string dataDirectory_;
};

}  // namespace platform
