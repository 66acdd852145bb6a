// EventManager: registration, the order of a dispatch, and handlers that change the list
// they are being called from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/ScopedClientEventSubscription.h"
#include "game/platform/SDKManager.h"
#include "game/progression/QuestManager.h"
#include "game/race/TaskManager.h"
#include "game/track/PlayerManager.h"
#include "tests/game/foundation/FoundationFixture.h"

using namespace game;
using namespace foundation_tests;

namespace {

// Exercises the client event bus through probes that append their name to a shared journal when
// called, so the list of names is the order of the dispatch. Several tests register probes for
// kType, give one of them a handler that registers, unregisters or dispatches in the middle of the
// walk, and compare the journal of that dispatch with the next one. kOther serves where a second,
// independent type is needed. The last test leaves the probes and follows the game's own
// components from being added to being destroyed.
constexpr ClientEventType kType = ClientEventType::RefeshCoin;
constexpr ClientEventType kOther = ClientEventType::ShowTimer;

// A listener that is a scene component, as every listener of the game is.
struct CoinPackLike : engine::Component, IClientEventListener {
    void OnClientEventHandler(ClientEventType, const EventParams&) override {}
};

} // namespace

class EventBus : public FoundationFixture {
protected:
    // Fetched anew on each call and not kept, because one test resets the process state midway and
    // then goes on using the bus.
    EventManager& Bus() { return EventManager::Instance(); }

    // Listeners named "A", "B", ... registered for kType in that order.
    void Make(int count) {
        // Names count up from 'A', so a count of 3 gives A, B and C, and P('C') finds probes[2].
        // This holds only while probes starts out empty; a second call without clearing it would
        // name its first probe A again.
        for (int i = 0; i < count; ++i) {
            probes.push_back(std::make_unique<Probe>(std::string(1, static_cast<char>('A' + i)), journal));
            Bus().RegisterClientEventListener(kType, probes.back().get());
        }
    }
    Probe& P(char name) { return *probes[static_cast<size_t>(name - 'A')]; }
    std::vector<std::string> Dispatch(ClientEventType type = kType, const EventParams& param = {}) {
        // Emptied first, so the result holds the names of this dispatch alone. Handlers that
        // dispatch in turn call the bus directly, since going through this helper would wipe the
        // journal of the outer walk.
        journal->clear();
        Bus().DispatchClientEvent(type, param);
        return *journal;
    }

    Journal journal = std::make_shared<std::vector<std::string>>();
    // The bus is given raw pointers, so each probe lives in its own allocation and keeps its
    // address when the vector grows.
    std::vector<std::unique_ptr<Probe>> probes;
};

using Calls = std::vector<std::string>;

TEST_F(EventBus, DispatchingATypeNeverRegisteredDoesNothingAndMakesNoList) {
    Make(1);
    EXPECT_TRUE(Dispatch(kOther).empty());
    EXPECT_FALSE(Bus().HasList(kOther));
}

TEST_F(EventBus, ADispatchCallsTheLastRegisteredFirstAndHandsEveryoneTheSameParameters) {
    Make(3);
    const EventParams param{7};
    EXPECT_EQ(Dispatch(kType, param), (Calls{"C", "B", "A"}));
    // Addresses are compared, not contents: each listener must have been handed the very object
    // that was passed in, not an equal copy.
    for (char name : {'A', 'B', 'C'}) EXPECT_EQ(P(name).lastParam, &param);
    EXPECT_EQ(std::get<int>(param.at(0)), 7);
}

TEST_F(EventBus, RegisteringTwiceForOneTypeLogsOnceAndKeepsOneEntry) {
    // A component is registered here instead of a probe because the log line checked below names
    // the listener's scene object.
    auto& pack = GetEngine().CreateObject("CoinPack 1").AddComponent<CoinPackLike>();
    Bus().RegisterClientEventListener(kOther, &pack);
    Bus().RegisterClientEventListener(kOther, &pack);
    EXPECT_EQ(Bus().ListenerCount(kOther), 1);
    EXPECT_EQ(log->Count("has been registered for Client Event(ShowTimer)."), 1);
    EXPECT_TRUE(log->Contains("The listener(CoinPack 1 ("));
}

TEST_F(EventBus, OneListenerRegisteredForTwoTypesHasTwoIndependentEntries) {
    Make(1);
    Bus().RegisterClientEventListener(kOther, &P('A'));
    Bus().UnRegisterClientEventListener(kType, &P('A'));
    EXPECT_TRUE(Dispatch(kType).empty());
    EXPECT_EQ(Dispatch(kOther), (Calls{"A"}));
    EXPECT_FALSE(log->Contains("has been registered"));
}

TEST_F(EventBus, UnregisteringWhatIsNotRegisteredChangesAndReportsNothing) {
    Make(2);
    Probe stranger("S", journal);
    Bus().UnRegisterClientEventListener(kType, &stranger);
    // No list exists for kOther at this point, and trying to leave it must not create one.
    Bus().UnRegisterClientEventListener(kOther, &P('A'));
    EXPECT_FALSE(Bus().HasList(kOther));
    EXPECT_EQ(Dispatch(), (Calls{"B", "A"}));
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(EventBus, ATypeWhoseListenersAllLeftKeepsAnEmptyListAndItsDispatchDoesNothing) {
    Make(2);
    Bus().UnRegisterClientEventListener(kType, &P('A'));
    Bus().UnRegisterClientEventListener(kType, &P('B'));
    EXPECT_TRUE(Bus().HasList(kType));
    EXPECT_EQ(Bus().ListenerCount(kType), 0);
    EXPECT_TRUE(Dispatch().empty());
}

TEST_F(EventBus, AListenerRegisteredDuringADispatchWaitsForTheNextOne) {
    Make(2);
    Probe late("L", journal);
    P('A').onEvent = [&](ClientEventType, const EventParams&) { Bus().RegisterClientEventListener(kType, &late); };
    EXPECT_EQ(Dispatch(), (Calls{"B", "A"}));
    // Cleared before the second dispatch, or A would try to register L once more. L registered
    // last, so it now comes first.
    P('A').onEvent = nullptr;
    EXPECT_EQ(Dispatch(), (Calls{"L", "B", "A"}));
}

TEST_F(EventBus, AListenerLeavingInsideItsOwnHandlerDoesNotDisturbTheWalk) {
    Make(4);
    P('B').onEvent = [&](ClientEventType, const EventParams&) { Bus().UnRegisterClientEventListener(kType, &P('B')); };
    EXPECT_EQ(Dispatch(), (Calls{"D", "C", "B", "A"}));
    EXPECT_EQ(Dispatch(), (Calls{"D", "C", "A"}));
}

// Listeners A, B, C, D are called D, C, B, A; C's handler removes some of them. Whoever was
// removed before their turn is not called, nobody is called twice, and the next dispatch
// finds exactly the listeners that stayed.
TEST_F(EventBus, AHandlerRemovingOtherListenersSkipsNoOneElseAndCallsNoOneTwice) {
    struct Case {
        std::vector<char> removed;
        Calls during;
        Calls next;
    };
    // Take the row that removes B and D: D has already been called and B has not, so the running
    // dispatch gives D, C, A and the next one C, A. The names are unregistered in the order they
    // are listed, so the last row removes C itself before A.
    const Case cases[] = {
        {{'A'}, {"D", "C", "B"}, {"D", "C", "B"}},
        {{'B'}, {"D", "C", "A"}, {"D", "C", "A"}},
        {{'D'}, {"D", "C", "B", "A"}, {"C", "B", "A"}},
        {{'A', 'B'}, {"D", "C"}, {"D", "C"}},
        {{'B', 'D'}, {"D", "C", "A"}, {"C", "A"}},
        {{'A', 'B', 'D'}, {"D", "C"}, {"C"}},
        {{'C', 'A'}, {"D", "C", "B"}, {"D", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.removed.begin(), c.removed.end()));
        // Each row needs a bus without listeners. The reset comes before the probes are cleared,
        // so the bus drops its entries while the probes they point to still exist.
        engine::ProcessState::ResetAll();
        probes.clear();
        Make(4);
        P('C').onEvent = [&](ClientEventType, const EventParams&) {
            for (char name : c.removed) Bus().UnRegisterClientEventListener(kType, &P(name));
        };
        EXPECT_EQ(Dispatch(), c.during);
        P('C').onEvent = nullptr;
        EXPECT_EQ(Dispatch(), c.next);
        EXPECT_EQ(Bus().ListenerCount(kType), static_cast<int>(c.next.size()));
    }
}

// C dispatches the same type again; inside that nested walk B removes A. The nested walk
// runs to its end inside C's call, and the outer walk then goes on without A and without
// calling anyone a second time.
TEST_F(EventBus, ANestedDispatchThatRemovesAListenerLeavesTheOuterWalkIntact) {
    Make(3);
    bool nested = false;
    P('C').onEvent = [&](ClientEventType type, const EventParams& param) {
        if (nested) return;
        // Set before dispatching, because the nested walk calls C again and would otherwise start
        // another walk without end.
        nested = true;
        Bus().DispatchClientEvent(type, param);
        journal->push_back("C done");
    };
    P('B').onEvent = [&](ClientEventType, const EventParams&) {
        // B first runs in the nested walk, when nested is already true, so A is gone before either
        // walk reaches it. B runs again in the outer walk, where removing A a second time changes
        // nothing.
        if (nested) Bus().UnRegisterClientEventListener(kType, &P('A'));
    };
    // The entries are C from the outer walk, C and B from the nested one, "C done" when that has
    // ended, then B from the outer walk.
    EXPECT_EQ(Dispatch(), (Calls{"C", "C", "B", "C done", "B"}));
    EXPECT_EQ(P('A').calls, 0);
    P('C').onEvent = nullptr;
    EXPECT_EQ(Dispatch(), (Calls{"C", "B"}));
}

TEST_F(EventBus, AHandlerDispatchingAnotherTypeSeesThatDispatchFinishBeforeItReturns) {
    Make(2);
    Probe other("X", journal);
    Bus().RegisterClientEventListener(kOther, &other);
    P('B').onEvent = [&](ClientEventType, const EventParams&) {
        // X lands between "B" and "B done" only if the inner dispatch runs to its end inside this
        // call instead of being queued.
        Bus().DispatchClientEvent(kOther, {std::string("tip")});
        journal->push_back("B done");
    };
    EXPECT_EQ(Dispatch(), (Calls{"B", "X", "B done", "A"}));
}

TEST_F(EventBus, AScopedSubscriptionRegistersInOrderAndUnregistersItselfWhenItEnds) {
    Make(1);
    {
        // Declared before the subscription and therefore destroyed after it, so the subscription
        // unregisters the probe while it still exists.
        Probe late("Z", journal);
        ScopedClientEventSubscription subscription;
        subscription.Subscribe(&late, {kType, kOther});
        EXPECT_EQ(Dispatch(), (Calls{"Z", "A"}));
        EXPECT_EQ(Bus().ListenerCount(kOther), 1);
    }
    EXPECT_EQ(Dispatch(), (Calls{"A"}));
    EXPECT_EQ(Bus().ListenerCount(kOther), 0);
}

// Every listener of the game: registered from its hook (waking, or the scene's start for the ad
// facade), gone from the bus once its object is destroyed.
TEST_F(EventBus, TheGamesListenersJoinAtTheirHookAndLeaveWhenTheirObjectIsDestroyed) {
    struct Listener {
        const char* name;
        std::function<void(engine::SceneObject&)> add;
        std::vector<ClientEventType> types;
        bool fromStart;
    };
    // The facade first: the race controller's set-up makes one of its own.
    const Listener listeners[] = {
        {"SDKManager", [](engine::SceneObject& o) { o.AddComponent<SDKManager>(); }, {ClientEventType::ReturnGame}, true},
        {"TaskManager", [](engine::SceneObject& o) { o.AddComponent<TaskManager>(); }, {ClientEventType::CanStart}, false},
        {"QuestManager", [](engine::SceneObject& o) { o.AddComponent<QuestManager>(); },
         {ClientEventType::Claim, ClientEventType::DoubleClaim}, false},
        {"PlayerManager", [](engine::SceneObject& o) { o.AddComponent<PlayerManager>(); }, {ClientEventType::ShowFreeSkin},
         false},
    };
    for (const Listener& l : listeners) {
        SCOPED_TRACE(l.name);
        engine::SceneObject& o = GetEngine().CreateObject(l.name);
        l.add(o);
        // Components that register on waking are on the bus as soon as they are added; the one
        // that registers at the start appears only after the first frame. The count after that
        // frame is exactly 1 for both kinds.
        for (ClientEventType type : l.types) EXPECT_EQ(Bus().ListenerCount(type), l.fromStart ? 0 : 1);
        Frame();
        for (ClientEventType type : l.types) EXPECT_EQ(Bus().ListenerCount(type), 1);
        GetEngine().Destroy(o);
        Frame();
        for (ClientEventType type : l.types) EXPECT_EQ(Bus().ListenerCount(type), 0);
    }
}
