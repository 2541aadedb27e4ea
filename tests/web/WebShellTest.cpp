// The browser shell's parts that need no browser: which content comes when.
#include <gtest/gtest.h>

#include "platform/web/ContentPlan.h"

using platform::web::ContentPlan;

TEST(ContentPlan, MainMenuFirstThenSoundsMenuMusicFirstPicturesOnlyWhenPlayed) {
    // The last entry ends in a carriage return and an empty line follows it; the expected lists
    // hold neither a stray \r nor an empty path.
    const ContentPlan plan(
        "atlas/atlas.json\natlas/ui-0.png\natlas/props-0.png\natlas/props-1.png\natlas/thumbs-0.png\n"
        "fonts/Quicksand-Bold.ttf\nfonts/OFL.txt\npictures/4.json\npictures/14.json\nsounds/music/menu.wav\n"
        "sounds/music/play.wav\nsounds/sfx/click.wav\r\n\n");
    using V = std::vector<std::string>;
    EXPECT_EQ(plan.mainMenu(), (V{"content/atlas/atlas.json", "content/atlas/ui-0.png",
                                  "content/fonts/Quicksand-Bold.ttf", "content/fonts/OFL.txt"}));
    EXPECT_EQ(plan.sounds(), (V{"content/sounds/music/menu.wav", "content/sounds/music/play.wav",
                                "content/sounds/sfx/click.wav"}));
    EXPECT_EQ(plan.background(), (V{"content/atlas/thumbs-0.png"}));
    // 14.json is in the list too and also ends in 4.json, so a match on the ending alone would
    // wrongly bring it in here.
    EXPECT_EQ(plan.picture(4), (V{"content/atlas/props-0.png", "content/atlas/props-1.png",
                                  "content/pictures/4.json"}));
    // The list has no 1.json, so only the shared props pages are left.
    EXPECT_EQ(plan.picture(1), (V{"content/atlas/props-0.png", "content/atlas/props-1.png"}));
}
