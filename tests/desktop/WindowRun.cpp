/*
 * Runs the game's program as a child process through the shell: play writes the script to a fresh
 * folder, then gathers exit code, output and errors into one Run.
 */
#include "desktop/WindowRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/wait.h>

namespace window_test {

Run shell(const std::string& command) {
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    // An exit code of -1 means the shell was ended by a signal or, from the early return, that no
    // pipe opened.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string freshFolder(const char* name) {
    const auto path = std::filesystem::temp_directory_path() / (std::string("quillory-") + name + "-" +
                                                               std::to_string(std::random_device{}()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

Run play(const std::string& script, const std::string& args, bool headless) {
    const std::string folder = freshFolder("script");
    const std::string file = folder + "/script.txt";
    // The unnamed stream dies with this statement, so the script is flushed and closed before the
    // program starts.
    std::ofstream(file) << script;
    // The pipe carries only standard output, so standard error goes through a file read back
    // afterwards.
    Run run = shell(std::string(QUILLORY_BINARY) + (headless ? " --headless " : " ") + args + " --script " + file +
                    " 2>" + folder + "/err.txt");
    std::ifstream err(folder + "/err.txt");
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

}  // namespace window_test
