/*
 * Keeps the object tree and derives world transforms from local ones on demand. Position, scale
 * and angle are found by walking up the parents, so a moved parent carries its children with
 * nothing to refresh. Changes of parent or active flag raise the scene's tree version, which the
 * cached layout and hit test compare.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace platform {

namespace {
constexpr float kDegToRad = 0.017453292f;

Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0.f) return v;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

void GameObject::setActive(bool active) {
    // Setting the same value again neither raises the version nor repeats onEnable().
    if (active == active_) return;
    active_ = active;
    ++scene_->treeVersion_;
    if (active)
        for (auto& c : components_) c->onEnable();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setParent(GameObject* parent) {
    ++scene_->treeVersion_;
    // Leaves the old parent's list first, so no two parents list the same object. The local
    // transform is kept, so the world position may change.
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

GameObject* GameObject::child(std::string_view childName) const {
    for (auto* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

Vec3 GameObject::parentTransformPoint(Vec3 local) const {
    if (!parent_) return local;
    const Vec3 s = parent_->lossyScale();
    return parent_->position() + rotateZ({local.x * s.x, local.y * s.y, local.z * s.z}, parent_->angle());
}

Vec3 GameObject::position() const { return parentTransformPoint(localPosition); }

void GameObject::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec3 s = parent_->lossyScale();
    const Vec3 d = rotateZ(world - parent_->position(), -parent_->angle());
    // Parent at x 10 with scale 2 and no rotation: world 14 becomes local 2, and position() gives
    // 10 + 2 * 2 = 14 again. An axis scaled to zero cannot be inverted and takes 0.
    localPosition = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale;
    for (const GameObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

float GameObject::angle() const {
    float a = localAngle;
    for (const GameObject* p = parent_; p; p = p->parent_) a += p->localAngle;
    return a;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The owner is set before registration, so the scene can reach the object from the component.
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    scene_->registerComponent(*raw);
}

}  // namespace platform
