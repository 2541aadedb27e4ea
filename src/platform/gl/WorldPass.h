/*
 * Declares the pass that draws a camera's view of the engine's world. An Item is its unit of work:
 * one component with its object and the values to sort by. The item and burst lists, the camera
 * pointers and the matrix are members, so the private methods share them instead of handing them
 * round.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/gl/ComponentKind.h"
#include "platform/gl/FrameContext.h"
#include "platform/gl/PictureCache.h"
#include "platform/gl/PictureLayer.h"

namespace platform {
class Camera;
class Component;
class Engine;
class GameObject;
class ParticleBurst;
}  // namespace platform

namespace gl {

class Particles;

// The camera's view of the world: pictures, meshes, sprites by sorting order, trails and sparkles.
class WorldPass {
public:
    // The directory is taken by value and moved on, so the pass keeps no copy of its own.
    WorldPass(std::string contentDir, bool missingLater) : pictures_(std::move(contentDir), missingLater) {}
    void draw(const platform::Engine& engine, FrameContext& frame, Particles& particles);

private:
    struct Item {
        int order = 0;
        // A whole number: 1.5 units is 1500, and depths less than a thousandth apart can come out
        // equal.
        long depth = 0;  // thousandths of a world unit
        size_t sequence = 0;
        ComponentKind kind = ComponentKind::Other;
        // Borrowed, like the component below: an item must not outlive either.
        const platform::GameObject* object = nullptr;
        const platform::Component* component = nullptr;
    };
    void collect(const platform::GameObject& object);
    void drawMesh(const Item& item, FrameContext& frame);
    void drawSprite(const Item& item, FrameContext& frame);
    void drawTrail(const Item& item, FrameContext& frame);
    void drawPicture(int index, const platform::GameObject& object, const platform::Color& tint, FrameContext& frame);

    PictureCache pictures_;
    PictureLayer layer_;
    std::vector<Item> items_;
    std::vector<std::pair<const platform::GameObject*, const platform::ParticleBurst*>> bursts_;
    const platform::Camera* camera_ = nullptr;
    const platform::GameObject* cameraObject_ = nullptr;
    std::vector<Vertex> vertices_;
    platform::Affine worldToFramebuffer_;
};

}  // namespace gl
