#include "Recipes.h"

#include <map>

#include "Effects.h"
#include "Music.h"

namespace synth {
namespace {

// Menu: bright and welcoming, F major, a bell arpeggio over a gentle beat.
const Song kMenu{101, 65, 96, 0, {0, 4, 5, 3}, Voice::Bell, {0, 2, 3, 2, 1, 2, 3, 2}, Voice::Marimba, 0.45,
                 Voice::Bass, {0, -1, 1, -1}, true, true, false, 0.25};
// Play: calm for searching, D major, slow marimba and pad, no drum.
const Song kPlay{202, 62, 80, 0, {0, 3, 5, 4}, Voice::Marimba, {0, 2, 1, 2, 3, 2, 1, -1}, Voice::Bell, 0.3,
                 Voice::Bass, {0, -1, -1, 2}, false, true, false, 0.3};
// The Where's Rire pack: playful, G major, swung, plucked walking bass.
const Song kRire{303, 67, 112, 0.28, {0, 5, 1, 4}, Voice::Pluck, {0, -1, 2, -1, 3, -1, 2, 1}, Voice::Bell, 0.5,
                 Voice::Pluck, {0, 1, 0, 2}, true, false, true, 0.2};

Recipe loop(const Song& song) {
    return {Kind::Loop, [&song](double seconds) { return renderSong(song, seconds); }};
}
Recipe effect(Track (*make)(double)) { return {Kind::Effect, make}; }

}  // namespace

const Recipe* recipeFor(const std::string& clip) {
    static const std::map<std::string, Recipe> recipes{
        {"music/menu", loop(kMenu)},
        {"music/play", loop(kPlay)},
        {"music/rire", loop(kRire)},
        {"sfx/crowd", {Kind::Loop, crowdLoop}},
        {"sfx/click", effect(click)},
        {"sfx/good", effect(goodChoice)},
        {"sfx/bad", effect(badChoice)},
        {"sfx/coin", effect(coin)},
        {"sfx/win", effect(win)},
        {"sfx/win-section", effect(winSection)},
        {"sfx/lose", effect(lose)},
        {"sfx/bark", effect(bark)},
        {"sfx/cheer", effect(cheer)},
        {"sfx/boo", effect(boo)},
        {"sfx/whistles", effect(whistles)},
        {"sfx/scribble", effect(scribble)},
    };
    const auto found = recipes.find(clip);
    return found == recipes.end() ? nullptr : &found->second;
}

}  // namespace synth
