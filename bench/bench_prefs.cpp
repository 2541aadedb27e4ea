/*
 * Measures PlayerPrefs writing its table to real files in a temporary folder and reading it back.
 * Both benchmarks start from the same filled table. The save case changes one key before each
 * save, while the load case saves once through one object, then repeatedly clears and reloads a
 * second one over the same files.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Culture.h"
#include "platform/DiskFiles.h"
#include "platform/Log.h"
#include "prefs/PlayerPrefs.h"

// Budgets: a save of the full key table, durable write included, under 0.5 ms median; its load under
// 2 ms. Run with the repetitions below and read the medians.

namespace {

class SilentLog : public platform::Log {
public:
    void write(platform::LogLevel, std::string_view) override {}
};

// A table shaped like the game's, about 400 keys: per-picture and per-section indexed values, times and
// a few settings.
void fillLikeTheGame(Zenthrop::PlayerPrefs& prefs) {
    // Five keys for each of 66 indexes give 330; the groups below add 30, 20, 10 and 5, so 395 in
    // all.
    for (int i = 0; i < 66; ++i) {
        prefs.SetInt("dn" + std::to_string(i), i % 2);
        prefs.SetInt("found" + std::to_string(i), i % 9);
        prefs.SetInt("order" + std::to_string(i), 65 - i);
        // Runs from -400 at index 0 to about 469 at index 65, so the floats cover both signs and
        // have fractions.
        prefs.SetFloat("solvx" + std::to_string(i), float(i) * 13.37f - 400.0f);
        prefs.SetFloat("solvy" + std::to_string(i), float(i) * -7.25f + 210.5f);
    }
    for (int i = 0; i < 10; ++i) {
        prefs.SetInt("sul" + std::to_string(i), i % 3);
        prefs.SetInt("ul" + std::to_string(i), 1);
        prefs.SetBool("cpl" + std::to_string(i), i % 2 == 0);
    }
    // These values do not fit in 32 bits, hence SetLong.
    for (int i = 0; i < 20; ++i) prefs.SetLong("time" + std::to_string(i), 638'500'000'000 + i * 3600);
    for (int i = 0; i < 10; ++i) prefs.SetString("skin" + std::to_string(i), "theme_" + std::to_string(i) + ";dark");
    prefs.SetInt("SG", 256791);
    prefs.SetInt("ta", 7);
    prefs.SetLong("dt", 638'512'345'678);
    prefs.SetBool("sound", true);
    prefs.SetString("currentSkin", "classic");
}

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
        path = mkdtemp(pattern.data());
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

void BM_PrefsSaveFullTable(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the objects that use the folder.
    DataFolder folder;
    platform::DiskFiles files(folder.path);
    platform::Culture culture;
    SilentLog log;
    Zenthrop::PlayerPrefs prefs(files, culture, log);
    fillLikeTheGame(prefs);
    int coins = 0;
    for (auto _ : state) {
        // A new value each time, so every save follows a real change.
        prefs.SetInt("SG", ++coins);
        if (!prefs.saveGameOnDevice()) state.SkipWithError("save failed");
    }
}

void BM_PrefsLoadFullTable(benchmark::State& state) {
    DataFolder folder;
    platform::DiskFiles files(folder.path);
    platform::Culture culture;
    SilentLog log;
    {
        Zenthrop::PlayerPrefs writer(files, culture, log);
        fillLikeTheGame(writer);
        writer.saveGameOnDevice();
    }
    Zenthrop::PlayerPrefs prefs(files, culture, log);
    for (auto _ : state) {
        // Empties the table so the values read back come from the load; this clearing is part of
        // the measured time.
        prefs.DeleteAll();
        if (!prefs.loadGameFromDevice()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(prefs.GetInt("SG"));
    }
}

}  // namespace

BENCHMARK(BM_PrefsSaveFullTable)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefsLoadFullTable)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
