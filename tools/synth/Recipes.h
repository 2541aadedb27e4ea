#pragma once
#include <functional>
#include <string>

#include "Signal.h"

namespace synth {

// How loud a clip is made: the loops (music and ambience) by their average level, the one-shot
// effects by their loudest moment, so that each kind sounds equally loud in the game.
enum class Kind { Loop, Effect };

struct Recipe {
    Kind kind;
    std::function<Track(double seconds)> render;
};

// The recipe of a clip name ("music/menu", "sfx/coin"), or nullptr for a name we cannot make.
const Recipe* recipeFor(const std::string& clip);

}  // namespace synth
