#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "runtime/ScriptDriver.h"

namespace {

const char* kUsage =
    "usage: quillory --headless [--data-dir DIR] [--screen WxH] [--seed N] --script FILE\n"
    "       quillory --help | --version\n"
    "\n"
    "Runs the game on the headless backend from a script, one command a line ('#' starts a comment),\n"
    "printing one JSON object a line. FILE '-' reads standard input. See README.md for the commands.\n"
    "\n"
    "  --data-dir DIR  where the saved game lives (default: a fresh temporary folder)\n"
    "  --screen WxH    screen size in pixels (default 1334x750)\n"
    "  --seed N        seed of the game's random numbers (default 1)\n";

bool parseScreen(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        w = std::stoi(text.substr(0, x));
        h = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        return false;
    }
    return w > 0 && h > 0;
}

}  // namespace

int main(int argc, char** argv) {
    runtime::HeadlessGame::Options options;
    bool headless = false;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "quillory: " << name << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "quillory " << QUILLORY_VERSION << "\n";
            return 0;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--data-dir") {
            options.dataDir = value("--data-dir");
        } else if (arg == "--screen") {
            if (!parseScreen(value("--screen"), options.width, options.height)) {
                std::cerr << "quillory: --screen expects WxH, for example 1334x750\n";
                return 2;
            }
        } else if (arg == "--seed") {
            try {
                options.seed = uint32_t(std::stoul(value("--seed")));
            } catch (const std::exception&) {
                std::cerr << "quillory: --seed expects a whole number\n";
                return 2;
            }
        } else if (arg == "--script") {
            script = value("--script");
        } else {
            std::cerr << "quillory: unknown option '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    if (!headless || script.empty()) {
        std::cerr << "quillory: the desktop window is not built yet; run with --headless --script FILE\n" << kUsage;
        return 2;
    }
    try {
        runtime::ScriptDriver driver(options);
        if (script == "-") return driver.run(std::cin, std::cout, std::cerr);
        std::ifstream in(script);
        if (!in) {
            std::cerr << "quillory: cannot read script '" << script << "'\n";
            return 2;
        }
        return driver.run(in, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "quillory: " << e.what() << "\n";
        return 1;
    }
}
