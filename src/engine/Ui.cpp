/*
 * Carries out what interface elements do when used: running a button's actions, switching off the
 * rest of a toggle's group, scaling an object through a clip. An animator measures each pose from
 * the resting scale taken in play(), and advance() moves it on until the clip ends.
 */
#include "engine/Ui.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace platform {

void Button::click() const {
    if (!interactable) return;
    // Copy: an action may rewire buttons.
    const auto run = actions;
    for (const auto& a : run) a();
}

void Toggle::set(bool on) {
    if (isOn == on) return;
    isOn = on;
    if (on && group) {
        for (const auto& o : gameObject().scene().objects()) {
            // Turned off directly, not through set(); these listeners run before the newly chosen
            // toggle's own.
            if (auto* t = o->get<Toggle>(); t && t != this && t->group == group && t->isOn) {
                t->isOn = false;
                for (const auto& f : t->onValueChanged) f();
            }
        }
    }
    for (const auto& f : onValueChanged) f();
    if (on)
        for (const auto& f : onTurnedOn) f();
}

void Animator::play(std::string name) {
    // Back to rest before measuring: after a clip from 1 to 0, the held scale of 0 would become
    // the new rest.
    if (posed_) gameObject().localScale = rest_;
    posed_ = false;
    state = std::move(name);
    ++plays;
    playing_ = clips.count(state) > 0;
    if (!playing_) return;
    rest_ = gameObject().localScale;
    posed_ = true;
    time_ = 0;
    apply(clips[state].scaleFrom);
}

void Animator::advance(float deltaTime) {
    if (!playing_) return;
    const AnimationClip& clip = clips[state];
    time_ += deltaTime;
    const float t = clip.length > 0 ? std::min(1.f, time_ / clip.length) : 1.f;
    // Squared time eases in: halfway from 1 to 0 the factor is 1 - 0.25 = 0.75.
    apply(clip.scaleFrom + (clip.scaleTo - clip.scaleFrom) * t * t);
    // The last pose holds until the state is played again or the object is shown again.
    if (t >= 1) playing_ = false;
}

void Animator::onEnable() {
    if (posed_) gameObject().localScale = rest_;
    posed_ = playing_ = false;
}

void Animator::apply(float factor) { gameObject().localScale = rest_ * factor; }

}  // namespace platform
