/*
 * Sorts icons into four size classes by name, and gives each class its range in world units and a
 * printable name. The classes rest on three fixed lists, and an icon found in none of them counts
 * as Small, so the lists hold only the exceptions. sizeClassOf turns a name into a SizeClass,
 * which is all that sizeRange and sizeClassName take; neither looks at icons. The tables are
 * constants, so the calls depend on no earlier call and share no changing state.
 */
#include "SizeClasses.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tools {

namespace {

// Icons not named here are small, the faces among them (a head beside the people's figures).
constexpr std::string_view kTiny[] = {"coin",
                                      "honeybee",
                                      "old-key",
                                      "candy",
                                      "cherries",
                                      "strawberry",
                                      "ring",
                                      "gem-stone",
                                      "lady-beetle",
                                      "ant",
                                      "bug",
                                      "beetle",
                                      "musical-note",
                                      "sparkles",
                                      "four-leaf-clover",
                                      "feather",
                                      "paw-prints",
                                      "shrimp",
                                      "optical-disk",
                                      "ping-pong",
                                      "puzzle-piece",
                                      "nazar-amulet",
                                      "blueberries",
                                      "garlic",
                                      "hot-pepper",
                                      "egg",
                                      "1st-place-medal",
                                      "2nd-place-medal",
                                      "3rd-place-medal",
                                      "sports-medal",
                                      "military-medal",
                                      "snail",
                                      "spiral-shell",
                                      "seedling",
                                      "game-die",
                                      "yo-yo",
                                      "lollipop",
                                      "butterfly",
                                      "fallen-leaf",
                                      "maple-leaf",
                                      "herb",
                                      "blossom",
                                      "cherry-blossom",
                                      "hibiscus",
                                      "rose",
                                      "tulip",
                                      "mushroom",
                                      "oyster",
                                      "salt",
                                      "butter",
                                      "kiwi-fruit",
                                      "chocolate-bar",
                                      "cookie",
                                      "spoon",
                                      "test-tube",
                                      "candle",
                                      "bell",
                                      "magic-wand",
                                      "flute",
                                      "maracas",
                                      "socks",
                                      "sparkler",
                                      "star",
                                      "glowing-star",
                                      "shooting-star",
                                      "musical-notes",
                                      "mouse",
                                      "red-heart",
                                      "stopwatch"};
// An entry must be the icon's full name: a misspelt one matches nothing, and its icon comes out
// Small with no error. So "cat" is Medium through this list, while "cat-face" has no entry and is
// Small. The order within the list has no effect.
constexpr std::string_view kMedium[] = {
    "cat", "dog", "poodle", "guide-dog", "service-dog", "wolf", "fox", "raccoon", "chair", "drum",
    "long-drum", "guitar", "violin", "saxophone", "banjo", "accordion", "musical-keyboard", "unicorn",
    "carousel-horse", "teddy-bear", "birthday-cake", "shark", "dolphin", "seal", "otter", "turtle", "octopus",
    "squid", "lobster", "coral", "rock", "potted-plant", "basket", "bucket", "oil-drum", "package",
    "umbrella", "television", "radio", "watermelon", "pineapple", "pizza", "cooking", "amphora", "teapot",
    "goal-net", "dragon", "owl", "bouquet", "sunflower", "jack-o-lantern", "mirror-ball", "framed-picture",
    "mantelpiece-clock", "telescope", "world-map", "fishing-pole", "ring-buoy", "bullseye", "nesting-dolls",
    "scroll", "crystal-ball", "alembic", "spider-web", "red-paper-lantern", "kite", "rainbow", "ice-hockey",
    "cricket-game", "bowling", "deer", "parrot", "duck", "eagle", "rabbit", "hedgehog", "chipmunk", "frog",
    "bathtub",
    // People and creatures standing on the floor.
    "man-detective", "woman-detective", "ninja", "robot", "alien", "ghost", "santa-claus",
    "person-with-crown", "man-juggling", "woman-dancing", "man-dancing", "person-raising-hand",
    "person-gesturing-ok", "man-technologist", "woman-scientist", "person-mage", "person-in-tuxedo", "cook",
    "firefighter", "pilot", "artist", "astronaut", "farmer", "mechanic", "police-officer", "guard",
    "construction-worker", "prince", "princess"};
// Moving an icon here from kMedium takes its usual size from 0.74 to 1.7 units, more than double.
// Remove it from the old list as well, because the earlier list wins.
constexpr std::string_view kLarge[] = {
    "couch-and-lamp", "sailboat",    "deciduous-tree", "evergreen-tree", "palm-tree",      "fountain",
    "ferris-wheel",   "circus-tent", "roller-coaster", "whale",          "spouting-whale", "bed",
    "bicycle",        "canoe",       "house",          "ship",           "motor-boat",     "stadium"};

// Taking the array by reference lets the compiler deduce N, so a list can grow or shrink with no
// count to keep in step.
template <size_t N>
bool listed(const std::string_view (&list)[N], const std::string& icon) {
    // Whole names are compared, so "ring" does not match "ring-buoy". The search is linear, which
    // is why the lists need no sorting.
    return std::find(std::begin(list), std::end(list), icon) != std::end(list);
}

}  // namespace

// The lists are tried from Tiny to Large and the first hit decides, so a name entered in two lists
// takes the smaller class.
SizeClass sizeClassOf(const std::string& icon) {
    if (listed(kTiny, icon)) return SizeClass::Tiny;
    if (listed(kMedium, icon)) return SizeClass::Medium;
    if (listed(kLarge, icon)) return SizeClass::Large;
    // Ordinary small props such as "balloon" and names that are no icon at all both end here, and
    // a caller cannot tell the two apart.
    return SizeClass::Small;
}

// The braces follow the field order of SizeRange: usual, least, most. Neighbouring ranges may
// overlap, as Tiny reaches 0.36 while Small starts at 0.32, so a drawn size alone does not tell
// the class.
SizeRange sizeRange(SizeClass c) {
    switch (c) {
        case SizeClass::Tiny:
            return {0.28f, 0.2f, 0.36f};
        case SizeClass::Small:
            return {0.44f, 0.32f, 0.58f};
        case SizeClass::Medium:
            return {0.74f, 0.52f, 1.f};
        // Large comes here, and the default also gives every path a return value. A class added to
        // the enum would silently get Large's range until it has its own case.
        default:
            return {1.7f, 1.f, 3.4f};
    }
}

const char* sizeClassName(SizeClass c) {
    // The entries must stay in the order of the SizeClass enumerators, since the enum's value is
    // the index: Medium is 2 and gives "medium".
    static constexpr std::array<const char*, 4> names = {"tiny", "small", "medium", "large"};
    // The scoped enum needs the explicit cast to serve as an index. The index is not checked, so c
    // must be one of the four enumerators.
    return names[size_t(c)];
}

}  // namespace tools
