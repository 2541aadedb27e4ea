#include "aids/FoundImagePopup.h"

#include "core/GAME.h"
#include "platform/Engine.h"
#include "platform/Saturating.h"
#include "platform/Smoothing.h"
#include "scene/Fields.h"

using platform::Vec3;

void FoundImagePopup::init(const std::string& sprite, Vec3 pos) {
    const auto& screen = engine().screen;
    im->sprite = sprite;
    gameObject().setActive(true);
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
            // The slot of the list icon that this find removes.
            const Vec3 slot{50.f * float(platform::saturatingSub(game->totalToFind, game->found)) - 550.f, -30, 0};
            movePos = platform::smoothDamp(movePos, slot, movePost, 0.1f, dt);
            size = platform::smoothDamp(size, 0.6f, sizet, 0.1f, dt);
            if (size < 0.61f) {
                game->updateFound();
                game->setFinds();
                movePhase = kFadeOut;
            }
            break;
        }
        case kFadeOut:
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
