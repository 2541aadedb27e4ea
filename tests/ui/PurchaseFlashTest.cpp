// A purchase with coins flashes on the row that was bought, never across the screen.
#include <gtest/gtest.h>

#include "engine/UiLayout.h"
#include "support/PlayFixture.h"
#include "ui/PurchaseEffectControl.h"

namespace {

constexpr int kFlashPosition = 6;

class PurchaseFlash : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        playPicture(kFlashPosition);
        game().coins = 500;
    }
    // The click goes straight to the button component and not through a tap on the screen, so
    // nothing else would notice a hidden button; the assertion stops the helper before it clicks
    // one.
    void press(const std::string& name) {
        ASSERT_TRUE(object(name).activeInHierarchy()) << name << " is not shown";
        object(name).get<platform::Button>()->click();
    }
    // Every flash that is playing and can be seen, with its rect and the rect of its row.
    struct Seen {
        std::string name;
        platform::Vec3 centre;
        const platform::UiRect* row = nullptr;
    };
    // The row pointers come from the layout, so the caller passes it in and keeps it alive for as
    // long as it reads the result.
    std::vector<Seen> seenFlashes(platform::UiLayout& layout) {
        layout.compute(object("canvas"), engine().screen);
        std::vector<Seen> out;
        for (const auto& o : engine().scene.objects()) {
            const auto* flash = o->get<PurchaseEffectControl>();
            if (!flash || !flash->active || !o->activeInHierarchy()) continue;
            const platform::UiRect* r = layout.rectOf(*o);
            if (!r) continue;
            // The centre is converted to screen pixels, and the row is the rect of the parent,
            // null when the flash has no parent.
            out.push_back({o->name, r->toScreen.apply({r->x + r->width / 2, r->y + r->height / 2}),
                           o->parent() ? layout.rectOf(*o->parent()) : nullptr});
        }
        return out;
    }
};

}  // namespace

TEST_F(PurchaseFlash, AShopPurchaseFlashesInsideItsRowWhileItPlays) {
    struct Case {
        const char* row;
        const char* flash;
    };
    setShown(game().shop, true);
    for (const Case c : {Case{"shopHints3", "h3Effect"}, Case{"shopOneTry", "botEffect"}, Case{"shopTheme2", "skinPurchaseEffects[2]"}}) {
        SCOPED_TRACE(c.row);
        game().totalAttempts = 3;
        press(c.row);
        // Looks at 0.5, 1.0 and 1.5 seconds after the press. The further second below lets the
        // flash end before the next purchase, or the next count would be 2.
        for (int frames = 0; frames < 3; ++frames) {
            app.wait(0.5f);
            platform::UiLayout layout;
            const auto seen = seenFlashes(layout);
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].name, c.flash);
            ASSERT_NE(seen[0].row, nullptr);
            EXPECT_TRUE(seen[0].row->contains(seen[0].centre)) << "the flash plays away from its row";
            EXPECT_EQ(&object(c.row), object(c.flash).parent());
        }
        app.wait(1.0f);
    }
}

TEST_F(PurchaseFlash, BuyingHintsFromTheOutOfHintsPopupFlashesNothingOverThePicture) {
    game().totalHints = 0;
    press("hintButton");
    app.wait(0.3f);
    ASSERT_TRUE(isShown(game().outOfHints));
    // Read once the popup is open, so the gain of 3 is measured from the moment before the
    // purchase.
    const int hints = game().totalHints;
    press("outOfHintsSetup30Buy");
    EXPECT_EQ(game().totalHints, hints + 3);
    // Four looks cover the two seconds after the purchase, so a flash that starts late is caught
    // as well.
    for (int k = 0; k < 4; ++k) {
        app.wait(0.5f);
        platform::UiLayout layout;
        EXPECT_TRUE(seenFlashes(layout).empty());
    }
}
