#pragma once
#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

// A text file that grows by whole lines and never past a size limit: a line that would take it
// past the limit first moves it aside as `path`.1 (an older `path`.1 becoming `path`.2, and so on),
// keeping `keep` older files; the oldest beyond them is removed. The newest lines are always in
// `path`. Nothing is created before the first line; the files are the player's alone (mode 0600).
// Writing is best effort: a line that cannot be written is lost and the file goes on.
class RotatingFile {
public:
    RotatingFile(std::string path, size_t limitBytes, int keep);

    // Appends the line and a line break, and flushes them.
    bool append(std::string_view line);

    const std::string& path() const { return path_; }
    std::string olderPath(int n) const { return path_ + "." + std::to_string(n); }

private:
    void rotate();

    std::string path_;
    size_t limit_;
    int keep_;
    size_t size_ = 0;  // bytes in the file, known once it is open
    std::ofstream out_;
};

}  // namespace platform
