// What wakes a piece asleep far from every body: a ray that could reach it, the switch turned
// off, the last body leaving; and a world without bodies never lets a piece sleep.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr float kFar = 200.f;   // units from the body

class FarSleep : public testing_support::EngineFixture {
protected:
    // Without gravity the body stays at the origin, so the slider's distance from it never drops
    // below kFar.
    SceneObject& Body() {
        SceneObject& o = GetEngine().CreateObject("Body");
        o.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        o.AddComponent<engine::BoxCollider>(Vec3{1.f});
        return o;
    }

    // A box that slides along x and back, far along z.
    SceneObject& Slider() {
        SceneObject& o = GetEngine().CreateObject("Slider");
        o.AddComponent<engine::BoxCollider>(Vec3{1.f});
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->loop = true;
        clip->length = 2.f;
        engine::TransformTrack track;
        // The first and last keys agree, so the loop closes without a jump: x goes from -3 to 3 in
        // one second and back in the next.
        track.position = {{0.f, {-3.f, 0.f, kFar}}, {1.f, {3.f, 0.f, kFar}}, {2.f, {-3.f, 0.f, kFar}}};
        clip->tracks.push_back(track);
        auto& animator = o.AddComponent<engine::Animator>();
        animator.AddState("Slide", clip);
        animator.SetSleepsFar(true);
        animator.Play("Slide");
        return o;
    }

    int Sleepers() { return GetEngine().Physics().Sleepers().SleeperCount(); }
};

TEST_F(FarSleep, EachWayOfWakingBringsThePieceToWhereItPlaysOn) {
    // The ray case runs from x -10 to 10 at z kFar, which covers the whole slide, so it can meet
    // the box wherever the clip has taken it.
    const struct {
        const char* how;
        std::function<void(engine::Engine&, SceneObject& body)> wake;
    } cases[] = {
        {"a ray along the piece's path",
         [](engine::Engine& e, SceneObject&) { (void)e.Physics().Raycast({-10.f, 0.f, kFar}, {1.f, 0.f, 0.f}, 20.f); }},
        {"the switch turned off", [](engine::Engine& e, SceneObject&) { e.Physics().SetSleepFar(false); }},
        {"the last body leaving", [](engine::Engine& e, SceneObject& body) {
             body.SetActive(false);
             // The other two ways are checked with no frame in between; this one needs a frame
             // after the body is switched off.
             e.Tick();
         }},
    };
    for (const auto& c : cases) {
        Restart();
        SceneObject& body = Body();
        SceneObject& slider = Slider();
        Frames(10);
        // Fatal, as the checks below mean nothing for a piece that never slept.
        ASSERT_EQ(Sleepers(), 1) << c.how;
        const Vec3 asleepAt = slider.GetTransform().Position();
        Frames(20);
        EXPECT_EQ(slider.GetTransform().Position(), asleepAt) << c.how;
        c.wake(GetEngine(), body);
        EXPECT_EQ(Sleepers(), 0) << c.how;
        // The piece fell asleep within 10 frames, at most 1/6 s into the clip, and wakes after 30,
        // about 1/2 s in. Both lie on the way out to x 3, so the positions cannot match by chance.
        EXPECT_NE(slider.GetTransform().Position(), asleepAt) << c.how;
    }
}

TEST_F(FarSleep, ARayNearABodyWakesNothingAndAWorldWithoutBodiesNeverSleeps) {
    SceneObject& slider = Slider();
    Frames(10);
    EXPECT_EQ(Sleepers(), 0);
    const Vec3 before = slider.GetTransform().Position();
    Frame();
    EXPECT_NE(slider.GetTransform().Position(), before);

    Body();
    Frames(2);
    ASSERT_EQ(Sleepers(), 1);
    (void)GetEngine().Physics().Raycast({0.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, 10.f);
    // This ray drops from y 5 to -5 at the origin, 200 units from the slider.
    EXPECT_EQ(Sleepers(), 1);
}

} // namespace
