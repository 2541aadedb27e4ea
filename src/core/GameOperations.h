#pragma once
// GAME's operations for scene buttons and the driver, registered by subsystem so that each
// subsystem lists its own beside its code.
#include <functional>
#include <string>

#include "reflect/Operations.h"

class GAME;

// Registers one GAME operation: op("gotoImage", &GAME::gotoImage) for one without arguments,
// op("playImage", [](GAME& g, const scene::Args& a) { g.playImage(a.integer(0)); }) for one with.
struct GameOps {
    scene::Operations& ops;
    void operator()(const std::string& name, void (GAME::*method)()) const { ops.add<GAME>("GAME", name, method); }
    void operator()(const std::string& name, std::function<void(GAME&, const scene::Args&)> call) const {
        ops.add<GAME>("GAME", name, std::move(call));
    }
};

void registerCoreOperations(scene::Operations& ops);
void registerAidsOperations(scene::Operations& ops);
void registerProgressOperations(scene::Operations& ops);
void registerTutorialOperations(scene::Operations& ops);
void registerUiOperations(scene::Operations& ops);
void registerServicesOperations(scene::Operations& ops);
