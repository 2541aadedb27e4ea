#pragma once

class GAME;
namespace platform {
class Log;
}

namespace saved_game {

// The most coins or hints a loaded save keeps: far beyond what play earns, far below where sums of
// rewards meet the int limit.
constexpr int kCountCeiling = 1'000'000'000;

// Brings the fields just loaded back to what they can mean, each change logged as a warning naming
// its key: coins and hints 0 to the ceiling, tries 0 to the capacity, the picture, play position,
// theme and found count within their tables, and a refill clock not after the current time. Every
// other field stays as stored.
void keepInRange(GAME& game, platform::Log& log);

}  // namespace saved_game
