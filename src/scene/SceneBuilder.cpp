/*
 * Turns the parsed scene and pictures data into live objects and components, in passes whose order
 * matters. Objects are created first, because toggle groups, links, fields and actions may name
 * objects that appear later in the data; while creating, the builder just notes that work in
 * pending lists, which the later passes go through. Problems are collected along the way so that
 * one SceneError can name many of them, while an unreadable file or a missing object list stops
 * the build at once. Free functions here turn an action's text into something a button can call.
 */
#include "scene/SceneBuilder.h"

#include <functional>
#include <future>
#include <list>
#include <sstream>

#include "content/TextFile.h"
#include "core/GAME.h"
#include "base/BoundedJson.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "platform/Log.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "scene/Catalog.h"
#include "scene/ContentNames.h"
#include "scene/InterfacePages.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

namespace scene {

using nlohmann::json;
using platform::GameObject;
using platform::Vec3;

namespace {

// Gives one text with a count and an indented line per problem: two problems start it with "the
// scene has 2 problem(s):".
std::string joinProblems(const std::vector<std::string>& problems) {
    std::string out = "the scene has " + std::to_string(problems.size()) + " problem(s):";
    for (const auto& p : problems) out += "\n  " + p;
    return out;
}

// The member itself, not a copy, so that an error in it says where in the file it is; null when absent.
const json& member(const json& object, const char* key) {
    // Static, so that the returned reference outlives the call. A null is neither an array nor an
    // object and counts as empty, so callers fall back to their defaults.
    static const json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

// A value that is not an array, or has fewer than two elements, gives the whole fallback. With two
// elements just z comes from it: [3, 4] with a fallback of (1, 1, 1) becomes (3, 4, 1). A text
// element throws, which the catch around the object or component turns into a problem.
Vec3 vec(const json& j, Vec3 fallback) {
    if (!j.is_array() || j.size() < 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

// Alpha is optional and defaults to opaque: [1, 0, 0] becomes (1, 0, 0, 1). Fewer than three
// elements give a default Color.
platform::Color color(const json& j) {
    if (!j.is_array() || j.size() < 3) return {};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.f};
}

// A named choice of a few words, such as an alignment; unknown words are a problem of the scene.
template <class E, size_t N>
E choice(const json& c, const char* key, const std::pair<const char*, E> (&names)[N], E fallback,
         const std::string& where, std::vector<std::string>& problems) {
    // An absent key is normal and says nothing. An unknown word adds a problem but still returns
    // the fallback, so that reading can go on to find further mistakes.
    if (!c.contains(key)) return fallback;
    const std::string given = c[key].get<std::string>();
    for (const auto& [name, value] : names)
        if (given == name) return value;
    problems.push_back(where + ": " + key + " '" + given + "' is not one of the known values");
    return fallback;
}

}  // namespace

void SceneBuilder::readImage(platform::Image& i, const json& c, const std::string& where) {
    using T = platform::Image::Type;
    static const std::pair<const char*, T> types[] = {{"simple", T::Simple}, {"sliced", T::Sliced}};
    i.sprite = c.value("sprite", "");
    // Guarded by contains, because color() of an absent value would replace the component's own
    // starting colour with a default Color.
    if (c.contains("color")) i.color = color(c["color"]);
    i.type = choice(c, "imageType", types, T::Simple, where, problems_);
    i.preserveAspect = c.value("preserveAspect", false);
    i.raycastTarget = c.value("raycastTarget", true);
}

void SceneBuilder::readText(platform::Text& t, const json& c, const std::string& where) {
    using A = platform::Text::Align;
    using V = platform::Text::VAlign;
    static const std::pair<const char*, A> aligns[] = {{"left", A::Left}, {"center", A::Center}, {"right", A::Right}};
    static const std::pair<const char*, V> valigns[] = {{"top", V::Top}, {"middle", V::Middle}, {"bottom", V::Bottom}};
    t.text = c.value("text", "");
    if (c.contains("color")) t.color = color(c["color"]);
    // Passing the component's present value as the default keeps the defaults in Text itself; an
    // absent key changes nothing. The reads below work the same way.
    t.fontSize = c.value("fontSize", t.fontSize);
    // Noted, not thrown, so that the remaining keys of this text are still read.
    if (t.fontSize <= 0) problem(where + ": fontSize must be positive");
    t.align = choice(c, "align", aligns, t.align, where, problems_);
    t.valign = choice(c, "valign", valigns, t.valign, where, problems_);
    t.bold = c.value("bold", t.bold);
    t.wrap = c.value("wrap", t.wrap);
    t.shrink = c.value("shrink", t.shrink);
}

// Resolves the objects named by a toggle's graphic and a scroll view's content. It runs once the
// whole tree exists, since both usually name children, and children are created after their
// parent's components. The components fetched here are not checked for null because addComponent
// queues a link right after adding the component it belongs to.
void SceneBuilder::linkComponents() {
    for (const auto& link : links_) {
        References refs(engine_.scene, *link.object);
        GameObject* target = refs.object(link.path);
        if (!target) {
            problem(link.where + ": " + link.field + " '" + link.path + "' names no object");
            continue;
        }
        if (link.field == "graphic") {
            link.object->get<platform::Toggle>()->graphic = target;
        } else if (target->parent() != link.object) {
            // A scroll view accepts just a direct child as its content; a grandchild is refused
            // too.
            problem(link.where + ": content '" + link.path + "' is not a child of the scroll view");
        } else {
            link.object->get<platform::ScrollView>()->content = target;
        }
    }
}

// Reads and parses one file within the content size limits. Either failure throws a SceneError
// with a single entry, since nothing can be built without the document.
json readJsonFile(const std::string& path) {
    std::string text, why;
    if (!content::readTextFile(path, text, why)) throw SceneError({why});
    auto parsed = platform::parseBoundedJson(text, platform::kContentLimits, why);
    if (!parsed) throw SceneError({path + ": " + why});
    return std::move(*parsed);
}

// The base class is initialised before the member, so the message is joined from the list before
// the list is moved away.
SceneError::SceneError(std::vector<std::string> list)
    : std::runtime_error(joinProblems(list)), problems(std::move(list)) {}

namespace {

// Finds the one component in the scene that the operation can act on. None, or a second one, gives
// nullptr and a message, because picking the first of several would make the result depend on the
// order of objects.
platform::Component* onlyInstance(platform::Scene& scene, const Operations::Entry& op, std::string& error) {
    platform::Component* target = nullptr;
    for (const auto& o : scene.objects())
        for (const auto& c : o->components())
            if (op.isInstance(*c)) {
                if (target) {
                    error = op.className + " has several instances in the scene";
                    return nullptr;
                }
                target = c.get();
            }
    if (!target) error = "no " + op.className + " in the scene";
    return target;
}

}  // namespace

// Picks the component an operation acts on: the nearest one on the object itself or its ancestors,
// then the single one in the scene. A button inside a popup thus reaches that popup's own
// component even when the scene holds several of the class. A null from skips straight to the
// scene search.
platform::Component* operationTarget(platform::Scene& scene, const Operations::Entry& op, GameObject* from,
                                     std::string& error, SceneInstances* known) {
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (op.isInstance(*c)) return c.get();
    if (!known) return onlyInstance(scene, op, error);
    // The scene-wide answer is remembered per class, failures with their message included, so that
    // many actions on one class cost one scan. It holds while no matching component is added or
    // removed, so a cache should not outlive such a change.
    auto found = known->find(op.className);
    if (found == known->end()) {
        std::string why;
        platform::Component* target = onlyInstance(scene, op, why);
        found = known->emplace(op.className, std::make_pair(target, why)).first;
    }
    // Empty when the target was found, so a success also clears the caller's error text.
    error = found->second.second;
    return found->second.first;
}

// Splits the text at white space into a name and its arguments: "Class.operation 3 x" calls
// Class.operation with "3" and "x". On failure it fills error and returns an empty function, which
// must not be called. The returned function holds plain pointers to its target and the scene, so
// both must outlive it.
std::function<void()> bindAction(platform::Scene& scene, GameObject* from, const std::string& action,
                                 std::string& error, SceneInstances* known) {
    std::istringstream words(action);
    std::string name;
    words >> name;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    // "show OBJECT" and "hide OBJECT" switch a scene object, as a popup's close button does.
    if (name == "show" || name == "hide") {
        // Exactly one argument is accepted; none or two end in the same "names no object" message.
        GameObject* target = args.size() == 1 ? scene.find(args[0]) : nullptr;
        if (!target) {
            error = "'" + action + "' names no object";
            return {};
        }
        // The word is compared now and just the resulting flag is kept: true for "show", false for
        // "hide".
        return [target, shown = name == "show"] { target->setActive(shown); };
    }
    const Operations::Entry* op = operations().find(name);
    if (!op) {
        error = "unknown operation '" + name + "'";
        return {};
    }
    platform::Component* target = operationTarget(scene, *op, from, error, known);
    if (!target) return {};
    // Arguments are handed over as text and are not checked here, so a wrong one shows up when the
    // action runs.
    Args bound(args);
    return [call = op->call, target, bound, name, &scene] {
        try {
            // A bad argument becomes a warning in the log, so a press with a mistake in its script
            // does nothing and the game goes on. Other exceptions pass through.
            call(*target, bound);
        } catch (const BadArgument& e) {
            scene.engine().log().warning(name + ": " + e.what() + "; nothing done");
        }
    };
}

GAME& SceneBuilder::buildFromFolder(const std::string& assetsDir) {
    // Both documents stay alive in this call until build returns. The pending field tables point
    // into them, so they must not be dropped sooner.
    const json sceneData = readJsonFile(assetsDir + "/scene.json");
    const json picturesData = readJsonFile(assetsDir + "/pictures.json");
    return build(sceneData, picturesData);
}

// Runs the passes in order and returns the scene's single GAME, or throws a SceneError with the
// problems found. An empty contentDir_ skips the checks against the content folder.
GAME& SceneBuilder::build(const json& sceneData, const json& picturesData) {
    if (!sceneData.contains("objects") || !sceneData["objects"].is_array())
        throw SceneError({"scene: no 'objects' list"});
    // Started before the objects are made, so that decoding overlaps with the building. If the
    // build throws before get(), the future's destructor waits for the check to finish.
    std::future<std::vector<std::string>> interfacePages;
    if (!contentDir_.empty()) interfacePages = checkInterfacePagesMeanwhile(contentDir_);
    // Error messages quote this name, so it has to change before the second file is read.
    source_ = "scene.json";
    for (const auto& o : sceneData["objects"]) createObject(o, nullptr, "");
    source_ = "pictures.json";
    buildPictures(picturesData);
    // Group names are looked up after both files are read, so a toggle may stand before its group
    // in the data. An unknown name, or an object without a ToggleGroup, leaves the group null and
    // is reported.
    for (auto& [toggleObject, groupName] : toggleGroups_) {
        GameObject* g = engine_.scene.find(groupName);
        platform::ToggleGroup* group = g ? g->get<platform::ToggleGroup>() : nullptr;
        if (!group) problem(toggleObject->name + ": no toggle group '" + groupName + "'");
        toggleObject->get<platform::Toggle>()->group = group;
    }
    linkComponents();
    applyFields();
    wireActions();

    std::vector<GAME*> games;
    for (const auto& o : engine_.scene.objects())
        if (auto* g = o->get<GAME>()) games.push_back(g);
    if (games.size() != 1) problem("the scene needs exactly one GAME, has " + std::to_string(games.size()));
    if (!contentDir_.empty()) {
        // Comes after applyFields because the game's sprite tables, some of them implied by the
        // pictures file, are empty until then.
        for (auto& p : ContentNames::of(engine_.scene, sceneData).missingIn(contentDir_)) problem(std::move(p));
        for (auto& p : interfacePages.get()) problem(std::move(p));
    }
    // A count of GAMEs other than one is itself a problem, so past this throw games[0] exists. The
    // game's own validation waits until here because it should see fields and references that were
    // filled in without error.
    if (!problems_.empty()) throw SceneError(problems_);
    for (auto& p : games[0]->validate()) problem(p);
    if (!problems_.empty()) throw SceneError(problems_);
    engine_.scene.setFirst(games[0]);
    return *games[0];
}

// Creates one object, then its components, then its children by recursion. The path grows on the
// way down and serves messages: "close" under "popup" is reported as "popup/close".
GameObject& SceneBuilder::createObject(const json& data, GameObject* parent, const std::string& path) {
    const bool named = data.is_object() && data.contains("name") && data["name"].is_string();
    const std::string name = named ? data["name"].get<std::string>() : "";
    const std::string where = path.empty() ? name : path + "/" + name;
    if (name.empty()) problem("an object under '" + path + "' has no name");
    // Created even without a name, so that the problems of its components and children are found
    // in the same run.
    GameObject& o = engine_.scene.create(name, parent);
    if (!data.is_object()) {
        problem(std::string(source_) + ": " + where + ": an object of the scene must be a JSON object");
        return o;
    }
    // A value of the wrong kind is one problem of this object; its components and children are
    // still read, so that each problem of the file is named once.
    auto reading = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const json::exception& e) {
            problem(std::string(source_) + ": " + where + ": " + e.what());
        }
    };
    // A named constant, because a temporary in the conditionals below would make them copy the
    // data; the pointers kept to field tables would then dangle when this call returns.
    static const json none = json::array();
    reading([&] {
        o.tag = data.value("tag", "");
        o.localPosition = vec(member(data, "position"), {});
        o.localScale = vec(member(data, "scale"), {1, 1, 1});
        o.localAngle = data.value("angle", 0.f);
    });
    // Behaviours keep pointers to their field tables: iterate the scene data itself, not copies.
    const json& components = data.contains("components") ? data["components"] : none;
    const json& children = data.contains("children") ? data["children"] : none;
    reading([&] {
        for (const auto& c : components) addComponent(o, c, where);
    });
    reading([&] {
        for (const auto& child : children) createObject(child, &o, where);
    });
    // The active flag last, so that shown-on-start effects see their children.
    reading([&] { o.setActive(data.value("active", true)); });
    return o;
}

// Adds one component by its type name. What depends on other objects (groups, links, actions,
// behaviour fields) is queued with the object and its path, to be settled once the tree is
// complete.
void SceneBuilder::addComponent(GameObject& o, const json& c, const std::string& where) {
    // Read outside the try, so a component that is not an object, or whose type is not text,
    // throws to the caller, which reports it under the object's path.
    const std::string type = c.value("type", "");
    try {
        if (type == "Image") {
            readImage(o.add<platform::Image>(), c, where);
        } else if (type == "Text") {
            readText(o.add<platform::Text>(), c, where);
        } else if (type == "Button") {
            auto& b = o.add<platform::Button>();
            const std::string back = c.value("back", "");
            if (back == "close")
                b.back = platform::Button::Back::Closes;
            else if (back == "settings")
                b.back = platform::Button::Back::OpensSettings;
            else if (!back.empty())
                problem(where + ": unknown back key use '" + back + "' (close or settings)");
            actions_.push_back({&o, c.value("actions", std::vector<std::string>{}), ActionsOf::Button, where});
        } else if (type == "Toggle") {
            o.add<platform::Toggle>().isOn = c.value("isOn", false);
            if (c.contains("group")) toggleGroups_.push_back({&o, c["group"].get<std::string>()});
            if (c.contains("graphic")) links_.push_back({&o, c["graphic"].get<std::string>(), "graphic", where});
            // Queued even when the list is empty. A toggle may queue two lists: these run on a
            // change of value, the onActions below when it is turned on.
            actions_.push_back({&o, c.value("actions", std::vector<std::string>{}), ActionsOf::ToggleChange, where});
            if (c.contains("onActions"))
                actions_.push_back({&o, c["onActions"].get<std::vector<std::string>>(), ActionsOf::ToggleOn, where});
        } else if (type == "ToggleGroup") {
            o.add<platform::ToggleGroup>();
        } else if (type == "Canvas") {
            o.add<platform::Canvas>();
        } else if (type == "ScrollView") {
            auto& s = o.add<platform::ScrollView>();
            s.horizontalPosition = c.value("horizontalPosition", 0.f);
            s.verticalPosition = c.value("verticalPosition", 1.f);
            s.horizontal = c.value("horizontal", true);
            s.vertical = c.value("vertical", false);
            if (c.contains("content")) links_.push_back({&o, c["content"].get<std::string>(), "content", where});
        } else if (type == "RectTransform") {
            auto& r = o.add<platform::RectTransform>();
            r.anchoredPosition = vec(member(c, "anchoredPosition"), {});
            // A missing size or anchor keeps the component's own default, since that is what vec
            // is given to fall back on.
            r.sizeDelta = vec(member(c, "size"), r.sizeDelta);
            r.anchorMin = vec(member(c, "anchorMin"), r.anchorMin);
            r.anchorMax = vec(member(c, "anchorMax"), r.anchorMax);
            r.pivot = vec(member(c, "pivot"), r.pivot);
            r.touchTarget = c.value("touchTarget", 0.f);
        } else if (type == "SpriteRenderer") {
            auto& r = o.add<platform::SpriteRenderer>();
            r.sprite = c.value("sprite", "");
            r.maskRadius = c.value("maskRadius", 0.f);
            r.maskCentre = vec(c.value("maskCentre", json()), {});
        } else if (type == "MeshRenderer") {
            o.add<platform::MeshRenderer>().mainTexture = c.value("texture", "");
        } else if (type == "TrailRenderer") {
            o.add<platform::TrailRenderer>();
        } else if (type == "BoxCollider2D") {
            auto& b = o.add<platform::Collider2D>();
            b.size = vec(member(c, "size"), b.size);
            b.offset = vec(member(c, "offset"), {});
        } else if (type == "CircleCollider2D") {
            auto& b = o.add<platform::Collider2D>();
            b.shape = platform::Collider2D::Shape::Circle;
            b.radius = c.value("radius", 0.5f);
            b.offset = vec(member(c, "offset"), {});
        } else if (type == "Camera") {
            o.add<platform::Camera>().orthographicSize = c.value("orthographicSize", 5.f);
        } else if (type == "AudioSource") {
            auto& a = o.add<platform::AudioSource>();
            a.clip = c.value("clip", "");
            a.loop = c.value("loop", false);
            a.volume = c.value("volume", 1.f);
            a.length = c.value("length", 1.f);
        } else if (type == "Animator") {
            auto& animator = o.add<platform::Animator>();
            const json clips = c.value("clips", json::object());
            for (const auto& [name, clip] : clips.items()) {
                platform::AnimationClip& a = animator.clips[name];
                a.length = clip.value("length", 0.5f);
                // The pair is the scale at the start and at the end of the clip. The default [1,
                // 1] leaves the size unchanged, and any other count of numbers is reported.
                const auto scale = clip.value("scale", std::vector<float>{1, 1});
                if (scale.size() != 2) problem(where + ": animation '" + name + "' needs a scale [from, to]");
                else a.scaleFrom = scale[0], a.scaleTo = scale[1];
            }
        } else if (type == "ParticleBurst") {
            o.add<platform::ParticleBurst>().rate = c.value("rate", 0.f);
        } else if (const BehaviourType* bt = findBehaviourType(type)) {
            // Attaching hands ownership to the object, so the raw pointer is taken first and kept
            // for applyFields. The field table is kept as a pointer into the data, or null when
            // the component has none.
            auto b = bt->create();
            platform::Behaviour* raw = b.get();
            o.attach(std::move(b));
            const json* fields = c.contains("fields") ? &c["fields"] : nullptr;
            behaviours_.push_back({raw, fields, where + " " + type});
        } else {
            problem(where + ": unknown component type '" + type + "'");
        }
    } catch (const json::exception& e) {
        problem(std::string(source_) + ": " + where + " " + type + ": " + e.what());
    }
}

// Builds one object per picture under "pictures", with its mesh, four edge markers and sets of
// things to find. With "sets" of [[[1, 2, 0.5], [3, 4, 0.5]]], the first picture becomes images[0]
// holding set0 with solution0 and solution1, and its totals are [2]. Field tables for the
// behaviours are written here in the same form the scene file uses, so applyFields treats both
// alike.
void SceneBuilder::buildPictures(const json& picturesData) {
    const json& list = member(picturesData, "pictures");
    if (!list.is_array() || list.empty()) {
        problem("pictures: no pictures");
        return;
    }
    // Without the mark, every picture is part of the scene.
    const int firstOnDemand = picturesData.value("firstOnDemand", int(list.size()));
    GameObject* root = engine_.scene.find("pictures");
    if (!root) root = &engine_.scene.create("pictures");
    json zooms = json::array(), objectSprites = json::array(), fullPictures = json::array();
    // Pending entries point at elements of this container until applyFields has run, so it must
    // keep its elements in place while it grows.
    auto& tables = tables_;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& p = list[i];
        const std::string where = "pictures[" + std::to_string(i) + "]";
        try {
            const float w = p.value("width", 0.f), h = p.value("height", 0.f);
            if (w <= 0 || h <= 0) problem(where + ": needs a positive width and height");
            const std::string full = "images/image" + std::to_string(i + 1);
            const bool onDemand = int(i) >= firstOnDemand;
            if (onDemand) onDemand_.push_back(full);
            // Half the height is the default zoom: a picture 20 high gets 10.
            zooms.push_back(p.value("zoom", h / 2));
            objectSprites.push_back("objects/" + p.value("object", std::string("object")));
            // An on-demand picture keeps an empty slot, so that positions in the list still match
            // picture numbers.
            fullPictures.push_back(onDemand ? "" : full);

            GameObject& picture = engine_.scene.create("images[" + std::to_string(i) + "]", root);
            // A picture is drawn, edged and searched around its centre, which need not be the origin.
            const json& centre = p.value("centre", json::array({0, 0}));
            if (!centre.is_array() || centre.size() != 2 || !centre[0].is_number() || !centre[1].is_number())
                problem(where + ": centre expects [x, y]");
            else
                picture.localPosition = {centre[0].get<float>(), centre[1].get<float>(), 0};
            auto& mesh = picture.add<platform::MeshRenderer>();
            mesh.mainTexture = onDemand ? "" : full;
            mesh.picture = int(i);
            const char* edgeNames[] = {"edgeLeft", "edgeRight", "edgeTop", "edgeBottom"};
            // Edges are placed relative to the picture's centre: a picture of 16 by 10 has them at
            // x -8 and 8 and at y 5 and -5.
            const Vec3 edgeAt[] = {{-w / 2, 0, 0}, {w / 2, 0, 0}, {0, h / 2, 0}, {0, -h / 2, 0}};
            json edges = json::array(), sets = json::array(), totals = json::array();
            for (int e = 0; e < 4; ++e) {
                engine_.scene.create(edgeNames[e], &picture).localPosition = edgeAt[e];
                // The leading "./" makes the reference relative to the object that carries the
                // behaviour, so each picture finds its own edges although the names repeat from
                // picture to picture.
                edges.push_back(std::string("./") + edgeNames[e]);
            }
            const json& objectSets = member(p, "sets");
            if (objectSets.empty()) problem(where + ": no object sets");
            for (size_t s = 0; s < objectSets.size(); ++s) {
                GameObject& set = engine_.scene.create("set" + std::to_string(s), &picture);
                sets.push_back("./set" + std::to_string(s));
                // Counts the entries of the set as listed. A malformed entry is counted too, but
                // it also adds a problem, so such a total never reaches a running game.
                totals.push_back(objectSets[s].size());
                for (size_t k = 0; k < objectSets[s].size(); ++k) {
                    const json& at = objectSets[s][k];
                    if (!at.is_array() || at.size() < 3 || at.size() > 4 ||
                        (at.size() == 4 && !at[3].is_array())) {
                        problem(where + ".sets[" + std::to_string(s) + "][" + std::to_string(k) +
                                "]: expects [x, y, radius] or [x, y, radius, [actions on a press]]");
                        // Skips just this entry; the others of the set are still checked.
                        continue;
                    }
                    GameObject& solution = engine_.scene.create("solution" + std::to_string(k), &set);
                    solution.tag = "Solution";
                    solution.localPosition = {at[0].get<float>(), at[1].get<float>(), 0};
                    auto& collider = solution.add<platform::Collider2D>();
                    collider.shape = platform::Collider2D::Shape::Circle;
                    // The third number is the radius of the circle that can be pressed: [3, 4,
                    // 0.5] is a circle of radius 0.5 around (3, 4) within the set.
                    collider.radius = at[2].get<float>();
                    if (at.size() == 4) {
                        // An object that answers a press of its own, before it is found.
                        solution.add<platform::Button>();
                        // The lookups of TouchButton, TapSolution and ImageSetup in this method
                        // are not checked for null, so those names must stay in the catalogue.
                        solution.attach(findBehaviourType("TouchButton")->create());
                        actions_.push_back({&solution, at[3].get<std::vector<std::string>>(), ActionsOf::Button,
                                            where + "/" + solution.name});
                    }
                    GameObject& tick = engine_.scene.create("tick", &solution);
                    tick.add<platform::SpriteRenderer>().sprite = "ui/tick";
                    // The tick starts hidden. TapSolution gets a reference to it through the table
                    // below.
                    tick.setActive(false);
                    const BehaviourType* tap = findBehaviourType("TapSolution");
                    auto b = tap->create();
                    platform::Behaviour* raw = b.get();
                    solution.attach(std::move(b));
                    tables.push_back(json{{"tick", "./tick"}});
                    behaviours_.push_back({raw, &tables.back(), where + "/" + solution.name + " TapSolution"});
                }
                // Sets start switched off, as does the picture itself further down; both are
                // switched off after their children are in place.
                set.setActive(false);
            }
            // Attached after the edges and sets it refers to have been made; its table lists them
            // by relative path, with the totals in the same order as the sets.
            const BehaviourType* setup = findBehaviourType("ImageSetup");
            auto b = setup->create();
            platform::Behaviour* raw = b.get();
            picture.attach(std::move(b));
            tables.push_back(json{{"edges", edges}, {"problems", sets}, {"totalsToFind", totals}});
            behaviours_.push_back({raw, &tables.back(), where + " ImageSetup"});
            // Further components of the picture, such as the watchers of its tutorials; copied so that
            // their field tables outlive this list.
            for (const auto& c : p.value("components", json::array())) {
                // The copy must be stored before addComponent runs, because that keeps a pointer
                // to the "fields" inside it.
                tables.push_back(c);
                addComponent(picture, tables.back(), where);
            }
            picture.setActive(false);
        } catch (const json::exception& e) {
            // One broken picture is reported and the loop goes on with the next.
            problem(std::string(source_) + ": " + where + ": " + e.what());
        }
    }
    // Keyed by the game's field names and merged into its table by applyFields. In a file without
    // errors, entry i of each list belongs to picture i.
    pictureFields_ = {
        {"maxImageZoom", zooms}, {"imagesToFind", objectSprites}, {"sourceImages", fullPictures},
        {"firstOnDemandImage", firstOnDemand}};
}

// Fills the fields of each noted behaviour: given values first, then the references the data
// leaves out. Every behaviour must exist by now, since references look for objects and components
// across the scene.
void SceneBuilder::applyFields() {
    auto& tables = tables_;
    References::UniqueCache uniques;
    for (auto& pending : behaviours_) {
        Fields f;
        // Not checked for null, because the noted behaviours were themselves created from the
        // catalogue.
        const BehaviourType* type = typeOf(*pending.behaviour);
        type->describe(*pending.behaviour, f);
        const json* given = pending.fields;
        if (dynamic_cast<GAME*>(pending.behaviour)) {
            // Values the pictures file implies, unless the scene gives its own.
            tables.push_back(given ? *given : json::object());
            for (auto& [k, v] : pictureFields_.items())
                if (!tables.back().contains(k)) tables.back()[k] = v;
            given = &tables.back();
        }
        References refs(engine_.scene, pending.behaviour->gameObject());
        // One cache serves the whole pass, so searches that several behaviours share need not be
        // repeated.
        refs.shareCache(uniques);
        if (given) {
            for (auto& [key, value] : given->items()) {
                const Fields::Field* field = f.find(key);
                // An unknown key is reported, so that a misspelt field does not pass unnoticed as
                // a default.
                if (!field) {
                    problem(pending.where + ": no field '" + key + "'");
                    continue;
                }
                const std::string error = field->reference ? field->wire(refs, &value) : field->set(value);
                if (!error.empty()) problem(pending.where + "." + key + ": " + error);
            }
        }
        for (const auto& field : f.all()) {
            // A reference with no value in the data is still wired, with a null value, and wire
            // decides whether leaving it out is an error. Plain fields that are left out keep the
            // value set by their class.
            if (!field.reference || (given && given->contains(field.name))) continue;
            const std::string error = field.wire(refs, nullptr);
            if (!error.empty()) problem(pending.where + "." + field.name + ": " + error);
        }
    }
}

// Binds the queued action texts to calls and hands each list to its button or toggle. It comes
// after the objects and behaviours exist, because binding looks up its targets now, not when the
// button is pressed.
void SceneBuilder::wireActions() {
    // Shared by the whole pass, which adds no components, so the remembered targets stay right.
    SceneInstances known;
    for (auto& pending : actions_) {
        std::vector<std::function<void()>> bound;
        for (const auto& action : pending.actions) {
            std::string error;
            auto f = bindAction(engine_.scene, pending.object, action, error, &known);
            // A failed action is left out of the list, and its empty function with it; the problem
            // noted here makes the build throw later.
            if (!error.empty())
                problem(pending.where + ": action '" + action + "': " + error);
            else
                bound.push_back(std::move(f));
        }
        if (pending.of == ActionsOf::ToggleChange)
            pending.object->get<platform::Toggle>()->onValueChanged = std::move(bound);
        else if (pending.of == ActionsOf::ToggleOn)
            pending.object->get<platform::Toggle>()->onTurnedOn = std::move(bound);
        else {
            auto* button = pending.object->get<platform::Button>();
            // The texts are kept beside the bound calls, because a bound function can no longer
            // tell which action it came from.
            button->actionNames = pending.actions;
            button->actions = std::move(bound);
        }
    }
}

}  // namespace scene
