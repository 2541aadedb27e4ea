#pragma once

namespace platform {

class Engine;

// What a backend does at the end of each frame: the sounds follow the scene, the frame is drawn and
// shown. The headless backend has none.
class Presentation {
public:
    virtual ~Presentation() = default;
    virtual void present(Engine& engine, float deltaTime) = 0;
};

}  // namespace platform
