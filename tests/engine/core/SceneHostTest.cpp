// The host that objects, components and subsystems below the engine reach it through.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/SceneHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

namespace {

// Builds small trees on the fixture's engine and compares addresses, to pin down which engine a
// component reaches as its host and which one counts as current. Probe is just something to ask
// from. Farewell asks during its own destruction and writes the answers through pointers into the
// test, since it is gone by the time they are read. Two tests destroy the fixture's engine
// themselves, so what they got from it may afterwards be compared but not followed.
struct Probe final : Component {};

// What a component finds of its host when it goes with the engine that made it.
struct Farewell final : Component {
    // Both pointers must be set before the engine goes: OnDestroy writes through them without a
    // null check.
    bool* hostWasCurrent = nullptr;
    PhysicsWorld** physicsFound = nullptr;
    void OnDestroy() override {
        *hostWasCurrent = SceneHost::HasCurrent() && &SceneHost::Current() == &GetHost();
        *physicsFound = &GetHost().Service<PhysicsWorld>();
    }
};

} // namespace

class SceneHosts : public EngineFixture {};

TEST_F(SceneHosts, AComponentDeepInTheTreeReachesItsEngineAndTheSubsystemsItOwns) {
    Probe& probe = GetEngine().CreateObject("root").CreateChild("branch").CreateChild("leaf").AddComponent<Probe>();
    SceneHost& host = probe.GetHost();

    // The engine is itself the host; the cast gives the address of its SceneHost part, so like is
    // compared with like.
    EXPECT_EQ(&host, static_cast<SceneHost*>(&GetEngine()));
    EXPECT_EQ(&host.GetEngine(), &GetEngine());
    EXPECT_EQ(&probe.GetEngine(), &GetEngine());
    EXPECT_EQ(&host.Service<PhysicsWorld>(), &GetEngine().Physics());
    EXPECT_EQ(&host.Service<AnimationSystem>(), &GetEngine().Animation());
    EXPECT_EQ(&host.Time(), &GetEngine().Time());
    EXPECT_EQ(&host.Routines(), &GetEngine().Routines());
}

TEST_F(SceneHosts, TheNewestEngineIsCurrentUntilItGoesAndAnOlderOneGoingLeavesItSo) {
    EXPECT_EQ(&SceneHost::Current(), static_cast<SceneHost*>(&GetEngine()));

    EngineConfig config;
    config.dataFolder = data.Path();
    config.clock = clock;
    auto newer = std::make_unique<Engine>(config);
    EXPECT_EQ(&Engine::Current(), newer.get());
    // The older engine goes first here, and its end must neither clear nor replace the current
    // one.
    engine.reset();
    ASSERT_TRUE(Engine::HasCurrent());
    EXPECT_EQ(&Engine::Current(), newer.get());

    newer.reset();
    EXPECT_FALSE(SceneHost::HasCurrent());
    EXPECT_FALSE(Engine::HasCurrent());
}

TEST_F(SceneHosts, ObjectsGoingWithTheirEngineStillFindItCurrentAndItsSubsystemsWhole) {
    bool hostWasCurrent = false;
    PhysicsWorld* physicsFound = nullptr;
    Farewell& farewell = GetEngine().CreateObject("last").AddComponent<Farewell>();
    farewell.hostWasCurrent = &hostWasCurrent;
    farewell.physicsFound = &physicsFound;
    // Taken while the engine still lives, because GetEngine() has nothing to return after the
    // reset.
    PhysicsWorld* const physics = &GetEngine().Physics();

    engine.reset();

    EXPECT_TRUE(hostWasCurrent);
    EXPECT_EQ(physicsFound, physics);
}
