/*
 * Exercises the engine's frame loop, scene, camera, smoothing helpers and animator on a bare
 * engine with a handful of objects. The scene cases build their own engine, and those where time
 * matters advance it with frame(seconds) and then read the scene back. The two behaviours defined
 * here are probes: one writes its hooks into a vector the test owns, the other asks for its own
 * object's destruction from inside an update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "base/Smoothing.h"
#include "engine/Ui.h"
#include "support/BareEngine.h"

using platform::GameObject;
using platform::Vec3;

namespace {

// Writes its name into a shared journal at each hook.
class Journal : public platform::Cloneable<Journal, platform::Behaviour> {
public:
    // The vector is borrowed and shared by several behaviours, so the order of its entries is the
    // order in which the engine ran the hooks.
    Journal(std::vector<std::string>* out, std::string tag) : out_(out), tag_(std::move(tag)) {}
    void start() override { out_->push_back(tag_ + ".start"); }
    void update() override { out_->push_back(tag_ + ".update"); }

private:
    std::vector<std::string>* out_;
    std::string tag_;
};

// Destroys its own object on its first update.
class SelfDestruct : public platform::Cloneable<SelfDestruct, platform::Behaviour> {
public:
    void update() override { engine().scene.destroy(gameObject()); }
};

}  // namespace

TEST(EngineFrame, RunsTheFirstBehaviourFirstThenSceneOrderAndOnlyActiveObjects) {
    BareEngine b;
    std::vector<std::string> journal;
    auto& scene = b.engine.scene;
    GameObject& a = scene.create("a");
    a.add<Journal>(&journal, "a");
    GameObject& hiddenParent = scene.create("hiddenParent");
    scene.create("child", &hiddenParent).add<Journal>(&journal, "child");
    hiddenParent.setActive(false);
    GameObject& controller = scene.create("controller");
    // The controller is created last, so scene order alone would run it last; being named first
    // must put it ahead in both the start pass and the update pass.
    scene.setFirst(&controller.add<Journal>(&journal, "controller"));

    b.engine.start();
    b.engine.frame(1.f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"controller.start", "a.start", "controller.update", "a.update"}));

    // A behaviour shown later starts before its first update.
    journal.clear();
    hiddenParent.setActive(true);
    b.engine.frame(1.f / 60);
    // The late start is not a pass of its own: it comes right before the child's update, after the
    // behaviours ahead of it have updated.
    EXPECT_EQ(journal, (std::vector<std::string>{"controller.update", "a.update", "child.start", "child.update"}));
}

TEST(EngineFrame, DestroysTakeEffectAtTheEndOfTheFrame) {
    BareEngine b;
    auto& scene = b.engine.scene;
    GameObject& doomed = scene.create("doomed");
    doomed.add<SelfDestruct>();
    // The child has no behaviour of its own and must go because its parent does.
    scene.create("doomedChild", &doomed);
    b.engine.frame(0.1f);
    EXPECT_EQ(scene.find("doomed"), nullptr);
    EXPECT_EQ(scene.find("doomedChild"), nullptr);
    EXPECT_TRUE(scene.objects().empty());
}

TEST(EngineFrame, CopiesOfATemplateCarryItsComponentsAndChildren) {
    BareEngine b;
    auto& scene = b.engine.scene;
    GameObject& root = scene.create("root");
    GameObject& mark = scene.create("mark", &root);
    mark.tag = "FixedCircle";
    mark.add<platform::Collider2D>().radius = 0.7f;
    scene.create("inner", &mark);
    // Hiding the template after it is filled means the copy has to be shown by hand, and the tag
    // lookup at the end returns the copy alone although both carry the tag.
    mark.setActive(false);

    GameObject& copy = scene.instantiate(mark);
    copy.setActive(true);
    EXPECT_EQ(copy.parent(), &root);
    EXPECT_EQ(copy.get<platform::Collider2D>()->radius, 0.7f);
    EXPECT_NE(copy.get<platform::Collider2D>(), mark.get<platform::Collider2D>());
    ASSERT_NE(copy.child("inner"), nullptr);
    EXPECT_EQ(scene.findWithTag("FixedCircle"), std::vector<GameObject*>{&copy});
}

TEST(EngineCamera, ConvertsBetweenScreenAndWorldAndCastsRaysToTheNearestCollider) {
    BareEngine b;
    auto& scene = b.engine.scene;
    b.engine.screen = {1334, 750};
    GameObject& camObject = scene.create("camera");
    camObject.localPosition = {1, 2, -10};
    auto& cam = camObject.add<platform::Camera>();
    cam.orthographicSize = 3;

    // The screen centre is the camera's position; the top edge is half-height above it.
    EXPECT_EQ(cam.screenToWorld({667, 375, 0}), (Vec3{1, 2, -10}));
    // A size of 3 is half the view's height, so 750 pixels span 6 units and the top edge lies at 2
    // + 3 = 5.
    EXPECT_FLOAT_EQ(cam.screenToWorld({667, 750, 0}).y, 5);
    const Vec3 s = cam.worldToScreen({-2.5f, 0.5f, 0});
    const Vec3 back = cam.screenToWorld(s);
    EXPECT_NEAR(back.x, -2.5f, 1e-5);
    EXPECT_NEAR(back.y, 0.5f, 1e-5);

    // Created before the nearer one, so a hit chosen by creation order would fail. From the camera
    // at z -10 this one is 15 away and the other 10.
    GameObject& far = scene.create("far");
    far.localPosition = {1, 2, 5};
    far.add<platform::Collider2D>();
    GameObject& near = scene.create("near");
    near.localPosition = {1, 2, 0};
    auto& nearCircle = near.add<platform::Collider2D>();
    nearCircle.shape = platform::Collider2D::Shape::Circle;
    const platform::Ray ray = cam.screenPointToRay({667, 375, 0});
    EXPECT_EQ(&platform::rayIntersection(scene, ray)->gameObject(), &near);
    near.setActive(false);
    EXPECT_EQ(&platform::rayIntersection(scene, ray)->gameObject(), &far);
    // Outside every shape: nothing.
    EXPECT_EQ(platform::rayIntersection(scene, cam.screenPointToRay({0, 0, 0})), nullptr);
}

TEST(Smoothing, ApproachesWithoutOvershootAndLandsOnTheTarget) {
    float v = 0, x = 0;
    // Six hundred steps are ten seconds, forty times the smoothing time. The velocity is carried
    // from call to call, so it must outlive the loop body.
    for (int i = 0; i < 600; ++i) {
        x = platform::smoothDamp(x, 1.f, v, 0.25f, 1.f / 60);
        ASSERT_LE(x, 1.f);
    }
    EXPECT_FLOAT_EQ(x, 1.f);
    Vec3 vv;
    Vec3 p{0, 0, 0};
    for (int i = 0; i < 600; ++i) p = platform::smoothDamp(p, Vec3{3, -4, 0}, vv, 0.5f, 1.f / 60);
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, -4, 1e-4);
    EXPECT_EQ(platform::moveTowards(Vec3{0, 0, 0}, Vec3{0.05f, 0, 0}, 0.1f), (Vec3{0.05f, 0, 0}));
    // The target is 5 away and the step is 1, so a fifth of (3, 4) is covered.
    EXPECT_EQ(platform::moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 1.f), (Vec3{0.6f, 0.8f, 0}));
}

// An animator plays the states it was given over frames, holds the last pose, and is back at rest
// when its object is shown again; a state it was not given changes nothing.
TEST(EngineAnimator, PlaysAGivenStateOverFramesAndRestsWhenShownAgain) {
    BareEngine bare;
    GameObject& popup = bare.engine.scene.create("popup");
    popup.localScale = {2, 2, 1};
    auto& animator = popup.add<platform::Animator>();
    // Half a second from full scale to none, multiplied onto the object's own scale of 2, so five
    // frames of 0.1 take x from 2 to 0.
    animator.clips["out"] = {0.5f, 1, 0};

    animator.play("unknown");
    bare.engine.frame(0.1f);
    EXPECT_EQ(popup.localScale, (Vec3{2, 2, 1}));

    animator.play("out");
    float last = 2;
    for (int k = 0; k < 5; ++k) {
        bare.engine.frame(0.1f);
        EXPECT_LT(popup.localScale.x, last) << "frame " << k;
        last = popup.localScale.x;
    }
    EXPECT_FLOAT_EQ(popup.localScale.x, 0);
    bare.engine.frame(0.1f);
    EXPECT_FLOAT_EQ(popup.localScale.x, 0) << "the last pose holds";
    // Hidden meanwhile, a state does not move.
    animator.play("out");
    popup.setActive(false);
    bare.engine.frame(0.1f);
    EXPECT_FLOAT_EQ(popup.localScale.x, 2);
    popup.setActive(true);
    EXPECT_EQ(popup.localScale, (Vec3{2, 2, 1}));
}
