/*
 * Animates the pencil that circles a find, as a state machine advanced once per frame. initPencil
 * takes the next trail, sets the target and enters kFlyIn; update then steps through lowering,
 * drawing, lifting and flying out until the pencil parks and switches itself off. The active flag
 * covers the span from the start until the find is handed to GAME, so it drops before the pencil
 * has left the view. removeTrails must run between levels to make the trails available again.
 */
#include "core/PencilControl.h"

#include <cmath>

#include "core/GAME.h"
#include "engine/Engine.h"
#include "base/Smoothing.h"
#include "reflect/Fields.h"

using platform::Vec3;

namespace {
// Where the pencil leaves to, below the bottom right of the view.
constexpr Vec3 kParking{5, -12, 0};
}  // namespace

// Each call uses up one trail. When they run out it returns before the phase or active changes, so
// no animation starts.
void PencilControl::initPencil(Vec3 g, int /*trailNum: the trail follows tnum*/) {
    setShown(magicParts, false);
    // The loop starts a little left of and above the find, so that the drawn curve goes round it.
    pencilGoto = {g.x - 0.4f, g.y + 0.1f, 0};
    if (!game->checkIndex("initPencil trail", tnum, trails.size())) return;
    trail = trails[size_t(tnum)]->get<platform::TrailRenderer>();
    setShown(trail, true);
    // Stays hidden during the approach; kDraw shows it.
    setShown(trail, false);
    colourTrail();
    pencilPhase = kFlyIn;
    rot = 0;
    active = true;
    tnum += 1;
    gameObject().setActive(true);
}

void PencilControl::colourTrail() {
    struct Look {
        platform::Color start, end;
        float width;
    };
    static constexpr Look looks[] = {
        {{0.75f, 0.75f, 0.75f, 1}, {0.95f, 0.95f, 0.95f, 1}, 0.15f},
        {{0, 0, 1, 1}, {0, 0, 1, 1}, 0.15f},
        {{0.75f, 1, 0.75f, 1}, {0.75f, 1, 0.75f, 1}, 0.25f},
        {{1, 1, 1, 1}, {1, 1, 1, 1}, 0.25f},
        {{1, 0.75f, 0.75f, 1}, {1, 0.75f, 0.75f, 1}, 0.15f},
        {{1, 0, 0, 1}, {1, 0, 0, 1}, 0.25f},
        {{0, 0, 0, 1}, {0, 0, 0, 1}, 0.25f},
        {{1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}, 0.25f},
        {{0, 0.2f, 1, 1}, {0, 0.2f, 1, 1}, 0.25f},
        {{0.42f, 0.68f, 0.87f, 1}, {1, 1, 1, 1}, 0.25f},
    };
    const int theme = game->themeNum;
    // A theme without an entry leaves the trail's present look.
    if (theme < 0 || size_t(theme) >= std::size(looks)) return;
    const Look& look = looks[theme];
    trail->startColor = look.start;
    trail->endColor = look.end;
    trail->widthMultiplier = look.width;
    // The magic theme draws with sparkles.
    if (theme == 3) setShown(magicParts, true);
}

// Wipes the drawn loops and makes the first trail the next to be used.
void PencilControl::removeTrails() {
    for (auto* t : trails)
        if (auto* renderer = t->get<platform::TrailRenderer>()) renderer->clear();
    tnum = 0;
}

void PencilControl::update() {
    const float dt = engine().time.deltaTime();
    platform::GameObject& self = gameObject();
    switch (pencilPhase) {
        case kFlyIn: {
            const Vec3 at = self.position();
            // Covers a share of the remaining way, 0.16 of it at dt 0.02, so the pencil slows as
            // it arrives. The cap at 1 prevents overshooting when a frame takes longer than 0.125
            // seconds.
            self.setPosition(at + (pencilGoto - at) * std::min(1.f, 8 * dt));
            if (Vec3::distance(self.position(), pencilGoto) < 0.1f) {
                pencilPhase = kLower;
                // Drops points from the flight, so that the line begins where the pencil touches
                // down.
                trail->clear();
            }
            break;
        }
        case kLower:
            pencil->localPosition = platform::moveTowards(pencil->localPosition, {}, 0.75f * dt);
            pencilShadow->localPosition = platform::moveTowards(pencilShadow->localPosition, {}, 0.75f * dt);
            // An exact comparison, which relies on moveTowards landing on its target; the one in
            // kLift does the same with 0.1f.
            if (pencil->localPosition.x == 0) {
                pencilPhase = kDraw;
                if (game->soundOn) pencilSound->play();
            }
            break;
        case kDraw: {
            // A fixed step per frame: the loop is drawn in 43 steps at 60 frames a second.
            const float a = rot * piOver180;
            Vec3 at = self.position();
            // The sideways factor grows from 0.8 to 1.23 over the loop, so the line spirals a
            // little instead of closing exactly.
            at.x += std::sin(a) * (rot * 0.001f + 0.8f) * 0.07f;
            at.y -= std::cos(a) * (rot * 0.0001f + 1) * 0.07f;
            self.setPosition(at);
            rot += 600 * dt;
            // 430 degrees is a full turn and 70 more, which makes the end overlap the start. At
            // 600 degrees a second this takes about 0.72 seconds.
            if (rot >= 430) {
                pencilPhase = kLift;
                pencilGoto = kParking;
            }
            trail->gameObject().setActive(true);
            trail->gameObject().setPosition(self.position());
            break;
        }
        case kLift:
            pencil->localPosition = platform::moveTowards(pencil->localPosition, {0.1f, 0.1f, 0}, 0.5f * dt);
            pencilShadow->localPosition = platform::moveTowards(pencilShadow->localPosition, {0.1f, -0.1f, 0}, 0.5f * dt);
            if (pencil->localPosition.x == 0.1f) {
                pencilPhase = kFlyOut;
                // The find is passed on as soon as the pencil is up. Clearing active here lets
                // play continue while the pencil is still flying out.
                game->initFoundObject();
                active = false;
            }
            break;
        case kFlyOut: {
            const Vec3 at = self.position();
            self.setPosition(at + (pencilGoto - at) * std::min(1.f, 2 * dt));
            // kLift is entered with kParking as the target, so this tests the same point that the
            // movement aims at.
            if (Vec3::distance(self.position(), kParking) < 0.1f) pencilPhase = kPark;
            break;
        }
        case kPark: self.setActive(false); break;
        default: break;
    }
}

void PencilControl::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, pencilSound, pencil, pencilShadow, trails, magicParts, pencilPhase, pencilGoto,
                    rot, tnum, active, piOver180);
}
