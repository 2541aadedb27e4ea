/*
 * Keeps the scene's objects in one owning list and files their components by type in side lists of
 * plain pointers. Each update runs the chosen first behaviour, then the rest in the order they
 * were added, calling start() before a behaviour's first update if startAll() did not reach it.
 * Destroying only marks a subtree; flushDestroys() frees it later, so pointers used during the
 * frame stay valid until then.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

namespace platform {

Engine& Behaviour::engine() const { return gameObject().scene().engine(); }

GameObject& Scene::create(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    o.setParent(parent);
    return o;
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name == name && !o->destroyPending_) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->tag == tag && !o->destroyPending_ && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// Each copy is appended before its children: A holding B (with child D) and C gives A, B, D, C at
// the end of the scene order.
GameObject& Scene::copyTree(const GameObject& original, GameObject* parent) {
    GameObject& copy = create(original.name, parent);
    copy.tag = original.tag;
    copy.localPosition = original.localPosition;
    copy.localScale = original.localScale;
    copy.localAngle = original.localAngle;
    copy.active_ = original.active_;
    for (const auto& c : original.components_) copy.attach(c->clone());
    // Children may be added while copying; iterate over a snapshot.
    const std::vector<GameObject*> kids = original.children_;
    for (const auto* child : kids) copyTree(*child, &copy);
    return copy;
}

GameObject& Scene::instantiate(const GameObject& original) { return copyTree(original, original.parent_); }

// The whole subtree is marked, so flushDestroys() can judge each object by its own flag.
void Scene::markDestroyed(GameObject& object) {
    ++treeVersion_;
    object.destroyPending_ = true;
    for (auto* c : object.children_) markDestroyed(*c);
}

void Scene::destroy(GameObject& object) {
    markDestroyed(object);
    anyDestroyPending_ = true;
}

void Scene::registerComponent(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) behaviours_.push_back(b);
    if (auto* c = dynamic_cast<Collider2D*>(&component)) colliders_.push_back(c);
    if (auto* t = dynamic_cast<TrailRenderer*>(&component)) trails_.push_back(t);
    if (auto* a = dynamic_cast<Animator*>(&component)) animators_.push_back(a);
    if (auto* s = dynamic_cast<ScrollView*>(&component)) scrollViews_.push_back(s);
    if (!canvas_ && dynamic_cast<Canvas*>(&component)) canvas_ = &component.gameObject();
}

void Scene::runBehaviour(Behaviour& b) {
    const GameObject& o = b.gameObject();
    if (o.destroyPending_ || !o.activeInHierarchy()) return;
    if (!b.started_) {
        // Set before the call, so a startAll() made from within start() does not start it twice.
        b.started_ = true;
        b.start();
    }
    b.update();
}

void Scene::startAll() {
    auto startOne = [](Behaviour& b) {
        if (b.started_ || !b.gameObject().activeInHierarchy()) return;
        b.started_ = true;
        b.start();
    };
    if (first_) startOne(*first_);
    // Counted once and walked by index: start() may add behaviours, which can move the vector's
    // storage; the new ones wait for update().
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) startOne(*behaviours_[i]);
}

void Scene::update() {
    if (first_) runBehaviour(*first_);
    // Behaviours created during this frame run from the next one.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i)
        if (behaviours_[i] != first_) runBehaviour(*behaviours_[i]);
}

// Inactive and not yet started behaviours are told as well.
void Scene::pause(bool paused) {
    if (first_) first_->onPause(paused);
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i)
        if (behaviours_[i] != first_) behaviours_[i]->onPause(paused);
}

void Scene::flushDestroys() {
    if (!anyDestroyPending_) return;
    anyDestroyPending_ = false;
    auto dying = [](const Component* c) { return c->gameObject().destroyPending_; };
    // The side lists are pruned first: the test reads each component's object, which must not be
    // freed yet.
    std::erase_if(behaviours_, dying);
    std::erase_if(colliders_, dying);
    std::erase_if(trails_, dying);
    std::erase_if(animators_, dying);
    std::erase_if(scrollViews_, dying);
    if (canvas_ && canvas_->destroyPending_) canvas_ = nullptr;
    // Only the top of a dying subtree is detached, since its parent survives; deeper objects go
    // together with theirs.
    for (auto& o : objects_)
        if (o->destroyPending_ && o->parent_ && !o->parent_->destroyPending_) o->setParent(nullptr);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
}

}  // namespace platform
