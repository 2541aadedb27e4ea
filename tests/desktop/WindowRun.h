#pragma once
#include <string>

// Running the game's program from the window tests, on the display the test runs on.
namespace window_test {

struct Run {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error of a script run
};

// Plays a script with the program: in the window, or with --headless. `args` go before --script.
Run play(const std::string& script, const std::string& args = "", bool headless = false);
// Runs a shell command line and gives its standard output.
Run shell(const std::string& command);
// A fresh empty folder under the temporary folder.
std::string freshFolder(const char* name);

}  // namespace window_test
