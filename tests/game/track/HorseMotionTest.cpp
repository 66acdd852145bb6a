// The two kinds of horse share their turns, their pull onto a corner and their finish bar; these
// pin where they part: what a jump, a turn, a stop and a stopping point leave each of them doing.
#include <gtest/gtest.h>

#include "engine/math/MathUtil.h"
#include "game/foundation/Strings.h"
#include "game/race/RaceSceneFixture.h"

namespace race_tests {
namespace {

using engine::math::Approximately;

class TheTwoHorses : public RaceScene {
protected:
    void SetUp() override {
        Store().SetInt(game::Strings::gameLevel, 5);
        RaceLayout layout;
        layout.runners = true;
        Begin(layout);
        pm = player->GetComponent<game::PlayerManager>();
        ai = ai1->GetComponent<game::AIPlayerManager>();
        RunSeconds(1.0);   // the horses settle on the ground
        StartRace();
    }
    // A tagged volume on the horse's own spot.
    SceneObject& Volume(const char* tag, const SceneObject& at) {
        SceneObject& o = GetEngine().CreateObject(tag);
        o.SetTag(tag);
        o.GetTransform().SetPosition(at.GetTransform().Position());
        return o;
    }
    void EnterBoth(const char* tag) {
        pm->OnTriggerEnter(Volume(tag, *player));
        ai->OnTriggerEnter(Volume(tag, *ai1));
    }
    static Vec3 Flat(const SceneObject& horse) {
        return horse.GetComponent<engine::Rigidbody>()->Velocity() * Vec3{1.f, 0.f, 1.f};
    }
    static std::string State(const SceneObject& horse) { return horse.GetComponent<engine::Animator>()->CurrentState(); }

    game::PlayerManager* pm = nullptr;
    game::AIPlayerManager* ai = nullptr;
};

TEST_F(TheTwoHorses, AfterAJumpThePlayerStandsAndAnOpponentRunsOn) {
    EnterBoth("JumpPoint");
    ASSERT_TRUE(pm->isJumping && ai->isJumping);
    for (int i = 0; i < 120 && (pm->isJumping || ai->isJumping); ++i) Frame();   // until the clips' end events
    ASSERT_FALSE(pm->isJumping || ai->isJumping);
    Frame();
    EXPECT_TRUE(Approximately(Flat(*player), {0.f, 0.f, 0.f}));
    EXPECT_EQ(State(*player), "Idle");
    EXPECT_TRUE(Approximately(Flat(*ai1), {0.f, 0.f, ai->runSpeed}));
    EXPECT_EQ(State(*ai1), "Sprint");
}

TEST_F(TheTwoHorses, OnlyAnOpponentsJumpEndClearsTheWaitAndTheDeath) {
    for (auto* flags : {&pm->isStoping, &pm->isKilled, &ai->isStoping, &ai->isKilled}) *flags = true;
    pm->AfterJump();
    ai->AfterJump();
    EXPECT_TRUE(pm->isStoping && pm->isKilled);
    EXPECT_FALSE(ai->isStoping || ai->isKilled);
}

TEST_F(TheTwoHorses, AfterATurnThePlayerStandsAndAnOpponentRunsOn) {
    Press();   // the player's horse turns only once it has been set moving
    Frame();
    Release();
    Frame();
    EnterBoth("RotateRight");
    for (int i = 0; i < 60 && (pm->rotateRight || ai->rotateRight); ++i) Frame();
    ASSERT_FALSE(pm->rotateRight || ai->rotateRight);
    EXPECT_EQ(pm->rotationVector.y, 90.f);
    EXPECT_EQ(ai->rotationVector.y, 90.f);
    Frame();
    EXPECT_TRUE(Approximately(Flat(*player), {0.f, 0.f, 0.f})) << "no finger, no run";
    EXPECT_TRUE(Approximately(Flat(*ai1), {ai->runSpeed, 0.f, 0.f}));
}

TEST_F(TheTwoHorses, AStopDuringAJumpKeepsThePlayersLeapAndHaltsAnOpponents) {
    EnterBoth("JumpPoint");
    pm->Stop();
    ai->Stop();
    EXPECT_GT(player->GetComponent<engine::Rigidbody>()->Velocity().y, 3.f);
    EXPECT_TRUE(Approximately(ai1->GetComponent<engine::Rigidbody>()->Velocity(), {0.f, 0.f, 0.f}));
}

TEST_F(TheTwoHorses, AtAStoppingPointThePlayerJumpsAndAnOpponentStands) {
    EnterBoth("StopingPoint");
    EXPECT_TRUE(pm->isJumping);
    EXPECT_GT(player->GetComponent<engine::Rigidbody>()->Velocity().y, 3.f);
    EXPECT_TRUE(ai->isStoping);
    EXPECT_FALSE(ai->isJumping);
    EXPECT_TRUE(Approximately(ai1->GetComponent<engine::Rigidbody>()->Velocity(), {0.f, 0.f, 0.f}));
    EXPECT_EQ(State(*ai1), "Idle");
}

} // namespace
} // namespace race_tests
