#pragma once
#include <optional>
#include <string>
#include <vector>

namespace synth {

// A clip the scene plays, with the length and looping its sound sources state.
struct SceneClip {
    std::string name;  // "sfx/coin"
    double length;     // seconds
    bool loop;
};

// Every distinct clip of the scene's sound sources, in scene order. Two sources that name one clip
// must agree on its length and looping; a disagreement, like a malformed file, is an error.
std::optional<std::vector<SceneClip>> readSceneClips(const std::string& scenePath, std::string& error);

}  // namespace synth
