// Listener lists on their own: the case a scene cannot stage, an owner deleted mid-call.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ListenerList.h"

using namespace engine;

TEST(ListenerLists, AListenerThatDeletesTheListsOwnerStopsTheWalkSafely) {
    struct Owner {
        ListenerList<int> changed;
    };
    auto owner = std::make_unique<Owner>();
    int later = 0;
    owner->changed.Add([&](int) { owner.reset(); });
    owner->changed.Add([&](int) { ++later; });
    owner->changed.Invoke(1);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(ListenerLists, ANestedCallSeesTheSameListenersAndRemovalWaitsForTheOuterWalk) {
    ListenerList<int> list;
    std::vector<int> seen;
    list.Add([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) list.Invoke(1);
    });
    list.Add([&](int depth) {
        seen.push_back(10 + depth);
        if (depth == 1) list.RemoveAll();
    });
    list.Invoke(0);
    // Outer: first listener, then inner walk (both), then the outer second listener is gone.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11}));
    EXPECT_EQ(list.Count(), 0);
}
