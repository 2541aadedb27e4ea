#include <benchmark/benchmark.h>

#include "core/Companions.h"
#include "core/GAME.h"
#include "runtime/HeadlessGame.h"

// Budgets: saveGame of the whole key table, durable write included, under 0.5 ms median; loadGame
// under 2 ms. Read the medians of the repetitions.

namespace {

// A player well into the game: most pictures done, sections opened, every counter in use.
void playedFar(GAME& g) {
    for (size_t i = 0; i < g.done.size(); ++i) g.done[i] = i % 3 != 2;
    for (size_t i = 0; i < g.sectionsLocked.size(); ++i) g.sectionsLocked[i] = int(i % 2);
    for (size_t i = 0; i < g.sectionsReady.size(); ++i) g.sectionsReady[i] = 1;
    g.coins = 1234;
    g.totalHints = 17;
    g.orderedImage = 40;
    g.startGameTime = 638'700'000'000;
    g.ppread = true;
}

void BM_SaveGame(benchmark::State& state) {
    runtime::HeadlessGame app;
    app.start();
    GAME& g = app.game();
    playedFar(g);
    g.saveGame();
    for (auto _ : state) {
        // A change each time, as every real save follows one.
        g.coins ^= 1;
        g.saveGame();
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadGame(benchmark::State& state) {
    runtime::HeadlessGame app;
    app.start();
    playedFar(app.game());
    app.game().saveGame();
    for (auto _ : state) app.game().loadGame();
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
