#pragma once
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/HeadlessGame.h"

namespace runtime {

// A script line the driver cannot carry out: unknown command, bad argument, or a game not started.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a script can do only in a real window.
class WindowCommands {
public:
    virtual ~WindowCommands() = default;
    // Writes the drawn frame as a PNG of the window's size.
    virtual void shot(const std::string& file) = 0;
    // Turns the mouse wheel by `steps` notches (positive: away from the player) at (x, y).
    virtual void wheel(float x, float y, float steps) = 0;
    // Presses and releases a key: "escape", "f11", "plus" or "minus".
    virtual void key(const std::string& name) = 0;
};

// Runs the game from a script, one command a line, printing one JSON object a line.
class ScriptDriver {
public:
    explicit ScriptDriver(HeadlessGame::Options options)
        : owned_(std::make_unique<HeadlessGame>(std::move(options))), game_(*owned_) {}
    // Drives a game made elsewhere, with the window's own commands when there is a window.
    ScriptDriver(HeadlessGame& game, WindowCommands* window) : game_(game), window_(window) {}

    // Runs every line; returns 0, or 2 after writing "line N: ..." to err for a bad line.
    int run(std::istream& script, std::ostream& out, std::ostream& err);
    // One line (without its number); throws ScriptError.
    void execute(const std::string& line, std::ostream& out);

    HeadlessGame& game() { return game_; }

private:
    void setAdvertOutcome(const std::vector<std::string>& words);

    std::unique_ptr<HeadlessGame> owned_;
    HeadlessGame& game_;
    WindowCommands* window_ = nullptr;
};

}  // namespace runtime
