#include "progress/SavedRanges.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace saved_game {
namespace {

// A table's length as an int; the highest index is one less (-1 for an empty table).
int lengthOf(size_t size) { return int(std::min<size_t>(size, size_t(std::numeric_limits<int>::max()))); }

template <class T>
void clampField(platform::Log& log, const char* key, T& value, T lowest, T highest) {
    const T kept = std::clamp(value, lowest, std::max(lowest, highest));
    if (kept == value) return;
    log.warning("Saved game: " + std::string(key) + " of " + std::to_string(value) + " is out of range, taken as " +
                std::to_string(kept));
    value = kept;
}

}  // namespace

void keepInRange(GAME& g, platform::Log& log) {
    clampField(log, "dt", g.coins, 0, kCountCeiling);
    clampField(log, "dth", g.totalHints, 0, kCountCeiling);
    clampField(log, "ta", g.totalAttempts, 0, GAME::kTryCapacity);
    // A level in progress is a picture index + 1, 0 for none.
    clampField(log, "cpl", g.currentPlayingLevel, 0, lengthOf(g.images.size()));
    clampField(log, "order", g.orderedImage, 0, lengthOf(g.imageOrder.size()) - 1);
    const size_t themes = std::min({g.pencilTypesUI.size(), g.pencilTypesGameWhole.size(), g.pencilTypesGame.size(),
                                    g.magTypes.size()});
    clampField(log, "currentSkin", g.themeNum, 0, lengthOf(themes) - 1);
    clampField(log, "ttf", g.totalToFind, 0, lengthOf(g.findList.size()));
    clampField(log, "found", g.found, 0, g.totalToFind);
    // The clock was set back past the refill's start, or the save came from a clock far ahead.
    clampField(log, "time", g.startGameTime, std::numeric_limits<int64_t>::min(), g.engine().services.clock.seconds());
}

}  // namespace saved_game
