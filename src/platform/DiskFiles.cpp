#include "platform/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Closes the descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // close() can report a late write error, so a writer asks for it.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

DiskFiles::DiskFiles(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) {
    while (dataDirectory_.size() > 1 && dataDirectory_.back() == '/') dataDirectory_.pop_back();
    std::error_code ignored;
    std::filesystem::create_directories(dataDirectory_, ignored);
}

std::optional<std::string> DiskFiles::readText(const std::string& path, size_t limit) const {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) return std::nullopt;
    std::string text;
    char buffer[16384];
    // The byte-order mark does not count against the limit.
    const size_t extra = 1 + kByteOrderMark.size();
    const size_t wanted = limit > SIZE_MAX - extra ? SIZE_MAX : limit + extra;
    while (text.size() < wanted) {
        const ssize_t got = ::read(file.get(), buffer, std::min(sizeof buffer, wanted - text.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        text.append(buffer, size_t(got));
    }
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

bool DiskFiles::exists(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DiskFiles::writeText(const std::string& path, std::string_view text) {
    // Overwriting the blocks a file already has, rather than truncating it first, lets the flush write
    // only the data: no blocks are freed and allocated again.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    if (!file.valid()) return false;
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::pwrite(file.get(), text.data() + written, text.size() - written, off_t(written));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        written += size_t(put);
    }
    if (::ftruncate(file.get(), off_t(text.size())) != 0) return false;
    // The content and the size that reads it back; the file's times are not worth a journal commit.
    if (::fdatasync(file.get()) != 0) return false;
    return file.close();
}

bool DiskFiles::remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::exchange(const std::string& a, const std::string& b) {
#ifdef RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
    // No name swap on this system (the browser's filesystem): the durable replace renames instead.
    (void)a;
    (void)b;
    return false;
#endif
}

bool DiskFiles::syncDirectory(const std::string& directory) {
    Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.valid() && ::fsync(folder.get()) == 0;
}

}  // namespace platform
