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

// Runs the game from a script, one command a line, printing one JSON object a line.
class ScriptDriver {
public:
    explicit ScriptDriver(HeadlessGame::Options options) : game_(std::move(options)) {}

    // Runs every line; returns 0, or 2 after writing "line N: ..." to err for a bad line.
    int run(std::istream& script, std::ostream& out, std::ostream& err);
    // One line (without its number); throws ScriptError.
    void execute(const std::string& line, std::ostream& out);

    HeadlessGame& game() { return game_; }

private:
    void setAdvertOutcome(const std::vector<std::string>& words);

    HeadlessGame game_;
};

}  // namespace runtime
