#pragma once
#include "engine/Audio.h"
#include "platform/Dispatcher.h"
#include "engine/Input.h"
#include "engine/PictureRequest.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/FrameLayout.h"
#include "engine/PointerHit.h"

namespace platform {

class Log;
class Random;
class Resources;
class WallClock;
class Files;
class Culture;
class Device;
class Adverts;
class Notifications;
class SocialNetwork;
class Analytics;
class Haptics;

// The system services and SDKs a backend provides to the game.
struct Services {
    Log& log;
    Random& random;
    Resources& resources;
    WallClock& clock;
    Files& files;
    Culture& culture;
    Device& device;
    Adverts& adverts;
    Notifications& notifications;
    SocialNetwork& social;
    Analytics& analytics;
    Haptics& haptics;
    Dispatcher& dispatcher;
};

// One running app: the frame clock, input, screen, the scene and the services.
class Engine {
public:
    explicit Engine(Services s) : services(s), scene(*this) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Services services;
    Time time;
    Input input;
    Screen screen;
    AudioListener audio;
    Scene scene;
    PictureRequest picture;
    // What the frame's tap tests ask of the picture under the pointer.
    PointerHit pointerHit;

    Log& log() const { return services.log; }

    // The interface's layout of this frame, the same for its input and its drawing (FrameLayout).
    const UiLayout& interfaceLayout() const { return layout_.current(scene, screen, time.frameCount()); }
    // Drawing lays the interface out for what it shows; the next frame's input meets that layout.
    const UiLayout& layOutInterface() const { return layout_.layOut(scene, screen, time.frameCount()); }
    // A scroll view's content moved: the layout is laid out again when next asked.
    void interfaceMoved() const { layout_.moved(); }

    // Runs every start hook of the scene's active behaviours, the first behaviour's first.
    void start() { scene.startAll(); }
    // One frame: app time, outside callbacks, behaviours, trails, destroys. The pointer router has
    // published the frame's input before.
    void frame(float deltaTime);
    void pause(bool paused) { scene.pause(paused); }

private:
    // Kept between the asks of a frame, whoever asks.
    mutable FrameLayout layout_;
};

}  // namespace platform
