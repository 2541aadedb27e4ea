#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace platform {

class Behaviour;
class Collider2D;
class TrailRenderer;
class Animator;
class ScrollView;
class Engine;

// Owns every scene object, in scene order, and runs the behaviours.
class Scene {
public:
    explicit Scene(Engine& engine) : engine_(engine) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }

    GameObject& create(std::string name, GameObject* parent = nullptr);
    // First object with that name, in scene order; nullptr when none.
    GameObject* find(std::string_view name) const;
    // Objects with that tag that are active in the hierarchy.
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    // Copies an object with its components and children; the copy gets the same parent.
    GameObject& instantiate(const GameObject& original);
    // Takes effect at the end of the frame.
    void destroy(GameObject& object);

    // The behaviour updated before all others each frame.
    void setFirst(Behaviour* behaviour) { first_ = behaviour; }

    void startAll();
    void update();
    void pause(bool paused);
    void flushDestroys();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const std::vector<TrailRenderer*>& trails() const { return trails_; }
    const std::vector<Animator*>& animators() const { return animators_; }
    // Known as they are added, so a frame's scrolling need not look through every object.
    const std::vector<ScrollView*>& scrollViews() const { return scrollViews_; }
    // The interface's root (the first object given a Canvas); nullptr when none.
    GameObject* canvas() const { return canvas_; }
    // Moves on whenever an object is shown or hidden, made, put under another parent or destroyed:
    // what is laid out and what a ray can hit may have changed.
    uint64_t treeVersion() const { return treeVersion_; }

private:
    friend class GameObject;
    void registerComponent(Component& component);
    void runBehaviour(Behaviour& b);
    GameObject& copyTree(const GameObject& original, GameObject* parent);
    void markDestroyed(GameObject& object);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Collider2D*> colliders_;
    std::vector<TrailRenderer*> trails_;
    std::vector<Animator*> animators_;
    std::vector<ScrollView*> scrollViews_;
    GameObject* canvas_ = nullptr;
    Behaviour* first_ = nullptr;
    uint64_t treeVersion_ = 0;
    bool anyDestroyPending_ = false;
};

}  // namespace platform
