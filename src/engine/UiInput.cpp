#include "engine/UiInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "engine/Ui.h"

namespace platform {

namespace {

// Screen pixels a press may wander before it becomes a drag of the scroll view around it.
constexpr float kDragThreshold = 10;
// Share of a fling's speed kept after one second, and the speed below which it stops.
constexpr float kDecelerationRate = 0.135f;
constexpr float kStopSpeed = 1;

bool catchesPointer(const GameObject& o) {
    if (const auto* image = o.get<Image>()) return image->raycastTarget;
    return o.get<Button>() || o.get<Toggle>() || o.get<ScrollView>();
}

// Whether the object still belongs to the scene: a press may outlive what it pressed.
bool alive(const Engine& engine, const GameObject* object) {
    if (!object) return false;
    const auto& all = engine.scene.objects();
    return std::any_of(all.begin(), all.end(), [object](const auto& o) { return o.get() == object && !o->destroyPending(); });
}

}  // namespace

UiInput::Target UiInput::hit(Engine& engine, Vec3 position) {
    const UiLayout* l = &engine.interfaceLayout();
    const auto& order = l->order();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const GameObject& o = **it;
        if (!o.activeInHierarchy() || !catchesPointer(o)) continue;
        const UiRect* r = l->rectOf(o);
        if (!r || !r->contains(position)) continue;
        Target t;
        t.element = &o;
        for (const GameObject* p = &o; p; p = p->parent()) {
            if (!t.button && !t.toggle) {
                if (auto* b = p->get<Button>()) t.button = b;
                else if (auto* s = p->get<Toggle>()) t.toggle = s;
            }
            if (auto* s = p->get<ScrollView>(); s && s->enabled && !t.scroll) t.scroll = s;
        }
        return t;
    }
    return {};
}

bool UiInput::down(Engine& engine, Vec3 position) {
    cancel();
    pressed_ = hit(engine, position);
    held_ = true;
    start_ = last_ = position;
    moved_ = {};
    if (pressed_.button && pressed_.button->interactable) pressed_.button->pressed = true;
    if (pressed_.scroll) pressed_.scroll->velocity = {};
    return pressed_.element != nullptr;
}

void UiInput::move(Engine& engine, Vec3 position) {
    if (!held_) return;
    if (!alive(engine, pressed_.element)) {
        cancel();
        return;
    }
    if (!dragging_ && pressed_.scroll && (position - start_).length() > kDragThreshold) {
        dragging_ = true;
        if (pressed_.button) pressed_.button->pressed = false;
    }
    if (dragging_) {
        drag(engine, position);
    } else if (pressed_.button && pressed_.button->interactable) {
        // The pressed look follows the pointer on and off the button, as the click will.
        pressed_.button->pressed = hit(engine, position).button == pressed_.button;
    }
    last_ = position;
}

void UiInput::drag(Engine& engine, Vec3 position) {
    const Vec3 delta = position - last_;
    engine.interfaceLayout().scrollBy(pressed_.scroll->gameObject(), delta);
    engine.interfaceMoved();
    moved_ = moved_ + delta;
}

void UiInput::up(Engine& engine, Vec3 position) {
    if (!held_) return;
    if (!alive(engine, pressed_.element)) {
        cancel();
        return;
    }
    const Target press = pressed_;
    const bool wasDrag = dragging_;
    if (press.button) press.button->pressed = false;
    held_ = dragging_ = false;
    pressed_ = {};
    if (wasDrag) return;  // the scroll view keeps the speed the last moves gave it
    const Target release = hit(engine, position);
    if (press.button && release.button == press.button && press.button->interactable) {
        engine.log().info("click: " + press.button->gameObject().name);
        press.button->click();
    } else if (press.toggle && release.toggle == press.toggle) {
        // A switch flips; a tab of a group turns on and stays on when pressed again.
        if (!(press.toggle->group && press.toggle->isOn)) press.toggle->set(!press.toggle->isOn);
    }
}

void UiInput::cancel() {
    // Only the flags of a live press are reset; the objects may be gone.
    held_ = dragging_ = false;
    pressed_ = {};
}

void UiInput::update(Engine& engine, float deltaTime) {
    if (deltaTime <= 0) return;
    if (dragging_ && alive(engine, pressed_.element)) {
        // The speed of the drag, in reference pixels a second, smoothed over the last frames.
        const float scale = engine.interfaceLayout().canvas().scale;
        const Vec3 now = moved_ * (1 / (deltaTime * scale));
        pressed_.scroll->velocity = pressed_.scroll->velocity * 0.5f + now * 0.5f;
        moved_ = {};
        return;
    }
    const UiLayout* l = nullptr;
    for (ScrollView* view : engine.scene.scrollViews()) {
        if (view->velocity.length() == 0) continue;
        GameObject* o = &view->gameObject();
        if (!view->enabled || !o->activeInHierarchy()) {
            view->velocity = {};
            continue;
        }
        if (!l) l = &engine.interfaceLayout();
        const float scale = l->canvas().scale;
        const Vec3 moved = l->scrollBy(*o, view->velocity * (deltaTime * scale));
        engine.interfaceMoved();
        if (moved.length() == 0) view->velocity = {};  // at an end
        view->velocity = view->velocity * std::pow(kDecelerationRate, deltaTime);
        if (view->velocity.length() < kStopSpeed) view->velocity = {};
    }
}

bool UiInput::back(Engine& engine) {
    const UiLayout* l = &engine.interfaceLayout();
    // Buttons that a press on their centre would reach, topmost first.
    auto reachable = [&](const GameObject& o) {
        const UiRect* r = l->rectOf(o);
        if (!r || !o.activeInHierarchy()) return false;
        auto* b = o.get<Button>();
        return b && b->interactable && hit(engine, r->toScreen.apply(r->pivot)).button == b;
    };
    const std::vector<const GameObject*> order = l->order();  // a click may lay out again
    for (const Button::Back use : {Button::Back::Closes, Button::Back::OpensSettings}) {
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const Button* b = (*it)->get<Button>();
            if (!b || b->back != use || !reachable(**it)) continue;
            engine.log().info("back key: " + (*it)->name);
            b->click();
            return true;
        }
    }
    return false;
}

}  // namespace platform
