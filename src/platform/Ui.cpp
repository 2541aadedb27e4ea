/*
 * Runs button actions and toggle listeners, switching off the other toggles of a group when one
 * turns on.
 */
#include "platform/Ui.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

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
            if (auto* t = o->get<Toggle>(); t && t != this && t->group == group && t->isOn) {
                // Cleared directly, not through set(). This toggle is already on, so the other's
                // listeners see the new choice.
                t->isOn = false;
                for (const auto& f : t->onValueChanged) f();
            }
        }
    }
    for (const auto& f : onValueChanged) f();
    if (on)
        for (const auto& f : onTurnedOn) f();
}

}  // namespace platform
