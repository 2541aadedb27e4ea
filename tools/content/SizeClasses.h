#pragma once
#include <string>

namespace tools {

// How big a thing is in the world, so that a leaf is never as tall as a fox: tiny (a coin, a bee),
// small (a cup, a lantern), medium (a cat, a chair), large (a sofa, a tree).
enum class SizeClass { Tiny, Small, Medium, Large };

// The larger side of a class's drawings at the front of the floor, in world units (the picture is 6
// high): the usual size, and the least and most a prop of the class is drawn at depth 0.
struct SizeRange {
    float usual, least, most;
};

SizeClass sizeClassOf(const std::string& icon);
SizeRange sizeRange(SizeClass c);
const char* sizeClassName(SizeClass c);

}  // namespace tools
