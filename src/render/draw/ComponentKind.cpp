/*
 * Sorts components into the kinds the renderer knows, remembering the answer for each concrete
 * type in a table that lasts for the whole run. The first component of a type goes through the
 * chain of comparisons; later ones need a single lookup.
 */
#include "render/draw/ComponentKind.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

namespace draw {

ComponentKind kindOf(const platform::Component& component) {
    static std::unordered_map<const std::type_info*, ComponentKind> known;
    const std::type_info& type = typeid(component);
    // Inserts Other as a placeholder; `added` is true only on the first sight of a type.
    auto [it, added] = known.try_emplace(&type, ComponentKind::Other);
    if (added) {
        using K = ComponentKind;
        // The match is on the exact type, so a class derived from Image would count as Other.
        it->second = type == typeid(platform::Camera)          ? K::Camera
                     : type == typeid(platform::SpriteRenderer) ? K::Sprite
                     : type == typeid(platform::MeshRenderer)   ? K::Mesh
                     : type == typeid(platform::TrailRenderer)  ? K::Trail
                     : type == typeid(platform::ParticleBurst)  ? K::Burst
                     : type == typeid(platform::Image)          ? K::Image
                     : type == typeid(platform::Text)           ? K::Text
                     : type == typeid(platform::Button)         ? K::Button
                     : type == typeid(platform::Toggle)         ? K::Toggle
                     : type == typeid(platform::ScrollView)     ? K::Scroll
                                                                : K::Other;
    }
    return it->second;
}

}  // namespace draw
