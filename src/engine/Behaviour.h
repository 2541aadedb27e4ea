#pragma once
#include "engine/Component.h"

namespace platform {

class Engine;

// Base of every script on a scene object. The engine calls start() once before the first update(),
// update() once per frame while the object is active in the hierarchy, and onPause() when the app
// goes to the background (true) or comes back (false).
class Behaviour : public Component {
public:
    virtual void start() {}
    virtual void update() {}
    virtual void onPause(bool /*paused*/) {}

    Engine& engine() const;
    bool started() const { return started_; }

private:
    friend class Scene;
    bool started_ = false;
};

}  // namespace platform
