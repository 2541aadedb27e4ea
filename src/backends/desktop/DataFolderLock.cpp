#include "backends/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + kFileName;
    // The lock file holds nothing; like every file of the folder it is the player's alone. A folder
    // the game may only read still takes the lock through an existing file.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) {
        problem_ = path + ": " + std::strerror(errno);
        return;
    }
    int locked;
    do locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldByAnother;
    } else {
        problem_ = path + ": " + std::strerror(errno);
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing the file lets the lock go.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
