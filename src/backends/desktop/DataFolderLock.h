#pragma once
#include <string>

namespace platform {

// One copy of the game per data folder: an advisory lock (flock) on "quillory.lock" in the folder,
// held for as long as the object lives, and so for the process's life when main holds it. A second
// copy on the same folder finds it held and must leave without writing, or one copy's save would
// be written over by the other's.
class DataFolderLock {
public:
    enum class State {
        Held,            // this process holds the folder
        HeldByAnother,   // another process holds it: do not start
        Unavailable,     // no lock can be taken (a read-only folder, no locks on its filesystem)
    };

    static constexpr const char* kFileName = "quillory.lock";
    static constexpr const char* kAlreadyRunning = "Quillory is already running with this data folder";

    // Makes the folder when it is missing, then tries the lock without waiting.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is unavailable; empty otherwise.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace platform
