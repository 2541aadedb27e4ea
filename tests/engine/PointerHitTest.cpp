#include "engine/PointerHit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Collider2D.h"
#include "engine/PointerRouter.h"
#include "support/BareEngine.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// What the tap tests of a frame hear: each asker, in behaviour order, notes the object under the
// pointer by name ("-" for nothing); `before` runs first, as an earlier behaviour would.
struct Asker : platform::Cloneable<Asker, platform::Behaviour> {
    const platform::Camera* camera = nullptr;
    std::vector<std::string>* heard = nullptr;
    std::function<void()> before;
    void update() override {
        if (before) before();
        const GameObject* o = engine().pointerHit.objectUnder(engine(), *camera);
        heard->push_back(o ? o->name : "-");
    }
};

struct Interface : platform::PointerSink {
    bool claims = false;
    bool down(Vec3) override { return claims; }
    void move(Vec3) override {}
    void up(Vec3) override {}
    void cancel() override {}
    void back() override {}
};

// A camera over two stacked colliders at the screen's centre: "near" in front of "far".
struct PointerHitTest : ::testing::Test {
    BareEngine bare;
    platform::Engine& engine = bare.engine;
    platform::PointerRouter router;
    Interface interface;
    std::vector<std::string> heard;
    GameObject& near = collider("near", 0);
    GameObject& far = collider("far", 5);
    const platform::Camera& camera = [this]() -> const platform::Camera& {
        auto& o = engine.scene.create("camera");
        o.localPosition = {0, 0, -10};
        auto& c = o.add<platform::Camera>();
        c.orthographicSize = 3;
        return c;
    }();
    static constexpr Vec3 kCentre{667, 375, 0}, kCorner{5, 5, 0};

    GameObject& collider(const char* name, float z) {
        auto& o = engine.scene.create(name);
        o.localPosition = {0, 0, z};
        o.add<platform::Collider2D>();
        return o;
    }
    Asker& asker(std::function<void()> before = {}) {
        auto& o = engine.scene.create("asker");
        auto& a = o.add<Asker>();
        a.camera = &camera;
        a.heard = &heard;
        a.before = std::move(before);
        return a;
    }
    // One frame of the app: the pointer's events, the router's frame, then the behaviours.
    std::vector<std::string> frame(std::vector<platform::PointerEvent> events = {}) {
        heard.clear();
        for (const auto& e : events) router.push(e);
        router.frame(engine.input, interface, engine.screen);
        engine.frame(1.f / 60);
        return heard;
    }
};

using E = platform::PointerEvent;
constexpr int64_t kHitMouse = E::kMouse;
using Heard = std::vector<std::string>;

TEST_F(PointerHitTest, EveryAskerOfAFrameHearsTheFirstColliderUnderThePointer) {
    asker();
    asker();
    EXPECT_EQ(frame({E::press(kHitMouse, kCentre)}), (Heard{"near", "near"}));
    EXPECT_EQ(frame({E::move(kHitMouse, kCorner)}), (Heard{"-", "-"})) << "the pointer moved off both";
    EXPECT_EQ(frame({E::release(kHitMouse, kCorner)}), (Heard{"-", "-"}));
    // The next frame asks again: what moved under the pointer since is found.
    const Vec3 corner = camera.screenToWorld(kCorner);
    far.localPosition = {corner.x, corner.y, 5};
    EXPECT_EQ(frame(), (Heard{"far", "far"}));
}

TEST_F(PointerHitTest, AChangeInsideTheFrameIsSeenByTheAskersAfterIt) {
    asker();
    asker([this] { near.setActive(false); });  // an earlier behaviour of this asker hides "near"
    asker([this] { engine.scene.destroy(far); });
    EXPECT_EQ(frame({E::press(kHitMouse, kCentre)}), (Heard{"near", "far", "-"}));
}

TEST_F(PointerHitTest, APressTheInterfaceTookFindsNothingUnderIt) {
    asker();
    interface.claims = true;
    EXPECT_EQ(frame({E::press(kHitMouse, kCentre)}), (Heard{"-"}));
    EXPECT_EQ(frame({E::release(kHitMouse, kCentre)}), (Heard{"-"})) << "nor does its release";
    interface.claims = false;
    EXPECT_EQ(frame({E::press(kHitMouse, kCentre)}), (Heard{"near"}));
}

}  // namespace
