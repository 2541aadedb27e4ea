#pragma once
#include <memory>

namespace platform {

class GameObject;

// Anything attached to a scene object. Copying a template copies its components through clone().
class Component {
public:
    virtual ~Component() = default;
    virtual std::unique_ptr<Component> clone() const = 0;
    // Called when the object's own active flag turns on.
    virtual void onEnable() {}

    GameObject& gameObject() const { return *owner_; }

protected:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

// Gives a concrete component its clone() by copy construction.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
