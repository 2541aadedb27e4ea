/*
 * Turns the command line into one run of the game: a script on the headless backend, a script in
 * the real window, or the game a person plays. The arguments fill one set of options, then the
 * data folder is locked, and only after that is a game built, so a refused second copy never gets
 * as far as a save. A script's result or the window game's becomes the process's exit code.
 */
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/ContentLocation.h"
#include "backends/desktop/DataFolderLock.h"
#include "runtime/ScriptDriver.h"
#ifdef QUILLORY_DESKTOP
#include "app/desktop/DesktopGame.h"
#include "app/desktop/LargeBuffers.h"
#include "app/desktop/StartFailureNotice.h"
#include "app/desktop/WindowGame.h"
#endif

namespace {

const char* kUsage =
    "usage: quillory [--data-dir DIR] [--screen WxH] [--seed N] [--content-dir DIR]\n"
    "       quillory [--headless] [--data-dir DIR] [--screen WxH] [--seed N] --script FILE\n"
    "       quillory --help | --version\n"
    "\n"
    "Without --script, opens the game's window. With --script, plays a script, one command a line\n"
    "('#' starts a comment), printing one JSON object a line: in the window, or with --headless on the\n"
    "headless backend. FILE '-' reads standard input. See README.md for the commands.\n"
    "\n"
    "  --data-dir DIR     where the saved game lives (default: ~/.local/share/quillory in the window;\n"
    "                     a fresh temporary folder for a script)\n"
    "  --screen WxH       window or screen size in pixels (default 1334x750)\n"
    "  --seed N           seed of the game's random numbers (default 1 for a script)\n"
    "  --content-dir DIR  the built content: scene and pictures' data, atlas, sounds and fonts\n"
    "                     (default: the installed share/quillory beside the program, else the build's)\n";

// The driver, and with it the game, already exists when the script is opened, so an unreadable
// file is reported only after the game has been built.
int runScript(runtime::ScriptDriver& driver, const std::string& script) {
    if (script == "-") return driver.run(std::cin, std::cout, std::cerr);
    std::ifstream in(script);
    if (!in) {
        std::cerr << "quillory: cannot read script '" << script << "'\n";
        return 2;
    }
    return driver.run(in, std::cout, std::cerr);
}

// "1334x750" splits at index 4 into 1334 and 750. std::stoi throws both on text without a number
// and on one too large for an int, and either counts as a bad size. "0x750" does parse, and the
// last check refuses it. On false, w may already be overwritten, so the caller must not go on with
// the values.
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

// The data folder the run plays on, when another copy of the game could know it too: the one given,
// or the window's default. A script without one plays on a fresh folder no other copy can find.
std::string sharedDataFolder(const std::string& given, bool scripted) {
    // A script without a folder gets the empty string back, which mayPlayOn takes as nothing to
    // lock.
    if (!given.empty() || scripted) return given;
#ifdef QUILLORY_DESKTOP
    // Only the lock uses this value: the options keep their empty folder, so DesktopGame must
    // resolve that to the same default.
    return DesktopGame::defaultDataDir();
#else
    return {};
#endif
}

// A second copy on a folder in use says so and leaves before it writes anything. A folder that
// cannot be locked (read-only, or on a filesystem without locks) is played as before, with a warning.
bool mayPlayOn(std::optional<platform::DataFolderLock>& lock, const std::string& folder, bool window) {
    if (folder.empty()) return true;
    // Built in the caller's optional, because a local lock would be gone when this function
    // returns.
    lock.emplace(folder);
    switch (lock->state()) {
        case platform::DataFolderLock::State::Held: return true;
        case platform::DataFolderLock::State::Unavailable:
            std::cerr << "quillory: the data folder cannot be locked (" << lock->problem()
                      << "); another copy of the game on it could write over this one's saves\n";
            return true;
        case platform::DataFolderLock::State::HeldByAnother: break;
    }
#ifdef QUILLORY_DESKTOP
    // Only a person's game gets the message box, which waits to be dismissed; a script's run must
    // end by itself, so it writes to standard error.
    if (window) {
        showStartFailure(platform::DataFolderLock::kAlreadyRunning);
        return false;
    }
#else
    (void)window;
#endif
    std::cerr << platform::DataFolderLock::kAlreadyRunning << "\n";
    return false;
}

}  // namespace

// Exit codes: 2 for a bad command line, an unreadable script or a build without a window; 1 for a
// folder in use or an exception.
int main(int argc, char** argv) {
    runtime::HeadlessGame::Options options;
    bool headless = false, seeded = false;
    std::string script;
    std::string contentDir = app::defaultContentDir();
    options.assetsDir = contentDir + "/data";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves the loop's own index on: for "--seed 7" at i = 1 it returns argv[2] and leaves i
        // at 2, so the loop resumes at 3.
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
                // Remembered apart from the seed, which has a value of its own when none is given.
                seeded = true;
            } catch (const std::exception&) {
                std::cerr << "quillory: --seed expects a whole number\n";
                return 2;
            }
        } else if (arg == "--script") {
            script = value("--script");
        } else if (arg == "--content-dir") {
            contentDir = value("--content-dir");
            // All of the content comes from there, the scene and the pictures' data with the rest.
            options.assetsDir = contentDir + "/data";
        } else {
            std::cerr << "quillory: unknown option '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (headless && script.empty()) {
        std::cerr << "quillory: --headless needs --script FILE\n" << kUsage;
        return 2;
    }
    // Held until the process ends, through every restart a script makes.
    std::optional<platform::DataFolderLock> lock;
    // The lock is declared outside the try block, so the games below are destroyed before it is
    // released.
    if (!mayPlayOn(lock, sharedDataFolder(options.dataDir, !script.empty()), script.empty())) return 1;
    try {
        if (headless) {
            runtime::ScriptDriver driver(options);
            return runScript(driver, script);
        }
#ifdef QUILLORY_DESKTOP
        // Comes before either windowed game is built, since the threshold applies to blocks as
        // they are allocated.
        app::returnLargeBuffersWhenFreed();
        if (!script.empty()) {
            WindowGame game(options, contentDir);
            // The same object is passed twice, as the game to run and as the receiver of the
            // window commands.
            runtime::ScriptDriver driver(game, &game);
            return runScript(driver, script);
        }
        DesktopGame::Options desktop;
        desktop.dataDir = options.dataDir;
        desktop.assetsDir = options.assetsDir;
        desktop.contentDir = contentDir;
        desktop.width = options.width;
        desktop.height = options.height;
        // Left empty without --seed, so DesktopGame can tell that none was asked for.
        if (seeded) desktop.seed = options.seed;
        DesktopGame game(desktop);
        return game.run();
#else
        (void)seeded;
        std::cerr << "quillory: this build has no window (SDL2 and OpenGL ES were not found); run with --headless\n"
                  << kUsage;
        return 2;
#endif
    } catch (const std::exception& e) {
        std::cerr << "quillory: " << e.what() << "\n";
        return 1;
    }
}
