#include "platform/RotatingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace platform {

RotatingFile::RotatingFile(std::string path, size_t limitBytes, int keep)
    : path_(std::move(path)), limit_(limitBytes), keep_(keep < 0 ? 0 : keep) {}

bool RotatingFile::append(std::string_view line) {
    if (!out_.is_open()) {
        std::error_code error;
        const auto existing = std::filesystem::file_size(path_, error);
        size_ = error ? 0 : size_t(existing);
    }
    const size_t bytes = line.size() + 1;
    if (size_ > 0 && size_ + bytes > limit_) rotate();
    if (!out_.is_open()) {
        // Readable by the player alone, like every file of the data folder: made so before the
        // stream opens it, and narrowed when an older build left it wider.
        if (const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
        }
        out_.clear();
        out_.open(path_, std::ios::app | std::ios::binary);
    }
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        // Closed, so that the next line opens the file again and learns its size afresh.
        out_.close();
        return false;
    }
    size_ += bytes;
    return true;
}

void RotatingFile::rotate() {
    out_.close();
    std::error_code ignored;
    if (keep_ == 0) {
        std::filesystem::remove(path_, ignored);
    } else {
        std::filesystem::remove(olderPath(keep_), ignored);
        for (int n = keep_ - 1; n >= 1; --n) std::filesystem::rename(olderPath(n), olderPath(n + 1), ignored);
        std::filesystem::rename(path_, olderPath(1), ignored);
    }
    size_ = 0;
}

}  // namespace platform
