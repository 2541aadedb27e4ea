#pragma once
#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/Component.h"
#include "base/Vec3.h"

namespace platform {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    std::string sprite;
    Color color;
    int sortingOrder = 0;
    // >= 0: shows that picture (by index), at the object's scale, in place of an atlas sprite.
    int picture = -1;
    // > 0: only a circle of this radius round maskCentre shows, both in the parent's own units (a lens).
    float maskRadius = 0;
    Vec3 maskCentre;
};

// A textured quad: the full pictures use it.
class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    Color materialColor;
    std::string mainTexture;
    // >= 0: the mesh is that picture (by index), drawn from its data once its texture is loaded.
    int picture = -1;
};

// Records the world path of its object while the object is active in the hierarchy.
class TrailRenderer : public Cloneable<TrailRenderer> {
public:
    Color startColor;
    Color endColor;
    float widthMultiplier = 1;
    std::vector<Vec3> points;

    void clear() { points.clear(); }
    // Called by the engine at the end of each frame.
    void record();
};

}  // namespace platform
