// Every field name the built scene data gives a behaviour is one that behaviour registers, and every
// key a save writes is read back into a registered field: a member dropped from a class's field list,
// or a name spelled otherwise than its member, is caught here.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <variant>

#include "progress/SavedGameKeys.h"
#include "scene/Catalog.h"
#include "reflect/Fields.h"
#include "scene/SceneBuilder.h"
#include "services/AdsController.h"
#include "support/PlayFixture.h"

namespace {

using nlohmann::json;

json readBuilt(const std::string& file) { return scene::readJsonFile(std::string(QUILLORY_DATA_DIR) + "/" + file); }

// Calls `each(where, component)` for every component table of an object and of its children.
void forEachComponent(const json& object, const std::string& where,
                      const std::function<void(const std::string&, const json&)>& each) {
    const std::string here = where + "/" + object.value("name", "?");
    for (const auto& c : object.value("components", json::array())) each(here, c);
    for (const auto& child : object.value("children", json::array())) forEachComponent(child, here, each);
}

// The names a behaviour type registers, from a fresh instance.
std::set<std::string> registeredNames(const scene::BehaviourType& type) {
    auto behaviour = type.create();
    scene::Fields f;
    type.describe(*behaviour, f);
    std::set<std::string> names;
    for (const auto& field : f.all()) names.insert(field.name);
    return names;
}

TEST(FieldNames, EveryFieldTheSceneDataGivesIsRegisteredByItsBehaviour) {
    std::vector<std::string> unknown;
    size_t given = 0;
    auto check = [&](const std::string& where, const json& component, const json& fields) {
        const scene::BehaviourType* type = scene::findBehaviourType(component.value("type", ""));
        if (!type) return;  // an engine component, whose keys the builder reads itself
        const auto names = registeredNames(*type);
        for (const auto& [key, value] : fields.items()) {
            ++given;
            if (!names.count(key)) unknown.push_back(where + " " + type->name + "." + key);
        }
    };
    const json sceneData = readBuilt("scene.json");
    for (const auto& object : sceneData["objects"])
        forEachComponent(object, "", [&](const std::string& where, const json& c) {
            if (c.contains("fields")) check(where, c, c["fields"]);
        });
    // The components a picture adds to itself, such as the watchers of its tutorials.
    const json pictures = readBuilt("pictures.json")["pictures"];
    for (size_t i = 0; i < pictures.size(); ++i)
        for (const auto& c : pictures[i].value("components", json::array()))
            if (c.contains("fields")) check("pictures[" + std::to_string(i) + "]", c, c["fields"]);
    ASSERT_GT(given, 0u) << "the scene data was not read";
    EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
}

TEST(FieldNames, AWrittenListRegistersEachMemberUnderItsOwnNameInOrder) {
    struct Sample {
        int coins = 3;
        float speed = 1.5f;
        std::vector<int> done{1, 0};
        void describe(scene::Fields& f) { QUILLORY_FIELDS(f, coins, speed, done); }
    } sample;
    scene::Fields f;
    sample.describe(f);
    ASSERT_EQ(f.all().size(), 3u);
    const std::pair<const char*, json> cases[] = {{"coins", 3}, {"speed", 1.5}, {"done", {1, 0}}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(f.all()[i].name, cases[i].first);
        ASSERT_NE(f.find(cases[i].first), nullptr);
        EXPECT_EQ(f.find(cases[i].first)->get(), cases[i].second);
    }
    ASSERT_EQ(f.find("speed")->set(2.5), "");
    EXPECT_EQ(sample.speed, 2.5f);
}

class SavedKeys : public PlayFixture {
protected:
    // Every registered field of the game and of its advert controller, by "Class.name".
    std::map<std::string, json> registeredValues() {
        std::map<std::string, json> values;
        auto read = [&](platform::Component& c, const char* owner) {
            scene::Fields f;
            scene::typeOf(c)->describe(c, f);
            for (const auto& field : f.all()) values[std::string(owner) + "." + field.name] = field.get();
        };
        read(game(), "GAME");
        read(*game().ads, "AdsController");
        return values;
    }
    // The keys and values of the save file as the last save wrote it.
    Zenthrop::PrefsTable savedTable() {
        Zenthrop::PrefsTable table;
        app.prefs().saveGameOnDevice();
        app.prefs().loadGameFromDevice([&](const Zenthrop::PrefsTable& t) {
            table = t;
            return std::string();
        });
        return table;
    }
};

// Another value of the same kind, stored under the key.
void storeOther(Zenthrop::PlayerPrefs& prefs, const std::string& key, const Zenthrop::PrefValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) prefs.SetBool(key, !v);
            else if constexpr (std::is_same_v<T, int32_t>) prefs.SetInt(key, v + 7);
            else if constexpr (std::is_same_v<T, int64_t>) prefs.SetLong(key, v + 7);
            else if constexpr (std::is_same_v<T, float>) prefs.SetFloat(key, v + 7);
            else prefs.SetString(key, v + "x");
        },
        value);
}

void storeSame(Zenthrop::PlayerPrefs& prefs, const std::string& key, const Zenthrop::PrefValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) prefs.SetBool(key, v);
            else if constexpr (std::is_same_v<T, int32_t>) prefs.SetInt(key, v);
            else if constexpr (std::is_same_v<T, int64_t>) prefs.SetLong(key, v);
            else if constexpr (std::is_same_v<T, float>) prefs.SetFloat(key, v);
            else prefs.SetString(key, v);
        },
        value);
}

TEST_F(SavedKeys, EveryKeyASaveWritesIsReadBackIntoARegisteredField) {
    playPicture(0);
    // Only what the save's field table writes: the store also keeps flags of its own.
    app.prefs().DeleteAll();
    saved_game::putFields(game(), app.prefs());
    const Zenthrop::PrefsTable table = savedTable();
    ASSERT_TRUE(table.count("SG")) << "nothing was saved";
    std::vector<std::string> unresolved;
    for (const auto& [key, value] : table) {
        // The save's marker, and the pictures' coin locks, which a save writes open and a load never
        // reads: no field stands behind them.
        if (key == "SG" || key.rfind("ul", 0) == 0) continue;
        saved_game::takeFields(game(), app.prefs());
        const auto before = registeredValues();
        storeOther(app.prefs(), key, value);
        saved_game::takeFields(game(), app.prefs());
        if (registeredValues() == before) unresolved.push_back(key);
        storeSame(app.prefs(), key, value);
    }
    EXPECT_GT(table.size(), 20u);
    EXPECT_TRUE(unresolved.empty()) << ::testing::PrintToString(unresolved);
}

}  // namespace
