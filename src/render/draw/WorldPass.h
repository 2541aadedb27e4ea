#pragma once
#include <string>
#include <vector>

#include "render/draw/ComponentKind.h"
#include "render/draw/FrameContext.h"
#include "render/draw/PictureMeshes.h"
#include "render/draw/PictureLayer.h"
#include "render/draw/PictureSurround.h"

namespace platform {
class Camera;
class Component;
class Engine;
class GameObject;
class ParticleBurst;
class SpriteRenderer;
}  // namespace platform

namespace draw {

class Particles;

// The camera's view of the world: pictures, meshes, sprites by sorting order, trails and sparkles.
class WorldPass {
public:
    explicit WorldPass(std::string contentDir) : pictures_(std::move(contentDir)) {}
    // Adds the view to frame.list; a new drawing of the picture's layer, when one is due, to layer.
    void draw(const platform::Engine& engine, FrameContext& frame, Particles& particles, LayerRender& layer);
    PictureLayer& pictureLayer() { return layer_; }
    PictureMeshes& pictures() { return pictures_; }
    // What shows past the edge of the picture drawn this frame.
    const PictureSurround& surround() const { return surround_; }

private:
    struct Item {
        int order = 0;
        long depth = 0;  // thousandths of a world unit
        size_t sequence = 0;
        ComponentKind kind = ComponentKind::Other;
        const platform::GameObject* object = nullptr;
        const platform::Component* component = nullptr;
    };
    void collect(const platform::GameObject& object);
    void drawMesh(const Item& item, FrameContext& frame);
    void drawSprite(const Item& item, FrameContext& frame);
    void drawTrail(const Item& item, FrameContext& frame);
    void drawPicture(int index, const platform::GameObject& object, const platform::Color& tint, FrameContext& frame);
    void drawLens(const platform::SpriteRenderer& sprite, const platform::GameObject& object, FrameContext& frame);

    PictureMeshes pictures_;
    PictureLayer layer_;
    PictureSurround surround_;
    std::vector<Item> items_;
    std::vector<std::pair<const platform::GameObject*, const platform::ParticleBurst*>> bursts_;
    const platform::Camera* camera_ = nullptr;
    const platform::GameObject* cameraObject_ = nullptr;
    std::vector<Vertex> vertices_;
    platform::Affine worldToFramebuffer_;
    LayerRender* layerRender_ = nullptr;
    const platform::GameObject* canvas_ = nullptr;
};

}  // namespace draw
