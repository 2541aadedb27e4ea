#pragma once
#include <string>
#include <vector>

namespace tools {

// What a section's pictures show: the painted background, the props scattered as decoys, the large
// props at the back, and per picture of the section its title and what it hides.
struct Find {
    std::string object;  // the kind's name in the picture data ("object")
    std::string icon;    // its Fluent Emoji Flat icon
    std::string title;
};

struct Theme {
    std::string name;
    int firstPosition = 0;
    std::vector<Find> finds;  // one a picture, in play order
    std::vector<std::string> clutter;
    std::vector<std::string> scenery;  // large pieces for the front layer
    std::vector<std::string> flyers;  // the props that may float in the air or the water
    std::vector<std::string> wall;    // props that hang on a wall or a rail (frames, clocks, lanterns)
    bool night = false;               // always at night (the floodlit stadium)
    bool swimmers = false;            // its flyers swim: only under water do they fill the air
};

// The icons too like the given one to stand beside it when it is hidden: the same drawing recoloured,
// or told apart only by a detail too small to see at the closest zoom.
const std::vector<std::string>& tooAlike(const std::string& icon);

// The theme of a play position.
const Theme& themeAt(int position);
const std::vector<Theme>& themes();

}  // namespace tools
