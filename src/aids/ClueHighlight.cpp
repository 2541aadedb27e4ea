/*
 * Runs one hint from the press to the fade-out as a small state machine. init() takes the hint
 * from the stock, saves and sets kChoose; update() then chooses a target, shows the lens, glides
 * it and fades it, one phase leading to the next. The target is kept as this object's own
 * position, which the later phases read back. game->clueOn stays true from init() until the
 * fade-out ends or no target is found, and blocks a second start meanwhile.
 */
#include "aids/ClueHighlight.h"

#include <algorithm>

#include "core/GAME.h"
#include "core/TapSolution.h"
#include "aids/FindInfo.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "base/Random.h"
#include "base/Smoothing.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

using platform::Vec3;

namespace {
// An object without a TapSolution counts as found, so the draw never settles on it.
bool unfound(const platform::GameObject* solution) {
    const auto* tap = solution->get<TapSolution>();
    return tap && !isShown(tap->tick);
}
}  // namespace

void ClueHighlight::init() {
    if (game->clueOn) return;  // a second press never spends a second hint
    if (game->totalHints <= 0) {
        game->activateOutOfHints();
        return;
    }
    // The hint is paid for and saved before a target is chosen, so quitting during the show does
    // not bring it back.
    cluePhase = kChoose;
    game->clueOn = true;
    game->totalHints -= 1;
    game->saveGame();
    game->setHaptics(2);

    const int picture = game->problemNum;
    // A picture index out of range leaves the lens with its earlier sprite or scale; the hint
    // still runs.
    if (background) {
        if (game->checkIndex("hint lens picture", picture, game->sourceImages.size())) {
            background->sprite = game->sourceImages[size_t(picture)];
            background->picture = picture;
        }
        if (game->checkIndex("hint lens scale", picture, backgroundScales.size()))
            background->gameObject().localScale = backgroundScales[size_t(picture)] * 2;
    }
    // fade is not reset here: the last fade-out left it at zero or just below.
    setAlpha(0);
    if (magnifyingGlass) magnifyingGlass->setPosition({0, 0, 0});
    game->analytics().design("UseHint:" + GAME::levelLabel(game->playNumber()));
}

// GAME::activateClue() sets startDelay half a second ahead, so a fresh hint waits that long in
// kChoose.
bool ClueHighlight::paused() const {
    return isShown(game->settingsPopup) || isShown(game->findWhatPopup) || game->gameOver ||
           engine().time.now() < game->startDelay || isShown(game->fi);
}

void ClueHighlight::update() {
    if (paused()) return;
    const float now = engine().time.now();
    const float dt = engine().time.deltaTime();
    switch (cluePhase) {
        case kChoose: chooseTarget(); break;
        case kShow: {
            setShown(magnifyingGlassParent, true);
            // Full after a quarter of a second; the last step may pass 1 a little.
            if (fade < 1) fade += 4 * dt;
            setAlpha(fade);
            // chooseTarget() set the timer one second ahead. Until then the camera heads for the
            // picture's centre; now it follows the lens to the target.
            if (timer < now) {
                cluePhase = kGlide;
                const Vec3 target = gameObject().position();
                game->cameraPosGoto = {target.x, target.y, -10};
            }
            break;
        }
        case kGlide: {
            if (!magnifyingGlass) break;
            const Vec3 target = gameObject().position();
            // movePhaset carries the speed from frame to frame. The damping only nears the target,
            // so the glide ends within 0.01 of it.
            magnifyingGlass->setPosition(platform::smoothDamp(magnifyingGlass->position(), target, movePhaset, 1.f, dt));
            if (Vec3::distance(magnifyingGlass->position(), target) < 0.01f) cluePhase = kFadeOut;
            break;
        }
        case kFadeOut:
            if (fade > 0) {
                fade -= dt;
            } else {
                cluePhase = kIdle;
                game->clueOn = false;
                setShown(magnifyingGlassParent, false);
            }
            setAlpha(fade);
            break;
        default: break;
    }
}

void ClueHighlight::chooseTarget() {
    solutions = engine().scene.findWithTag("Solution");
    if (std::none_of(solutions.begin(), solutions.end(), unfound)) {
        // Nothing left to show; the spent hint is not given back.
        cluePhase = kIdle;
        game->clueOn = false;
        return;
    }
    // Draw until the draw lands on an unfound object, so each is equally likely. A draw of exactly 1
    // points one past the end and is drawn again too.
    platform::Random& random = engine().services.random;
    const platform::GameObject* target = nullptr;
    // Ends because the check above found at least one unfound object. With 4 objects a draw of 0.6
    // gives index 2.
    while (!target) {
        const size_t k = size_t(random.value() * float(solutions.size()));
        if (k < solutions.size() && unfound(solutions[k])) target = solutions[k];
    }
    gameObject().setPosition(target->position());
    cluePhase = kShow;
    timer = engine().time.now() + 1;
    game->cameraPosGoto = game->pictureCentre();
}

void ClueHighlight::setAlpha(float alpha) {
    // The theme's magnifier is the lens's rim and fades with it.
    for (platform::SpriteRenderer* r : {background, shadow, glass, glass2, glass3, game->magGlassInGame,
                                        game->magGlassInGame2, game->magGlassInGame3})
        if (r) r->color = {1, 1, 1, alpha};
}

void ClueHighlight::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, magnifyingGlassParent, magnifyingGlass, background, shadow, glass, glass2,
                    glass3, backgroundScales, cluePhase, fade, timer, movePhaset, solutions);
}
