// The opponents: their pace by level, the corner volumes they use up, the wait at a stopping
// point and the finish order.
#include <gtest/gtest.h>

#include "engine/math/MathUtil.h"
#include "game/foundation/Strings.h"
#include "game/race/RaceSceneFixture.h"

namespace race_tests {
namespace {

using game::Strings;

// Fixture with opponents that really run, in contrast to the plain horses of the other race tests.
// Some tests let the physics bring a horse into a volume, others pass the volume to OnTriggerEnter
// directly.
class OpponentHorse : public RaceScene {
protected:
    // snowLevel is fixed at 2 whatever the level asked for, so a winter case can show which of the
    // two keys sets the pace. The layout has 30 levels, as a smaller set would lower level 30.
    void BeginLevel(int level, bool snow = false) {
        Store().SetInt(Strings::gameLevel, level);
        Store().SetInt(Strings::snowLevel, 2);
        Game().isSnowMode = snow;
        RaceLayout layout;
        layout.normalLevels = 30;
        layout.runners = true;
        Begin(layout);
        // Again rebuilds the horses, so the pointers are fetched after each Begin and must not be
        // kept across it.
        one = ai1->GetComponent<game::AIPlayerManager>();
        two = ai2->GetComponent<game::AIPlayerManager>();
        RunSeconds(0.5);
    }
    // Builds a tagged box either for the physics to find or to be handed to OnTriggerEnter. The
    // layer decides whether the opponents' rays can see it; the default one they ignore.
    SceneObject& Thing(const char* tag, Vec3 at, Vec3 size, bool trigger, int layer = content::kLayerVolumes) {
        SceneObject& o = GetEngine().CreateObject(tag);
        o.SetTag(tag);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(size, Vec3{0.f}, trigger);
        return o;
    }
    // Leaves out the vertical part, so that falling or jumping does not count as pace.
    static float Speed(const SceneObject& horse) {
        const Vec3 v = horse.GetComponent<engine::Rigidbody>()->Velocity();
        return glm::length(Vec3{v.x, 0.f, v.z});
    }

    game::AIPlayerManager* one = nullptr;
    game::AIPlayerManager* two = nullptr;
};

// Levels 29 and 30 stand on either side of the change: the speed rises by 0.1 and both ends of the
// ray pause drop by 0.1 s.
TEST_F(OpponentHorse, ThePaceAndTheRayPausesQuickenFromLevelThirty) {
    const struct { int level; bool snow; float speed, minDelay, maxDelay; } cases[] = {
        {29, false, 4.8f, 0.15f, 0.25f},
        {30, false, 4.9f, 0.05f, 0.15f},
        {30, true, 4.9f, 0.05f, 0.15f},   // the winter set reads the normal set's level too
    };
    for (const auto& c : cases) {
        Again();
        BeginLevel(c.level, c.snow);
        for (auto* ai : {one, two}) {
            EXPECT_FLOAT_EQ(ai->runSpeed, c.speed) << c.level;
            EXPECT_FLOAT_EQ(ai->minRayCastDelay, c.minDelay) << c.level;
            EXPECT_FLOAT_EQ(ai->maxRayCastDelay, c.maxDelay) << c.level;
        }
        StartRace();
        RunSeconds(0.2);
        // The field alone would not prove the pace, so the speed of the body is measured as well.
        EXPECT_NEAR(Speed(*ai1), c.speed, 1e-3f) << c.level;
        EXPECT_NEAR(Speed(*ai2), c.speed, 1e-3f) << c.level;
    }
}

TEST_F(OpponentHorse, StandsStillBeforeTheStart) {
    BeginLevel(5);
    // A full second without a start tap; a running horse would have covered almost five units.
    RunSeconds(1.0);
    EXPECT_LT(Speed(*ai1), 1e-3f);
    EXPECT_EQ(ai1->GetComponent<engine::Animator>()->CurrentState(), "Idle");
}

TEST_F(OpponentHorse, ACornerVolumeOncePassedFiresForNoHorse) {
    BeginLevel(5);
    // Opponent 2 runs behind opponent 1 in the same lane; the corner spans the lane.
    ai2->GetTransform().SetPosition(ai1->GetTransform().Position() + Vec3{0.f, 0.f, -4.f});
    // The corner lies 2 units ahead of opponent 1 and so 6 ahead of opponent 2, which leaves time
    // for the first to use it up before the second arrives.
    SceneObject& corner = Thing("RotateLeft", ai1->GetTransform().Position() + Vec3{0.f, 0.f, 2.f}, {1.f, 2.f, 1.f}, true);
    StartRace();
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(one->rotationAngle, -90.f);
    // The volume is used up by switching off its collider; the object itself stays and still gives
    // its position below.
    EXPECT_FALSE(corner.GetComponent<engine::BoxCollider>()->Enabled());

    RunSeconds(1.5);   // opponent 2 runs through where the volume stands
    // Makes sure that opponent 2 really went past. In about 2.1 s at 4.8 it covers some 10 units,
    // more than the 6 to the corner; without this check, a horse that never got there would pass
    // too.
    EXPECT_GT(ai2->GetTransform().Position().z, corner.GetTransform().Position().z + 0.5f);
    EXPECT_FLOAT_EQ(two->rotationAngle, 0.f);
    EXPECT_FALSE(two->isTrigger);

    // The player's horse takes no turn from it either.
    auto* pm = player->GetComponent<game::PlayerManager>();
    // Starts the player one unit short of the corner, so that 0.6 s is enough to reach it.
    player->GetTransform().SetPosition(corner.GetTransform().Position() + Vec3{0.f, 0.f, -1.f});
    Press();
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(pm->rotationAngle, 0.f);
}

TEST_F(OpponentHorse, WaitsAtAStoppingPointUntilItsRaysSeeSomethingItCanJump) {
    BeginLevel(5);
    StartRace();
    one->OnTriggerEnter(Thing("StopingPoint", ai1->GetTransform().Position(), {0.1f, 0.1f, 0.1f}, true));
    ASSERT_TRUE(one->isStoping);
    const Vec3 waitedAt = ai1->GetTransform().Position();
    RunSeconds(1.0);
    // At 4.8 units a second, a horse that did not wait would be far beyond this hundredth.
    EXPECT_LT(glm::distance(ai1->GetTransform().Position(), waitedAt), 1e-2f);
    EXPECT_FALSE(one->isJumping);

    // Seen only on the look-ahead layer: the same piece on the volumes' layer is ignored.
    const Vec3 ahead = ai1->GetTransform().Position() + Vec3{0.f, 0.f, 1.5f};
    SceneObject& hidden = Thing("CanJump", ahead, {1.f, 1.f, 0.2f}, false, content::kLayerVolumes);
    RunSeconds(0.5);
    EXPECT_FALSE(one->isJumping);
    // The hidden piece is removed and a frame is run before the visible one takes its place, so
    // that the two never stand there together.
    GetEngine().Destroy(hidden);
    Frame();

    Thing("CanJump", ahead, {1.f, 1.f, 0.2f}, false, content::kLayerLookAhead);
    // The pause between rays is drawn between 0.15 and 0.25 s on this level, so the frame of the
    // sighting is not fixed. The loop ends at the first jump and gives up after 30 frames.
    for (int i = 0; i < 30 && !one->isJumping; ++i) Frame();
    ASSERT_TRUE(one->isJumping);
    RunSeconds(0.12);   // the jump comes a tenth of a second later
    const Vec3 v = ai1->GetComponent<engine::Rigidbody>()->Velocity();
    // The jump must carry the horse up and also forward, since it starts from a standstill.
    EXPECT_GT(v.y, 3.f);
    EXPECT_GT(v.z, 4.f);
}

TEST_F(OpponentHorse, TheFirstFinisherWinsAndKeepsTheFullBarTheSecondEndsAHundredthBelow) {
    BeginLevel(5);
    StartRace();
    SceneObject& line = Thing("FinishPoint", {}, {0.1f, 0.1f, 0.1f}, true);
    // Opponent 2 is sent in first, so that finishing order and horse number disagree.
    two->OnTriggerEnter(line);
    EXPECT_EQ(tm->winnerHorse.Get(), ai2);
    EXPECT_FALSE(Game().firstPosition);
    EXPECT_FLOAT_EQ(Bar(2).Value(), Bar(2).MaxValue());
    EXPECT_TRUE(ai2->GetComponent<engine::Rigidbody>()->IsKinematic());

    one->OnTriggerEnter(line);
    EXPECT_EQ(tm->winnerHorse.Get(), ai2);
    EXPECT_EQ(Game().atPlace, 2);
    // The board ranks by the bars and gives a tie between the opponents to opponent 1. With two
    // full bars the later finisher would be listed first; the missing hundredth keeps the real
    // order.
    EXPECT_FLOAT_EQ(Bar(1).Value(), Bar(1).MaxValue() - 0.01f);
}

TEST_F(OpponentHorse, AfterThePlayersFinishNoOpponentCanFinish) {
    BeginLevel(5);
    StartRace();
    player->GetComponent<game::PlayerManager>()->OnTriggerEnter(Thing("FinishPoint", {}, {0.1f, 0.1f, 0.1f}, true));
    ASSERT_EQ(Game().atPlace, 1);
    // Read after the player's finish, so that any change the refused finish made to the bar would
    // show.
    const float bar = Bar(1).Value();
    one->OnTriggerEnter(Thing("FinishPoint", {}, {0.1f, 0.1f, 0.1f}, true));
    EXPECT_EQ(Game().atPlace, 1);
    // winnerHorse names an opponent that came first, so it stays empty when the player wins.
    EXPECT_FALSE(tm->winnerHorse);
    EXPECT_FLOAT_EQ(Bar(1).Value(), bar);
    RunSeconds(0.5);
    EXPECT_LT(Speed(*ai1), 1e-3f) << "held still after the player's finish";
}

TEST_F(OpponentHorse, AFinishDuringAJumpATurnOrAWaitIsIgnored) {
    // Each tag puts the horse into one of the three busy states: a jump, a turn or a wait.
    for (const char* busy : {"JumpPoint", "RotateRight", "StopingPoint"}) {
        Again();
        BeginLevel(5);
        StartRace();
        one->OnTriggerEnter(Thing(busy, ai1->GetTransform().Position(), {0.1f, 0.1f, 0.1f}, true));
        // Follows in the same frame, so the busy state has had no time to end.
        one->OnTriggerEnter(Thing("FinishPoint", {}, {0.1f, 0.1f, 0.1f}, true));
        EXPECT_EQ(Game().atPlace, 0) << busy;
        // The ignored finish must not take first place from the player either.
        EXPECT_TRUE(Game().firstPosition) << busy;
    }
}

} // namespace
} // namespace race_tests
