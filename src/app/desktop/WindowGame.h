#pragma once
#include <string>

#include "backends/sdl/PointerEvents.h"
#include "backends/sdl/Shell.h"
#include "app/desktop/WindowPresentation.h"
#include "runtime/HeadlessGame.h"
#include "runtime/ScriptDriver.h"

// The scripted game in the real window: the same clocks and recording services as the headless
// game, but every frame is drawn, and the script's pointer becomes mouse and finger events in the
// window's queue, felt through the same path as a person's.
class WindowGame : public runtime::HeadlessGame, public runtime::WindowCommands {
public:
    WindowGame(Options options, std::string contentDir);

    void down(float x, float y) override;
    void move(float x, float y) override;
    void up() override;
    void pinch(float x, float y, float from, float to) override;

    void shot(const std::string& file) override;
    void wheel(float x, float y, float steps) override;
    void key(const std::string& name) override;

protected:
    void step(float dt) override;

private:
    sdl::PointerEvents events();

    sdl::Shell shell_;
    WindowPresentation presentation_;
    platform::Vec3 pointer_;
};
