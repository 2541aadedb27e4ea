#pragma once

#include <string>

#include "prefs/PrefValue.h"

class GAME;
namespace Zenthrop {
class PlayerPrefs;
}

// The keys through which the game's own fields reach the save file. One table serves both
// directions, so a field is always read back from the key it was written under.
namespace saved_game {

// Written by every save; a file without it holds no saved game.
constexpr int kSaveMarker = 256791;

// Whether the table holds any key that only a save writes (the game's fields and indexed keys).
bool holdsProgress(const Zenthrop::PrefsTable& table);

// Why a loaded table is no save the game can take: its marker is there but is not the game's (another
// kind or value, which only an edit makes), or it is missing from a table that holds a save's keys.
// Empty for a save, and for a file of only the keys other writers of the store leave before the
// first save.
std::string markerProblem(const Zenthrop::PrefsTable& table);

// Puts every saved field into the store. A key whose stored value is already the field's is left
// alone, so that a save with nothing changed since the load rewrites no file.
void putFields(const GAME& game, Zenthrop::PlayerPrefs& prefs);

// Takes every saved field from the store, as stored: an absent key gives 0 or false, an absent or
// negative section lock keeps the lock the field had. Coin locks of pictures are cleared, never read.
void takeFields(GAME& game, const Zenthrop::PlayerPrefs& prefs);

}  // namespace saved_game
