#pragma once
#include <cstdint>

#include "engine/Camera.h"

namespace platform {

class Engine;
class GameObject;

// The one hit test of the picture under the primary pointer, shared by every tap test of a frame:
// the interface's claim first (a press the interface took finds nothing), then the first collider
// along the camera's ray through the pointer. Found once and asked again for free, until the frame,
// the ray or the scene's tree changes.
class PointerHit {
public:
    // The object whose collider is hit; nullptr when nothing is, or the interface holds the press.
    const GameObject* objectUnder(const Engine& engine, const Camera& camera);

private:
    bool valid_ = false;
    int64_t frame_ = 0;
    uint64_t treeVersion_ = 0;
    Ray ray_;
    const GameObject* hit_ = nullptr;
};

}  // namespace platform
