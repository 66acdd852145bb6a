// Global objects: the bus made on first use, retained once, and released with the registry.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Engine.h"
#include "tests/game/foundation/FoundationFixture.h"

using namespace game;
using namespace foundation_tests;

// Follows global objects from creation to release: the bus joins the registry on first access,
// stays through a scene load and goes when the registry is released, and a scene object handed to
// Retain does the same. The constructor registers a scene that builds nothing, so a load can be
// run without adding objects of its own.
class GlobalObjects : public FoundationFixture {
protected:
    GlobalObjects() {
        GetEngine().Scenes().Register("Empty", [](engine::Engine&, engine::Scene&) {});
    }
    Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(GlobalObjects, TheFirstAccessCreatesTheBusAndRetainsItOnceAndItOutlivesSceneLoads) {
    EXPECT_EQ(GlobalObjectManager::GlobalObjectCount(), 0);
    EventManager& first = EventManager::Instance();
    EXPECT_EQ(GlobalObjectManager::GlobalObjectCount(), 1);
    GetEngine().LoadSceneNow("Empty");
    Frame();
    EXPECT_EQ(&EventManager::Instance(), &first);
    EXPECT_EQ(GlobalObjectManager::GlobalObjectCount(), 1);
}

TEST_F(GlobalObjects, ReleaseEmptiesTheInstanceSoTheNextAccessBuildsAFreshEmptyBus) {
    Probe probe("A", journal);
    EventManager::Instance().RegisterClientEventListener(ClientEventType::Claim, &probe);
    GlobalObjectManager::Release();
    EXPECT_EQ(GlobalObjectManager::GlobalObjectCount(), 0);
    // This access already builds the new bus, which is why the count is back at 1 below. The
    // probe's registration went with the old bus, so the dispatch does not reach it.
    EXPECT_FALSE(EventManager::Instance().HasList(ClientEventType::Claim));
    EventManager::Instance().DispatchClientEvent(ClientEventType::Claim);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(GlobalObjectManager::GlobalObjectCount(), 1);
}

TEST_F(GlobalObjects, AnInstanceReleasedBehindTheRegistrysBackIsStillSafeForTheRegistryToRelease) {
    EventManager& first = EventManager::Instance();
    first.Release();
    // The first bus has let go of the instance, so this access builds a second one. The null
    // listener merely gives it an entry; no event is dispatched, so it is not called.
    EventManager::Instance().RegisterClientEventListener(ClientEventType::Claim, nullptr);
    GlobalObjectManager::Release();   // releases the old instance again, then the new one
    EXPECT_EQ(GlobalObjectManager::GlobalObjectCount(), 0);
}

TEST_F(GlobalObjects, ARetainedSceneObjectSurvivesASceneLoadUntilTheRegistryIsReleased) {
    engine::SceneObject& keeper = GetEngine().CreateObject("Keeper");
    // The handle can be asked whether the object still exists, which a plain reference cannot tell
    // once the object is gone.
    const engine::Handle<engine::SceneObject> handle(keeper);
    GlobalObjectManager::Retain(keeper);
    GetEngine().LoadSceneNow("Empty");
    Frame();
    ASSERT_TRUE(handle);
    EXPECT_EQ(GetEngine().Find("Keeper"), handle.Get());
    GlobalObjectManager::Release();
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(GlobalObjectManager::GameObjectCount(), 0);
}
