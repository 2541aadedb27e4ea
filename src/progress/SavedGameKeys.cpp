#include "progress/SavedGameKeys.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/GAME.h"
#include "prefs/PlayerPrefs.h"
#include "services/AdsController.h"

namespace saved_game {
namespace {

// A saved field: one of GAME's own, or the advert counter that AdsController keeps.
using Field = std::variant<bool GAME::*, int GAME::*, int64_t GAME::*, int AdsController::*>;

struct SavedField {
    const char* key;
    Field field;
};

// In the order a save sets them; the indexed keys follow.
const std::array kFields{
    SavedField{"PP", &GAME::ppread},
    SavedField{"haptics", &GAME::vibrationOn},
    SavedField{"sound", &GAME::soundOn},
    SavedField{"share", &GAME::share},
    SavedField{"dt", &GAME::coins},
    SavedField{"dth", &GAME::totalHints},
    SavedField{"cpl", &GAME::currentPlayingLevel},
    SavedField{"ta", &GAME::totalAttempts},
    SavedField{"att", &GAME::attempts},
    SavedField{"ttf", &GAME::totalToFind},
    SavedField{"found", &GAME::found},
    SavedField{"time", &GAME::startGameTime},
    SavedField{"order", &GAME::orderedImage},
    SavedField{"ooac", &GAME::outOfAttemptsCost},
    SavedField{"tic", &GAME::totalImagesCompleted},
    SavedField{"oohv", &GAME::outOfHintsVideoCount},
    SavedField{"rate", &GAME::rateUsShown},
    SavedField{"ratec", &GAME::rateUsLevelCount},
    SavedField{"adcnt", &AdsController::adCount},
    SavedField{"rucount", &GAME::showRateUsCount},
};

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string indexed(const char* prefix, size_t index) { return prefix + std::to_string(index); }

// The indexed keys a save writes: picture coin locks, completion slots, section locks and readiness.
constexpr const char* kIndexedPrefixes[] = {"ul", "dn", "sul", "ser"};

// Whether the key is the prefix followed by an index in decimal, as a save writes it.
bool isIndexed(const std::string& key, std::string_view prefix) {
    if (key.size() <= prefix.size() || !key.starts_with(prefix)) return false;
    return std::all_of(key.begin() + std::ptrdiff_t(prefix.size()), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Kind and value both count: a key of another kind (an edited or older file) is replaced, or every
// later load would read it as 0 with a type error.
bool holds(const Zenthrop::PlayerPrefs& prefs, const std::string& key, const Zenthrop::PrefValue& value) {
    return prefs.Peek(key) == value;
}
void put(Zenthrop::PlayerPrefs& prefs, const std::string& key, bool value) {
    if (!holds(prefs, key, value)) prefs.SetBool(key, value);
}
void put(Zenthrop::PlayerPrefs& prefs, const std::string& key, int32_t value) {
    if (!holds(prefs, key, value)) prefs.SetInt(key, value);
}
void put(Zenthrop::PlayerPrefs& prefs, const std::string& key, int64_t value) {
    if (!holds(prefs, key, value)) prefs.SetLong(key, value);
}

}  // namespace

bool holdsProgress(const Zenthrop::PrefsTable& table) {
    for (const SavedField& saved : kFields)
        if (table.contains(saved.key)) return true;
    for (const auto& [key, value] : table)
        for (const char* prefix : kIndexedPrefixes)
            if (isIndexed(key, prefix)) return true;
    return false;
}

std::string markerProblem(const Zenthrop::PrefsTable& table) {
    const auto marker = table.find("SG");
    if (marker == table.end())
        return holdsProgress(table) ? "it holds a saved game's keys but no save marker SG" : std::string();
    const int32_t* value = std::get_if<int32_t>(&marker->second);
    if (!value) return "its save marker SG holds " + std::string(Zenthrop::typeTag(marker->second)) + ", not System.Int32";
    if (*value != kSaveMarker) return "its save marker SG is " + std::to_string(*value) + ", not " + std::to_string(kSaveMarker);
    return {};
}

void putFields(const GAME& game, Zenthrop::PlayerPrefs& prefs) {
    put(prefs, "SG", kSaveMarker);
    for (const SavedField& saved : kFields) {
        std::visit(Overloaded{
                       [&](int AdsController::*counter) { put(prefs, saved.key, game.ads->*counter); },
                       [&](auto GAME::*member) { put(prefs, saved.key, game.*member); },
                   },
                   saved.field);
    }
    // Picture coin locks are written as open: they never outlive a run.
    for (size_t i = 0; i < game.unlocked.size(); ++i) put(prefs, indexed("ul", i), 0);
    // Every completion slot, the last pack's final picture (slot 64) included.
    for (size_t i = 0; i < game.done.size(); ++i) put(prefs, indexed("dn", i), game.done[i]);
    for (size_t i = 0; i < game.sectionsLocked.size(); ++i) put(prefs, indexed("sul", i), game.sectionsLocked[i]);
    for (size_t i = 0; i < game.sectionsReady.size(); ++i) put(prefs, indexed("ser", i), game.sectionsReady[i]);
}

void takeFields(GAME& game, const Zenthrop::PlayerPrefs& prefs) {
    for (const SavedField& saved : kFields) {
        std::visit(Overloaded{
                       [&](bool GAME::*member) { game.*member = prefs.GetBool(saved.key); },
                       [&](int GAME::*member) { game.*member = prefs.GetInt(saved.key); },
                       [&](int64_t GAME::*member) { game.*member = prefs.GetLong(saved.key); },
                       [&](int AdsController::*counter) { game.ads->*counter = prefs.GetInt(saved.key); },
                   },
                   saved.field);
    }
    // The theme is kept by setTheme under its own key, not by a save.
    game.themeNum = prefs.GetInt("currentSkin");
    std::fill(game.unlocked.begin(), game.unlocked.end(), 0);
    for (size_t i = 0; i < game.done.size(); ++i) game.done[i] = prefs.GetInt(indexed("dn", i));
    // A section without a stored lock keeps the one the scene gave it.
    for (size_t i = 0; i < game.sectionsLocked.size(); ++i)
        if (const int lock = prefs.GetIntExists(indexed("sul", i)); lock >= 0) game.sectionsLocked[i] = lock;
    for (size_t i = 0; i < game.sectionsReady.size(); ++i) game.sectionsReady[i] = prefs.GetInt(indexed("ser", i));
}

}  // namespace saved_game
