#pragma once
#include <fstream>
#include <sstream>
#include <string>

namespace content {

// The whole of a text file; false, with the reason in error, when it cannot be read.
inline bool readTextFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace content
