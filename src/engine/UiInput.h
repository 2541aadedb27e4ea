#pragma once
#include "engine/UiLayout.h"
#include "base/Vec3.h"

namespace platform {

class Button;
class Engine;
class GameObject;
class ScrollView;
class Toggle;

// The interface's side of the pointer, fed by the pointer router on every backend: a press on a
// button shows its pressed look and clicks on release over the same button, a switch flips, a scroll
// view follows a drag and glides on after it. What the pointer lands on is the topmost shown element
// that catches it (an image with raycastTarget, or a button, switch or scroll view); the handler is
// the nearest one of that element and its parents. Positions are screen pixels, origin bottom-left.
// The game still reads the pointer through Input; this only drives the interface.
class UiInput {
public:
    // Says whether the press landed on an element that catches the pointer: the interface took it.
    bool down(Engine& engine, Vec3 position);
    void move(Engine& engine, Vec3 position);
    void up(Engine& engine, Vec3 position);
    // Forgets the press without a click (the app left, or the scene was rebuilt).
    void cancel();
    // Once a frame: flinging scroll views glide and slow down.
    void update(Engine& engine, float deltaTime);
    // The back key: clicks the topmost reachable button the scene marks as a way out, else the one
    // marked as opening the settings. Says whether it did anything.
    bool back(Engine& engine);

    // What a press at that point would act on (nullptr: nothing, or a blocker).
    struct Target {
        const GameObject* element = nullptr;  // the element hit
        Button* button = nullptr;
        Toggle* toggle = nullptr;
        ScrollView* scroll = nullptr;  // the nearest enabled scroll view around the hit
    };
    Target hit(Engine& engine, Vec3 position);

private:
    void drag(Engine& engine, Vec3 position);

    Target pressed_;
    bool held_ = false, dragging_ = false;
    Vec3 start_, last_, moved_;  // screen pixels; moved_ since the last update
};

}  // namespace platform
