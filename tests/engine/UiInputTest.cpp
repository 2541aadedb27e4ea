/*
 * Drives UiInput by hand with down, move, up, update and back calls, then checks what the
 * components end up as: pressed looks, click counters, switch state, scroll position and speed.
 * The fixture builds its elements in member initialisers, so each test starts from a fresh tree.
 * What a test adds to the canvas afterwards is a later sibling and lies over the earlier elements.
 * Time passes for a scroll view when a test calls update, so the drags and glides below are made
 * of explicit steps of a sixtieth of a second.
 */
#include "engine/UiInput.h"

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "support/BareEngine.h"

namespace {

using platform::Vec3;

// A canvas at the reference size (one screen pixel per reference pixel) with a button, a switch,
// a scroll view holding a button, and a blocker panel that can be laid over the button.
struct UiInputTest : ::testing::Test {
    // Members are initialised in the order declared: engine refers into bare, and the elements
    // below are created through engine and canvas. Moving one of them up would use a reference
    // before it is bound.
    BareEngine bare;
    platform::Engine& engine = bare.engine;
    platform::UiInput ui;
    platform::GameObject& canvas = [this]() -> platform::GameObject& {
        auto& o = engine.scene.create("canvas");
        o.add<platform::Canvas>();
        return o;
    }();
    int clicks = 0, inner = 0;

    // Leaves anchors and pivot at their defaults, so a position counts from the parent's centre,
    // the same origin the screen points of at() use.
    platform::GameObject& element(const char* name, platform::GameObject& parent, Vec3 at, Vec3 size) {
        auto& o = engine.scene.create(name, &parent);
        auto& r = o.add<platform::RectTransform>();
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return o;
    }

    // Covers x from -500 to -300 and y from -50 to 50 round the canvas centre. The points the
    // tests use as misses and hits depend on it: (-300, 300) is above it, (-420, 10) is on it.
    platform::Button& button = [this]() -> platform::Button& {
        auto& o = element("okButton", canvas, {-400, 0}, {200, 100});
        o.add<platform::Image>();
        auto& b = o.add<platform::Button>();
        b.actions.push_back([this] { ++clicks; });
        return b;
    }();
    platform::Toggle& toggle = [this]() -> platform::Toggle& {
        auto& o = element("soundSwitch", canvas, {0, 250}, {120, 60});
        o.add<platform::Image>();
        return o.add<platform::Toggle>();
    }();
    // The content is 800 wider than the view and starts centred, which is position 0.5. Its item
    // button is centred too, so a press at (300, 0) lands on both the view and the button, and a
    // drag begun there has to choose between them.
    platform::ScrollView& scroll = [this]() -> platform::ScrollView& {
        auto& view = element("list", canvas, {300, 0}, {400, 300});
        view.add<platform::Image>();
        auto& s = view.add<platform::ScrollView>();
        auto& content = element("listContent", view, {0, 0}, {1200, 300});
        s.content = &content;
        s.horizontalPosition = 0.5f;
        auto& item = element("itemButton", content, {0, 0}, {200, 200});
        item.add<platform::Image>();
        item.add<platform::Button>().actions.push_back([this] { ++inner; });
        return s;
    }();

    // Screen point of the reference point (x, y) from the canvas centre.
    static Vec3 at(float x, float y) { return {667 + x, 375 + y, 0}; }
    // No move and no update come between the two calls, so this is a still press that cannot turn
    // into a drag.
    void tap(Vec3 p) {
        ui.down(engine, p);
        ui.up(engine, p);
    }
};

TEST_F(UiInputTest, APressShowsThePressedLookAndClicksOnReleaseOverTheSameButton) {
    ui.down(engine, at(-400, 0));
    EXPECT_TRUE(button.pressed);
    EXPECT_EQ(clicks, 0);
    ui.move(engine, at(-300, 300));  // off the button: no longer pressed, release does nothing
    EXPECT_FALSE(button.pressed);
    ui.move(engine, at(-420, 10));  // back on it
    EXPECT_TRUE(button.pressed);
    ui.up(engine, at(-420, 10));
    EXPECT_FALSE(button.pressed);
    EXPECT_EQ(clicks, 1);

    // Released away from the button with no move reported first: the release point itself has to
    // be checked, not just the last pressed look.
    ui.down(engine, at(-400, 0));
    ui.up(engine, at(-300, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, BlockersHiddenElementsAndUninteractableButtonsStopTheClick) {
    auto& blocker = element("panel", canvas, {-400, 0}, {600, 400});
    auto& image = blocker.add<platform::Image>();
    tap(at(-400, 0));
    EXPECT_EQ(clicks, 0) << "a panel drawn over the button catches the press";

    image.raycastTarget = false;
    tap(at(-400, 0));
    EXPECT_EQ(clicks, 1) << "a picture that lets the pointer through";

    button.interactable = false;
    ui.down(engine, at(-400, 0));
    EXPECT_FALSE(button.pressed);
    ui.up(engine, at(-400, 0));
    EXPECT_EQ(clicks, 1);

    button.interactable = true;
    // Made interactable again first, so that being hidden is the one thing left to stop this
    // click.
    button.gameObject().setActive(false);
    tap(at(-400, 0));
    EXPECT_EQ(clicks, 1);
}

// The layout is shared by the frame's presses, yet a press meets the interface as it stands: after
// the screen changed size, and after an element was shown or hidden between frames.
TEST_F(UiInputTest, APressMeetsTheInterfaceAsItStandsThoughTheLayoutIsShared) {
    tap(at(-400, 0));
    EXPECT_EQ(clicks, 1);
    // A wider screen: the canvas grows about its centre and the button moves with it.
    engine.screen = {1600, 750};
    // The centre is now at x 800 and the button at 400. In the old layout the button reached from
    // 167 to 367, so a layout kept from the tap above would miss this one.
    tap({800 - 400, 375, 0});
    EXPECT_EQ(clicks, 2);
    auto& panel = element("panel", canvas, {-400, 0}, {600, 400});
    panel.add<platform::Image>();
    panel.setActive(false);
    // Runs a frame while the panel is hidden. The panel is then shown with no frame in between, so
    // a layout kept from this frame would let the last tap through to the button.
    engine.frame(1.f / 60);
    tap({800 - 400, 375, 0});
    EXPECT_EQ(clicks, 3);
    panel.setActive(true);
    tap({800 - 400, 375, 0});
    EXPECT_EQ(clicks, 3) << "the panel shown since the last frame catches the press";
}

TEST_F(UiInputTest, ASwitchFlipsAndATabOfAGroupStaysOn) {
    int changes = 0;
    toggle.onValueChanged.push_back([&] { ++changes; });
    tap(at(0, 250));
    EXPECT_TRUE(toggle.isOn);
    tap(at(0, 250));
    EXPECT_FALSE(toggle.isOn);
    EXPECT_EQ(changes, 2);

    // The switch is off here. The first tap turns it on; the second would turn it off again if the
    // group did not hold it.
    auto& group = canvas.add<platform::ToggleGroup>();
    toggle.group = &group;
    tap(at(0, 250));
    tap(at(0, 250));
    EXPECT_TRUE(toggle.isOn);
}

TEST_F(UiInputTest, ADragScrollsTheViewInsteadOfClickingAndFlingsOnAfterRelease) {
    // Content 1200 wide in a 400 viewport: 800 pixels of travel.
    ui.down(engine, at(300, 0));
    // Two moves of 40 pixels to the left, each followed by an update, make 80 of the 800 pixels of
    // travel: the position goes from 0.5 to 0.6. Moving the content left raises the position.
    ui.move(engine, at(260, 0));
    ui.update(engine, 1.f / 60);
    ui.move(engine, at(220, 0));
    ui.update(engine, 1.f / 60);
    EXPECT_FALSE(scroll.gameObject().child("listContent")->child("itemButton")->get<platform::Button>()->pressed);
    EXPECT_NEAR(scroll.horizontalPosition, 0.5f + 80.f / 800, 1e-4);
    ui.up(engine, at(220, 0));
    EXPECT_EQ(inner, 0) << "a drag is not a click";

    const float released = scroll.horizontalPosition;
    EXPECT_GT(scroll.velocity.length(), 0);
    for (int i = 0; i < 30; ++i) ui.update(engine, 1.f / 60);
    EXPECT_GT(scroll.horizontalPosition, released) << "the view glides on the way it was dragged";
    // Ten more seconds of updates. The speed must reach exactly zero, not just become small.
    for (int i = 0; i < 600; ++i) ui.update(engine, 1.f / 60);
    EXPECT_EQ(scroll.velocity.length(), 0) << "and comes to rest";
    EXPECT_LE(scroll.horizontalPosition, 1);

    // Follows the item to where the glide left it: at position 0.6, for example, it would be 80
    // pixels left of its start, at x 220.
    tap(at(300, 0) - Vec3{(scroll.horizontalPosition - 0.5f) * 800, 0, 0});
    EXPECT_EQ(inner, 1) << "a still press on an item of the list clicks it";
}

// Scroll views are known as they are made: a copy of a list glides like the original, and a list
// destroyed while gliding is dropped, not touched afterwards.
TEST_F(UiInputTest, CopiedScrollViewsGlideAndDestroyedOnesAreForgotten) {
    platform::GameObject& copy = engine.scene.instantiate(scroll.gameObject());
    auto* copied = copy.get<platform::ScrollView>();
    ASSERT_NE(copied, nullptr);
    // Makes sure the copy scrolls its own content and not the original's, so the two lists move
    // apart from each other.
    copied->content = copy.child("listContent");
    // The speeds are set directly, with no press on either view, so update has to find the gliding
    // views without a drag to lead it to them.
    copied->velocity = {-600, 0, 0};
    scroll.velocity = {-600, 0, 0};
    const float start = copied->horizontalPosition;
    for (int i = 0; i < 10; ++i) ui.update(engine, 1.f / 60);
    EXPECT_GT(copied->horizontalPosition, start);

    engine.scene.destroy(copy);
    // From here on copied points at a destroyed component, so the rest reads the original alone.
    engine.scene.flushDestroys();
    const float before = scroll.horizontalPosition;
    for (int i = 0; i < 10; ++i) ui.update(engine, 1.f / 60);
    EXPECT_GT(scroll.horizontalPosition, before) << "the one left glides on";
}

TEST_F(UiInputTest, ADisabledScrollViewIgnoresDrags) {
    // On an enabled view this drag of 100 pixels would move the position from 0.5 to 0.625.
    scroll.enabled = false;
    ui.down(engine, at(300, 0));
    ui.move(engine, at(200, 0));
    ui.up(engine, at(200, 0));
    EXPECT_FLOAT_EQ(scroll.horizontalPosition, 0.5f);
}

TEST_F(UiInputTest, BackClicksTheTopmostReachableWayOutElseTheSettingsButtonAsTheSceneMarksThem) {
    using Back = platform::Button::Back;
    int settings = 0, closed = 0, unmarked = 0;
    // Names mean nothing to the back key: only the scene's marks do.
    auto& gear = element("gear", canvas, {600, 300}, {80, 80});
    gear.add<platform::Image>();
    auto& gearButton = gear.add<platform::Button>();
    gearButton.actions.push_back([&] { ++settings; });
    gearButton.back = Back::OpensSettings;
    auto& named = element("closeLookalike", canvas, {600, 100}, {80, 80});
    named.add<platform::Image>();
    named.add<platform::Button>().actions.push_back([&] { ++unmarked; });
    EXPECT_TRUE(ui.back(engine));
    EXPECT_EQ(settings, 1);

    // As large as the reference screen, so it covers the gear and the lookalike; its cross is a
    // child and lies on top of it.
    auto& popup = element("shop", canvas, {0, 0}, {1334, 750});
    popup.add<platform::Image>();
    auto& cross = element("cross", popup, {500, 300}, {80, 80});
    cross.add<platform::Image>();
    auto& crossButton = cross.add<platform::Button>();
    crossButton.actions.push_back([&] { ++closed; });
    crossButton.back = Back::Closes;
    EXPECT_TRUE(ui.back(engine));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(settings, 1);

    cross.setActive(false);
    EXPECT_FALSE(ui.back(engine)) << "the popup covers the settings button and has no way out to click";
    EXPECT_EQ(unmarked, 0);
}

TEST_F(UiInputTest, APressWhoseObjectIsDestroyedIsForgotten) {
    ui.down(engine, at(-400, 0));
    engine.scene.destroy(button.gameObject());
    engine.scene.flushDestroys();
    // The points are where the button stood. The button reference is no longer valid, which is why
    // only the counter is checked.
    ui.move(engine, at(-390, 0));
    ui.up(engine, at(-390, 0));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
