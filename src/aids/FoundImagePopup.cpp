/*
 * Animates a find in three timed phases. init() turns the tap's screen position into interface
 * units, and update() then moves the image to the centre, on to its list slot and out of sight.
 * The find is counted only on arrival at the slot, so listSlot() can work from the old count all
 * through the flight. Each update first draws the position and size worked out the frame before.
 */
#include "aids/FoundImagePopup.h"

#include "core/GAME.h"
#include "engine/Engine.h"
#include "base/Saturating.h"
#include "base/Smoothing.h"
#include "engine/UiLayout.h"
#include "reflect/Fields.h"

using platform::Vec3;

// The slot of the list icon that this find removes, where the play bar shows it now (it draws in on
// some screens, and in a narrow window takes a row of its own), from the screen's top centre in
// reference pixels; where that icon is not laid out, where the bar has it at its own size.
Vec3 FoundImagePopup::listSlot() const {
    // This find is not counted yet, so the last icon still listed is the one to go. With 5 to find
    // and 2 found, 3 remain: the icon has index 2 and its own-size slot is at x = 150 - 550 =
    // -400.
    const int remaining = platform::saturatingSub(game->totalToFind, game->found);
    const Vec3 atOwnSize{50.f * float(remaining) - 550.f, -30, 0};
    const size_t icon = size_t(remaining - 1);
    if (remaining < 1 || icon >= game->finds.size() || !game->finds[icon]) return atOwnSize;
    const auto& screen = engine().screen;
    const platform::UiLayout layout = platform::UiLayout::around(gameObject(), screen);
    Vec3 p;
    if (!layout.pivotOnScreen(game->finds[icon]->gameObject(), p)) return atOwnSize;
    const float scale = layout.canvas().scale;
    // Screen y grows upwards, so the top edge gives 0 and lower points are negative. On a screen
    // 2668 wide at scale 2, x = 934 gives (934 - 1334) / 2 = -200.
    return {(p.x - float(screen.width) / 2) / scale, (p.y - float(screen.height)) / scale, 0};
}

void FoundImagePopup::init(const std::string& sprite, Vec3 pos) {
    const auto& screen = engine().screen;
    im->sprite = sprite;
    gameObject().setActive(true);
    // Units per pixel: a screen 667 wide gives 2, so a tap 100 pixels right of the centre starts
    // at 200.
    widthAdjust = 1334.f / float(screen.width);
    heightAdjust = rs->sizeDelta.y / float(screen.height);
    const Vec3 start{(pos.x - float(screen.width / 2)) * widthAdjust, (pos.y - float(screen.height)) * heightAdjust,
                     pos.z};
    r->anchoredPosition = {start.x, start.y, 0};
    movePos = start;
    movePhase = kToCentre;
    size = 1;
    gameObject().localScale = {1, 1, 1};
    sizet = 0;
    timer = engine().time.now() + 1;
    fade = 1;
    im->color = {1, 1, 1, 1};
}

void FoundImagePopup::update() {
    const float dt = engine().time.deltaTime();
    r->anchoredPosition = {movePos.x, movePos.y, 0};
    gameObject().localScale = {size, size, size};
    switch (movePhase) {
        case kToCentre: {
            const Vec3 centre{0, heightAdjust * -float(engine().screen.height / 2), 0};
            movePos = platform::smoothDamp(movePos, centre, movePost, 0.15f, dt);
            size = platform::smoothDamp(size, 2.5f, sizet, 0.15f, dt);
            if (timer < engine().time.now()) {
                movePhase = kToList;
                im->gameObject().localAngle = 0;
            }
            break;
        }
        case kToList: {
            // Asked again each frame, so the flight follows the icon if the bar's layout changes.
            const Vec3 slot = listSlot();
            movePos = platform::smoothDamp(movePos, slot, movePost, 0.1f, dt);
            size = platform::smoothDamp(size, 0.6f, sizet, 0.1f, dt);
            // The damping nears 0.6 without having to reach it, so arrival is judged by size just
            // above that. Changing the phase in the same step counts the find once.
            if (size < 0.61f) {
                game->updateFound();
                game->setFinds();
                movePhase = kFadeOut;
            }
            break;
        }
        case kFadeOut:
            // Drawn before it is lowered, so the alpha shown never goes below zero; the fade takes
            // about a quarter of a second.
            im->color.a = fade;
            fade -= 4 * dt;
            if (fade < 0) {
                gameObject().setActive(false);
                game->testNoAttempts();
                if (game->tutContinuePending) showTip(game->tutorialContinue);
            }
            break;
        default: break;
    }
}

void FoundImagePopup::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, im, r, rs, widthAdjust, heightAdjust, movePhase, movePos, movePost, size, sizet,
                    timer, fade);
}
