/*
 * Reads a scene's JSON and gathers its distinct sound clips, visiting each object before its
 * children. Problems travel through the shared error string, which the caller must pass in empty:
 * any text in it at the end discards the whole list.
 */
#include "SceneClips.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace synth {
namespace {

void collect(const nlohmann::json& object, std::vector<SceneClip>& clips, std::string& error) {
    if (!object.is_object()) return;
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        if (!c.is_object() || c.value("type", "") != "AudioSource") continue;
        const SceneClip clip{c.value("clip", ""), c.value("length", 1.0), c.value("loop", false)};
        // A missing clip name reads as "" and fails here; a missing length reads as 1 second and
        // passes.
        if (clip.name.empty() || !(clip.length > 0 && clip.length < 600)) {
            error = "sound source of " + object.value("name", "?") + ": no clip or a bad length";
            return;
        }
        auto same = std::find_if(clips.begin(), clips.end(), [&](const SceneClip& k) { return k.name == clip.name; });
        if (same == clips.end()) {
            clips.push_back(clip);
        } else if (std::abs(same->length - clip.length) > 1e-9 || same->loop != clip.loop) {
            error = "clip " + clip.name + " has two lengths or loop settings";
            return;
        }
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) collect(child, clips, error);
}

}  // namespace

std::optional<std::vector<SceneClip>> readSceneClips(const std::string& scenePath, std::string& error) {
    std::ifstream in(scenePath);
    // Exceptions are off for parsing, so bad syntax or a file that did not open gives a discarded
    // value.
    const auto scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_discarded()) {
        error = "cannot read " + scenePath;
        return std::nullopt;
    }
    std::vector<SceneClip> clips;
    try {
        for (const auto& object : scene.value("objects", nlohmann::json::array())) collect(object, clips, error);
    } catch (const nlohmann::json::exception& e) {
        error = scenePath + ": " + e.what();
    }
    if (!error.empty()) return std::nullopt;
    return clips;
}

}  // namespace synth
