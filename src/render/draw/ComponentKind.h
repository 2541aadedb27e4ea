#pragma once

namespace platform {
class Component;
}

namespace draw {

// What the renderer draws a component as. Looked up once per component type, so sorting a frame's
// components costs no type-name comparisons.
enum class ComponentKind { Other, Camera, Sprite, Mesh, Trail, Burst, Image, Text, Button, Toggle, Scroll };

ComponentKind kindOf(const platform::Component& component);

}  // namespace draw
