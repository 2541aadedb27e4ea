#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/Component.h"
#include "base/Vec3.h"

namespace platform {

// Marks the root of the interface: laid out for the screen and drawn over the world.
class Canvas : public Cloneable<Canvas> {};

// Placement of an interface element inside its parent, in reference pixels.
class RectTransform : public Cloneable<RectTransform> {
public:
    Vec3 anchoredPosition;
    Vec3 sizeDelta{100, 100, 0};
    Vec3 anchorMin{0.5f, 0.5f, 0};
    Vec3 anchorMax{0.5f, 0.5f, 0};
    Vec3 pivot{0.5f, 0.5f, 0};
    // The smallest thing a finger taps in this element, in reference pixels (0: nothing). On a
    // phone's small screen the element is laid out larger so that it is big enough for a finger.
    float touchTarget = 0;
    int layoutRebuilds = 0;
    void rebuildLayout() { ++layoutRebuilds; }
};

class Image : public Cloneable<Image> {
public:
    enum class Type { Simple, Sliced };
    std::string sprite;
    Color color;
    float fillAmount = 1;
    Type type = Type::Simple;    // Sliced: the sprite's border stays unscaled (panels, buttons)
    bool preserveAspect = false;  // fit the sprite inside the rect without stretching it
    bool raycastTarget = true;    // catches the pointer, so buttons behind it are not pressed
};

class Text : public Cloneable<Text> {
public:
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    std::string text;
    Color color;
    float fontSize = 36;  // reference pixels
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool bold = true;
    bool wrap = true;      // break lines at the rect's width
    bool shrink = true;    // a text too large for its rect is drawn smaller, down to half its size
};

// Runs its actions, in order, when clicked.
class Button : public Cloneable<Button> {
public:
    // What the back key may press the button for, as the scene data says: the way out of what is on
    // top, or opening the settings when nothing is open.
    enum class Back { None, Closes, OpensSettings };

    std::vector<std::string> actionNames;  // as written in the scene, for diagnostics
    std::vector<std::function<void()>> actions;
    Back back = Back::None;
    bool interactable = true;
    bool pressed = false;  // held under the pointer now; set by the window's input, drawn darker
    void click() const;
};

class ToggleGroup : public Cloneable<ToggleGroup> {};

class Toggle : public Cloneable<Toggle> {
public:
    bool isOn = false;
    ToggleGroup* group = nullptr;
    GameObject* graphic = nullptr;  // drawn only while the switch is on (its knob or tick)
    std::vector<std::function<void()>> onValueChanged;
    std::vector<std::function<void()>> onTurnedOn;  // after onValueChanged, only when it turns on
    // Sets the value and, when it changed, tells the listeners and switches off the group's others.
    void set(bool on);
};

class ScrollView : public Cloneable<ScrollView> {
public:
    float horizontalPosition = 0;  // 0 left .. 1 right
    float verticalPosition = 1;    // 0 bottom .. 1 top
    bool enabled = true;           // off: drags and layout changes leave the positions alone
    bool horizontal = true;        // which ways a drag scrolls
    bool vertical = false;
    GameObject* content = nullptr;  // the child that moves; the scroll view's own rect is the viewport
    Vec3 velocity;                  // of a fling, in reference pixels per second
};

// Plays named animation states; the headless backend only records them.
// A named state of an animator: over its length the object's scale goes from one factor of its
// resting scale to another, easing in (a popup shrinking away).
struct AnimationClip {
    float length = 0.5f;
    float scaleFrom = 1, scaleTo = 1;
};

// Plays the states the scene gives it, frame by frame (the engine advances every animator). A state
// it was not given is recorded and changes nothing. Shown again, the object is back at rest.
class Animator : public Cloneable<Animator> {
public:
    std::string state;
    int plays = 0;
    std::map<std::string, AnimationClip> clips;
    void play(std::string name);
    void advance(float deltaTime);
    bool playing() const { return playing_; }
    void onEnable() override;

private:
    void apply(float factor);
    bool playing_ = false;
    bool posed_ = false;  // the object's scale is a pose of rest_
    float time_ = 0;
    Vec3 rest_;  // the object's scale when the state began
};

// A burst of particles that restarts whenever its object is shown; with a rate it also keeps
// sending sparkles out from where its object is, that many a second, while it is shown.
class ParticleBurst : public Cloneable<ParticleBurst> {
public:
    int bursts = 0;
    float rate = 0;
    void onEnable() override { ++bursts; }
};

}  // namespace platform
