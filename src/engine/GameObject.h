/*
 * Declares the node of the scene tree, which owns its components but only points to its parent,
 * children and scene. Local transform fields are written directly, and world values are computed
 * from them through the parents. add() goes through attach(), which registers the component with
 * the scene.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "base/Vec3.h"

namespace platform {

class Scene;

// A scene object: name, tag, its own active flag, a parent, a transform and components.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localAngle = 0;  // degrees about z

    // The object's own flag; an inactive ancestor still switches it off, which activeInHierarchy()
    // takes into account.
    bool activeSelf() const { return active_; }
    void setActive(bool active);
    bool activeInHierarchy() const;

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent);
    GameObject* child(std::string_view childName) const;

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float angle() const;

    Scene& scene() const { return *scene_; }
    bool destroyPending() const { return destroyPending_; }

    // The first attached component that is a T or derives from it, so asking for a base class
    // works too; nullptr when there is none.
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        // Moving the pointer leaves the component where it is, so ref stays valid after the
        // hand-over.
        attach(std::move(c));
        return ref;
    }

    void attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    Vec3 parentTransformPoint(Vec3 local) const;

    Scene* scene_;
    bool active_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
