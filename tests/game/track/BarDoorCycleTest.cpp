// A bar door's cycle read off its clip: the phase it is in and the time left before the next,
// across the clip's end and at the animator's speed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/track/BarDoorCycle.h"
#include "support/EngineFixture.h"

namespace {

using game::DoorPhase;

// Heights over time, as a looping clip of positions (seconds, up).
std::shared_ptr<engine::AnimationClip> DoorClip(const std::vector<std::pair<float, float>>& heights) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Door";
    clip->loop = true;
    clip->length = heights.back().first;
    engine::TransformTrack track;
    for (const auto& [t, y] : heights) track.position.push_back({t, {0.f, y, 0.f}});
    clip->tracks.push_back(track);
    return clip;
}

struct Moment {
    float at;              // seconds into the clip
    DoorPhase phase;
    float secondsToChange;
};

class BarDoorCycle : public testing_support::EngineFixture {
protected:
    engine::Animator& Door(std::shared_ptr<engine::AnimationClip> clip) {
        engine::Engine::BuildBatch build(GetEngine());
        auto& animator = GetEngine().CreateObject("BarDoor").AddComponent<engine::Animator>();
        animator.AddState("Door", std::move(clip));
        return animator;
    }
    void Expect(engine::Animator& door, const std::vector<Moment>& moments) {
        const float length = door.CurrentClip() ? door.CurrentClip()->length : 0.f;
        for (const Moment& m : moments) {
            door.Play("Door", m.at / length);
            const auto reading = game::ReadBarDoor(door);
            ASSERT_TRUE(reading) << m.at;
            EXPECT_EQ(reading->phase, m.phase) << "at " << m.at;
            EXPECT_NEAR(reading->secondsToChange, m.secondsToChange, 1e-3f) << "at " << m.at;
        }
    }
};

TEST_F(BarDoorCycle, TellsEachPhaseAndTheTimeLeftInItRoundTheLoop) {
    // Down 2 s, lifts in 0.35 s, up 3 s, drops in 0.3 s: the course's door of level 3.
    engine::Animator& door = Door(DoorClip({{0.f, 0.8f}, {2.f, 0.8f}, {2.35f, 3.4f}, {5.35f, 3.4f}, {5.65f, 0.8f}}));
    door.Play("Door", 0.f);
    Expect(door, {{0.f, DoorPhase::Closed, 2.f},
                  {1.5f, DoorPhase::Closed, 0.5f},
                  {2.1f, DoorPhase::Lifting, 0.25f},
                  {2.35f, DoorPhase::Open, 3.f},
                  {5.5f, DoorPhase::Dropping, 0.15f}});
}

TEST_F(BarDoorCycle, APhaseThatRunsOverTheClipsEndCountsOnIntoTheNextPass) {
    // Starts up, drops, lies down over the end of the clip and into its start.
    engine::Animator& door = Door(DoorClip({{0.f, 0.f}, {1.f, 0.f}, {1.5f, 2.6f}, {3.f, 2.6f}, {3.5f, 0.f}, {5.f, 0.f}}));
    door.Play("Door", 0.f);
    Expect(door, {{4.f, DoorPhase::Closed, 2.f},   // 1 s to the end, 1 s more from the start
                  {0.5f, DoorPhase::Closed, 0.5f},
                  {2.f, DoorPhase::Open, 1.f}});
}

TEST_F(BarDoorCycle, TheTimeLeftIsInGameSecondsAtTheAnimatorsSpeed) {
    engine::Animator& door = Door(DoorClip({{0.f, 0.8f}, {2.f, 0.8f}, {2.35f, 3.4f}, {5.35f, 3.4f}, {5.65f, 0.8f}}));
    door.SetSpeed(2.f);
    door.Play("Door", 0.f);
    Expect(door, {{1.f, DoorPhase::Closed, 0.5f}});
    door.SetSpeed(0.f);   // a door that stands still never changes
    EXPECT_TRUE(std::isinf(game::ReadBarDoor(door)->secondsToChange));
}

TEST_F(BarDoorCycle, AClipThatDoesNotMoveItsDoorUpAndDownTellsNothing) {
    engine::Animator& flat = Door(DoorClip({{0.f, 1.f}, {2.f, 1.f}}));
    EXPECT_FALSE(game::ReadBarDoor(flat)) << "before anything plays";
    flat.Play("Door", 0.f);
    EXPECT_FALSE(game::ReadBarDoor(flat)) << "a clip at one height";

    auto turning = std::make_shared<engine::AnimationClip>();
    turning->name = "Door";
    turning->loop = true;
    turning->length = 2.f;
    turning->tracks.push_back({"", {}, {{0.f, {0.f, 0.f, 0.f}}, {2.f, {0.f, 360.f, 0.f}}}, {}});
    engine::Animator& spinner = Door(turning);
    spinner.Play("Door", 0.f);
    EXPECT_FALSE(game::ReadBarDoor(spinner)) << "a clip of angles only";
}

} // namespace
