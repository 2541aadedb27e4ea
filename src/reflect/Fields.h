#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "base/Vec3.h"

namespace scene {
// A float as the shortest decimal that reads back as the same float (2.6, not 2.5999999046325684).
double readable(float value);
}  // namespace scene

namespace platform {
inline void to_json(nlohmann::json& j, const Vec3& v) {
    j = {scene::readable(v.x), scene::readable(v.y), scene::readable(v.z)};
}
// [x, y] or [x, y, z], for lists of vectors in scene data.
inline void from_json(const nlohmann::json& j, Vec3& v) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) throw nlohmann::json::type_error::create(302, "expects [x, y] or [x, y, z]", &j);
    v = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.f};
}
}  // namespace platform

namespace scene {

using nlohmann::json;

// Finds the object a reference field names: a plain name is looked up in the whole scene, "./a/b"
// is a path below the object that owns the field.
class References {
public:
    References(platform::Scene& scene, platform::GameObject& owner) : scene_(scene), owner_(owner) {}
    platform::GameObject* object(const std::string& name) const;
    platform::Scene& scene() const { return scene_; }

    // The one component of type T in the whole scene, or nullptr when there are none or several.
    template <class T>
    T* unique() const {
        auto [it, fresh] = uniques_->try_emplace(std::type_index(typeid(T)), nullptr);
        if (fresh) {
            T* found = nullptr;
            for (const auto& o : scene_.objects())
                if (T* t = o->get<T>()) {
                    if (found) return nullptr;
                    found = t;
                }
            it->second = found;
        }
        return static_cast<T*>(it->second);
    }

    // Unique lookups are shared by all the references of one build.
    using UniqueCache = std::unordered_map<std::type_index, void*>;
    void shareCache(UniqueCache& cache) { uniques_ = &cache; }

private:
    platform::Scene& scene_;
    platform::GameObject& owner_;
    UniqueCache ownCache_;
    UniqueCache* uniques_ = &ownCache_;
};

// The public fields of one behaviour by name: values the scene sets, references the scene wires,
// and what the script driver reads.
class Fields {
public:
    struct Field {
        std::string name;
        bool reference = false;
        // Sets the field from scene data; returns an error text, empty when fine.
        std::function<std::string(const json&)> set;
        // Wires a reference from its scene value (null: by the field's own name); returns an error text.
        std::function<std::string(const References&, const json*)> wire;
        std::function<json()> get;
    };

    template <class T>
    void add(const std::string& name, T& member) {
        if constexpr (std::is_pointer_v<T>) {
            addReference(name, member);
        } else if constexpr (isPointerVector<T>::value) {
            addReferenceList(name, member);
        } else {
            fields_.push_back({name, false, [&member](const json& j) { return assign(member, j); }, {},
                               [&member]() { return toJson(member); }});
        }
    }

    // Registers each member under its own name, in order; QUILLORY_FIELDS passes the names as they
    // are written ("coins, hints, tries").
    template <class... T>
    void addEach(std::string_view names, T&... members) {
        (add(std::string(takeName(names)), members), ...);
    }

    const Field* find(const std::string& name) const;
    const std::vector<Field>& all() const { return fields_; }

private:
    // The first name of a written list, without its spaces; `names` keeps the rest after its comma.
    static std::string_view takeName(std::string_view& names);

    template <class T>
    struct isPointerVector : std::false_type {};
    template <class T>
    struct isPointerVector<std::vector<T*>> : std::true_type {};

    template <class T>
    static json toJson(const T& v) {
        if constexpr (std::is_same_v<T, float>) {
            return readable(v);
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
            json out = json::array();
            for (float f : v) out.push_back(readable(f));
            return out;
        } else {
            return json(v);
        }
    }

    template <class T>
    static std::string assign(T& member, const json& j) {
        try {
            if constexpr (std::is_same_v<T, platform::Vec3>) {
                if (!j.is_array() || j.size() < 2 || j.size() > 3) return "expects [x, y] or [x, y, z]";
                member = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.f};
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!j.is_boolean()) return "expects true or false";
                member = j.get<bool>();
            } else if constexpr (std::is_arithmetic_v<T>) {
                if (!j.is_number()) return "expects a number";
                member = j.get<T>();
            } else {
                member = j.get<T>();
            }
        } catch (const json::exception& e) {
            return e.what();
        }
        return {};
    }

    template <class T>
    static T* resolve(const References& refs, const std::string& name, std::string& error) {
        platform::GameObject* o = refs.object(name);
        if (!o) {
            error = "no object named '" + name + "'";
            return nullptr;
        }
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            return o;
        } else {
            T* t = o->get<T>();
            if (!t) error = "object '" + name + "' lacks the component the field needs";
            return t;
        }
    }

    template <class T>
    static std::string nameOf(T* p) {
        if (!p) return {};
        if constexpr (std::is_same_v<T, platform::GameObject>)
            return p->name;
        else
            return p->gameObject().name;
    }

    template <class T>
    void addReference(const std::string& name, T*& member) {
        Field f{name, true, {}, {}, [&member]() { return member ? json(nameOf(member)) : json(nullptr); }};
        f.wire = [&member, name](const References& refs, const json* value) -> std::string {
            std::string error;
            if (value && value->is_null()) {
                member = nullptr;
                return {};
            }
            if (value) {
                if (!value->is_string()) return "expects an object name";
                member = resolve<T>(refs, value->get<std::string>(), error);
                return error;
            }
            if (refs.object(name)) {
                member = resolve<T>(refs, name, error);
                return error;
            }
            if constexpr (!std::is_same_v<T, platform::GameObject>) {
                if ((member = refs.unique<T>())) return {};
            }
            return "no object named '" + name + "'";
        };
        fields_.push_back(std::move(f));
    }

    template <class T>
    void addReferenceList(const std::string& name, std::vector<T*>& member) {
        Field f{name, true, {}, {}, [&member]() {
                    json out = json::array();
                    for (T* p : member) out.push_back(p ? json(nameOf(p)) : json(nullptr));
                    return out;
                }};
        f.wire = [&member, name](const References& refs, const json* value) -> std::string {
            member.clear();
            std::string error;
            if (value) {
                if (!value->is_array()) return "expects a list of object names";
                for (const auto& v : *value) {
                    if (v.is_null()) {
                        member.push_back(nullptr);
                        continue;
                    }
                    if (!v.is_string()) return "expects a list of object names";
                    member.push_back(resolve<T>(refs, v.get<std::string>(), error));
                    if (!error.empty()) return error;
                }
                return {};
            }
            // By default the list is the objects named name[0], name[1], ... in order.
            for (size_t i = 0;; ++i) {
                const std::string element = name + "[" + std::to_string(i) + "]";
                if (!refs.object(element)) break;
                member.push_back(resolve<T>(refs, element, error));
                if (!error.empty()) return error;
            }
            return {};
        };
        fields_.push_back(std::move(f));
    }

    std::vector<Field> fields_;
};

}  // namespace scene

// Registers members of the class whose describe() this is, each under its own name:
// QUILLORY_FIELDS(f, coins, hints, tries). A field whose name is not its member's is added with
// f.add("name", member).
#define QUILLORY_FIELDS(fields, ...) (fields).addEach(#__VA_ARGS__, __VA_ARGS__)
