/*
 * Holds the fixed table of themes that play positions are divided among, and the lookups on it.
 * themeAt searches the table that themes returns and picks the theme whose run of positions holds
 * the given one. tooAlike is independent of that table in code but tied to it by content, as its
 * keys are icons that the themes hide. Both tables are built once, on first use, and handed out by
 * const reference, so callers share one copy that stays valid while the program runs.
 */
#include "Themes.h"

#include <map>

namespace tools {

// Each theme's firstPosition is the number of finds in all the themes before it: party has 2
// finds, so pets starts at 2, and its 6 finds put music at 8. Adding or removing a find therefore
// means shifting firstPosition in every later theme, or positions and finds drift apart. The last
// theme, crowd, starts at 58 with 7 finds, so the table covers positions 0 to 64. Within a theme,
// the find for a position is at position minus firstPosition: 30 falls in sea, which starts at 28,
// and index 2 there is the octopus.
const std::vector<Theme>& themes() {
    // The values are positional: name, firstPosition, finds, clutter, scenery, flyers, wall, then
    // night and swimmers. The last four lists share one type, so swapping two of them still
    // compiles, and an empty list must keep its {} to hold its place. The two flags default to
    // false and are written only where needed: stadium ends in true for night, while sea has to
    // spell out false for night to reach swimmers. The lists are not disjoint: deck both hides
    // "soccer-ball" and has it in its clutter.
    static const std::vector<Theme> all = {
        {"party", 0,
         {{"lantern", "red-paper-lantern", "Lantern Party"}, {"unicorn", "unicorn", "Unicorn Birthday"}},
         {"balloon", "wrapped-gift", "birthday-cake", "party-popper", "cupcake", "lollipop", "candy", "ribbon",
          "teddy-bear", "jack-o-lantern", "red-apple", "tangerine", "cherries", "crown", "magic-wand", "partying-face",
          "strawberry", "shortcake", "carousel-horse", "mirror-ball", "clinking-glasses", "cup-with-straw", "ice-cream", "custard", "candle", "bell", "sparkles"},
         {}, {"red-paper-lantern", "balloon", "party-popper", "ribbon", "unicorn"}, {"framed-picture", "mirror-ball", "bell", "balloon"}},
        {"pets", 2,
         {{"trophy", "trophy", "Best in Show"}, {"cat", "cat", "Cat Nap"}, {"bone", "bone", "Snack Time"},
          {"bulldog", "dog", "Bulldog Manor"}, {"hamster", "hamster", "Hamster Hideout"},
          {"parrot", "parrot", "Pretty Polly"}},
         {"cat-face", "poodle", "yarn", "rabbit", "potted-plant", "books", "alarm-clock",
          "teacup-without-handle", "basket", "sports-medal", "1st-place-medal", "2nd-place-medal", "3rd-place-medal",
          "tennis", "framed-picture", "chair", "soft-ice-cream", "military-medal", "guide-dog", "bird", "crown", "mantelpiece-clock", "paw-prints", "feather", "mouse", "turtle", "socks", "teddy-bear", "books", "bed"},
         {"couch-and-lamp"}, {"parrot", "bird"}, {"framed-picture", "mantelpiece-clock", "alarm-clock", "feather"}},
        {"music", 8,
         {{"guitar", "guitar", "Rock Rehearsal"}, {"trumpet", "trumpet", "Brass Band"},
          {"violin", "violin", "String Quartet"}, {"saxophone", "saxophone", "Smooth Jazz"},
          {"drum", "drum", "Drum Roll"}, {"microphone", "microphone", "Open Mic"}},
         {"long-drum", "banjo", "accordion", "maracas", "musical-note", "musical-notes", "musical-keyboard",
          "headphone", "radio", "flute", "studio-microphone", "trumpet", "guitar", "violin", "saxophone", "drum",
          "microphone", "trophy", "glowing-star", "bell", "postal-horn", "musical-score", "level-slider", "control-knobs", "optical-disk", "videocassette", "candle"},
         {}, {"musical-note", "musical-notes"}, {"musical-score", "framed-picture", "optical-disk", "glowing-star"}},
        {"deck", 14,
         {{"football", "soccer-ball", "Kick-off at Sea"}, {"basketball", "basketball", "Hoops on Deck"},
          {"anchor", "anchor", "Anchors Away"}, {"volleyball", "volleyball", "Beach Volley Cruise"},
          {"baseball", "baseball", "Pitch and Roll"}, {"ring", "ring-buoy", "Man Overboard"}},
         {"soccer-ball", "basketball", "baseball", "softball", "volleyball", "american-football", "rugby-football",
          "anchor", "ring-buoy", "flying-disc", "badminton", "ping-pong", "bowling", "billed-cap", "t-shirt",
          "running-shoe", "tennis", "sports-medal", "trophy", "compass", "telescope", "world-map", "bucket", "package", "fishing-pole", "goggles", "oil-drum", "ice-hockey", "cricket-game", "boxing-glove"},
         {"sailboat"}, {}, {"triangular-flag", "ring-buoy", "compass", "world-map"}},
        {"park", 20,
         {{"butterfly", "butterfly", "Butterfly Meadow"}, {"duck", "duck", "Duck Pond"},
          {"tulip", "tulip", "Tulip Time"}, {"chipmunk", "chipmunk", "Busy Chipmunks"},
          {"snail", "snail", "Slow Sunday"}, {"ladybird", "lady-beetle", "Ladybird Lawn"}},
         {"tulip", "sunflower", "blossom", "hibiscus", "butterfly", "duck", "chipmunk", "hedgehog", "snail",
          "lady-beetle", "honeybee", "mushroom", "kite", "bird", "dove", "four-leaf-clover", "herb", "umbrella",
          "bicycle", "palm-tree", "fallen-leaf", "maple-leaf", "rose", "cherry-blossom", "seedling", "bouquet", "bug", "ant", "beetle", "fox", "deer", "raccoon", "frog"},
         {"deciduous-tree", "evergreen-tree", "fountain"}, {"butterfly", "bird", "dove", "kite", "honeybee", "lady-beetle"}, {"kite", "rainbow", "maple-leaf", "bird"}},
        {"fair", 26,
         {{"ticket", "ticket", "Roll Up, Roll Up"}, {"teddy", "teddy-bear", "Prize Stall"}},
         {"admission-tickets", "popcorn", "clown-face", "yo-yo", "bullseye", "balloon", "lollipop", "candy",
          "teddy-bear", "ticket", "soft-ice-cream", "carousel-horse", "crown", "wrapped-gift", "hot-dog", "performing-arts", "shaved-ice", "video-game", "joystick", "game-die", "nesting-dolls", "puzzle-piece", "pretzel", "cup-with-straw"},
         {"ferris-wheel", "circus-tent", "roller-coaster"}, {"balloon"}, {"performing-arts", "triangular-flag", "glowing-star", "balloon"}},
        {"sea", 28,
         {{"fish", "tropical-fish", "Reef Parade"}, {"crab", "crab", "Crab Walk"}, {"octopus", "octopus", "Eight Arms"},
          {"shell", "spiral-shell", "Shell Seekers"}, {"pufferfish", "blowfish", "Puffed Up"},
          {"shark", "shark", "Shark Gallery"}},
         {"tropical-fish", "fish", "blowfish", "crab", "octopus", "spiral-shell", "shark", "jellyfish", "dolphin",
          "lobster", "shrimp", "squid", "seal", "coral", "rock", "spouting-whale", "anchor", "otter", "diving-mask", "oyster", "turtle", "water-wave"},
         {"whale", "coral", "rock"}, {"tropical-fish", "fish", "blowfish", "octopus", "shark", "jellyfish", "dolphin", "shrimp", "squid", "spouting-whale", "crab", "spiral-shell"}, {"water-wave", "jellyfish", "spiral-shell", "rock"}, false, true},
        {"kitchen", 34,
         {{"croissant", "croissant", "Breakfast Bakery"}, {"apple", "red-apple", "Apple Pie"},
          {"cupcake", "cupcake", "Cupcake Corner"}, {"doughnut", "doughnut", "Doughnut Dash"},
          {"cheese", "cheese-wedge", "Say Cheese"}, {"strawberry", "strawberry", "Berry Picking"}},
         {"croissant", "doughnut", "cheese-wedge", "strawberry", "banana", "grapes", "watermelon", "pineapple", "pear",
          "lemon", "carrot", "broccoli", "bread", "baguette-bread", "pretzel", "bagel", "cookie", "pizza", "hamburger",
          "hot-dog", "egg", "teapot", "hot-beverage", "bowl-with-spoon", "shortcake", "honey-pot", "glass-of-milk",
          "red-apple", "cupcake", "tangerine", "cherries", "cooking", "spoon", "amphora", "salt", "butter", "pancakes", "waffle", "taco", "sandwich", "avocado", "eggplant", "potato", "tomato", "hot-pepper", "bell-pepper", "garlic", "onion", "peach", "kiwi-fruit", "coconut", "blueberries", "green-apple", "melon", "pie", "chocolate-bar"},
         {}, {}, {"mantelpiece-clock", "framed-picture", "garlic", "hot-pepper", "spoon"}},
        {"dogs", 40,
         {{"poodle", "poodle", "Poodle Parlour"}, {"bone", "bone", "Buried Treasure"},
          {"guide dog", "guide-dog", "Good Dogs"}, {"hot dog", "hot-dog", "Hot Dog Picnic"},
          {"tennis ball", "tennis", "Fetch!"}, {"service dog", "service-dog", "Helping Paws"}},
         {"dog", "poodle", "guide-dog", "service-dog", "bone", "yo-yo", "soccer-ball", "basket",
          "yarn", "hot-dog", "baseball", "flying-disc", "potted-plant", "tulip", "sunflower", "cat", "bird", "wolf", "sponge", "soap", "bathtub", "paw-prints", "socks", "bucket", "fox", "seedling", "rose"},
         {"deciduous-tree"}, {"bird", "flying-disc", "soccer-ball"}, {"triangular-flag", "bird", "framed-picture", "kite"}},
        {"magic", 46,
         {{"rabbit", "rabbit", "Out of the Hat"}, {"top hat", "top-hat", "Hat Trick"}, {"dove", "dove", "Doves Away"},
          {"wand", "magic-wand", "Abracadabra"}, {"crystal ball", "crystal-ball", "Fortune Teller"},
          {"owl", "owl", "Night Owls"}},
         {"rabbit", "top-hat", "dove", "magic-wand", "crystal-ball", "owl", "person-mage", "joker",
          "flower-playing-cards", "dragon", "glowing-star", "sparkles", "crown", "wrapped-gift", "bird", "ribbon",
          "cat", "gem-stone", "bat", "spider-web", "shooting-star", "comet", "ring", "old-key", "scroll", "test-tube", "alembic", "hourglass-done", "nazar-amulet", "candle"},
         {}, {"dove", "owl", "glowing-star", "sparkles", "dragon", "magic-wand", "flower-playing-cards", "top-hat", "rabbit"}, {"spider-web", "bat", "nazar-amulet", "crescent-moon", "shooting-star"}},
        {"stadium", 52,
         {{"football", "soccer-ball", "Floodlit Derby"}, {"trophy", "trophy", "Cup Final Night"},
          {"medal", "sports-medal", "Medal Ceremony"}, {"cap", "billed-cap", "Capped Off"},
          {"shirt", "t-shirt", "Shirt Swap"}, {"megaphone", "megaphone", "Chant Leaders"}},
         {"soccer-ball", "trophy", "sports-medal", "billed-cap", "t-shirt", "megaphone", "running-shoe",
          "1st-place-medal", "2nd-place-medal", "chequered-flag", "clapping-hands", "glowing-star", "flag-in-hole",
          "american-football", "goal-net", "stopwatch", "scarf", "raising-hands", "camera", "cup-with-straw", "popcorn", "hot-dog", "trumpet", "drum"},
         {"goal-net"},
         {}, {"triangular-flag", "chequered-flag", "scarf", "glowing-star"},
         true},
        {"crowd", 58,
         {{"detective", "man-detective", "Spot the Sleuth"}, {"ninja", "ninja", "Ninja in the Crowd"},
          {"robot", "robot", "Robot Rush Hour"}, {"ghost", "ghost", "Ghost Town"},
          {"alien", "alien", "Visitor from Afar"}, {"juggler", "man-juggling", "Street Performers"},
          {"firefighter", "firefighter", "Fire Drill"}},
         {"man-detective", "woman-detective", "ninja", "robot", "cowboy-hat-face", "alien", "ghost", "santa-claus",
          "person-with-crown", "man-juggling", "woman-dancing", "man-dancing", "person-raising-hand",
          "person-gesturing-ok", "man-technologist", "woman-scientist", "smiling-face-with-sunglasses",
          "grinning-face", "clown-face", "person-mage", "balloon", "umbrella", "person-in-tuxedo", "cook", "firefighter", "pilot", "artist", "astronaut", "farmer", "mechanic", "police-officer", "guard", "construction-worker", "prince", "princess"},
         {}, {"balloon"}, {"triangular-flag", "framed-picture", "bell", "balloon"}},
    };
    // Returning a reference is sound because the vector is static. It is const as well, so
    // references to single themes, such as those themeAt gives out, are never invalidated by a
    // change to the vector.
    return all;
}

// The lookup runs one way, from the hidden icon to those that must not stand beside it.
// "man-detective" gives "woman-detective", but asking for "woman-detective" gives an empty list,
// since no theme hides her. "guide-dog" and "service-dog" name each other because the dogs theme
// hides both in turn. When a find with a new icon is added to themes(), its look-alikes need an
// entry here under that icon.
const std::vector<std::string>& tooAlike(const std::string& icon) {
    // Drawings that differ from the icon only by their colour or by a detail too small to see.
    static const std::map<std::string, std::vector<std::string>> alike = {
        {"man-detective", {"woman-detective"}},
        {"ticket", {"admission-tickets"}},
        {"guide-dog", {"service-dog"}},
        {"service-dog", {"guide-dog"}},
        {"baseball", {"softball"}},
        {"red-apple", {"green-apple"}},
        {"microphone", {"studio-microphone"}},
        {"sports-medal", {"1st-place-medal", "2nd-place-medal", "3rd-place-medal", "military-medal"}},
        {"tennis", {"softball"}},
        {"man-juggling", {"woman-dancing", "man-dancing"}},
    };
    // Gives icons without an entry something lasting to refer to; a local empty vector would be
    // gone once the function returned.
    static const std::vector<std::string> none;
    // The map is const, so find is used rather than operator[], which would insert a missing key.
    const auto at = alike.find(icon);
    // Both arms are const vectors of the same type that outlive the call, so the conditional
    // yields a reference to one of them and not to a temporary copy.
    return at == alike.end() ? none : at->second;
}

// Depends on the themes standing in ascending order of firstPosition, because the search takes the
// first match from the back. Position 27 passes over sea, which starts at 28, and stops at fair,
// which starts at 26. There is no upper limit: a position of 65 or more still gives the last
// theme, crowd.
const Theme& themeAt(int position) {
    const auto& all = themes();
    // The test compares k before lowering it, so the body sees the last index down to 0 and the
    // loop ends without the unsigned k being used after it wraps round.
    for (size_t k = all.size(); k-- > 0;)
        if (position >= all[k].firstPosition) return all[k];
    // Reached only by a negative position, as the first theme starts at 0 and matches all others.
    // Such a position gets the first theme, party.
    return all[0];
}

}  // namespace tools
