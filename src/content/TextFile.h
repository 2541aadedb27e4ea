#pragma once
#include <fstream>
#include <string>

namespace content {

// The whole of a text file; false, with the reason in error, when it cannot be read. Read in blocks:
// a stream copied into a string goes a character at a time, and the scene data is large.
inline bool readTextFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    text.clear();
    char block[16384];
    while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, size_t(in.gcount()));
    return true;
}

}  // namespace content
