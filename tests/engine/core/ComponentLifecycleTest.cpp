// How the engine calls a component's hooks: order, activation, destruction.
#include <gmock/gmock.h>

#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

// Recorder components write the name of each hook they receive into one shared journal, and the
// tests compare that journal with the exact order expected. Where order alone is not enough, small
// local components note what they could see from inside a hook. Many tests clear the journal after
// setting up, so that only the hooks under test remain. Creation and activation take effect at
// once, whereas destruction needs a frame to finish.
class ComponentLifecycle : public EngineFixture {
protected:
    Journal journal = MakeJournal();
};

TEST_F(ComponentLifecycle, WakesAndEnablesAtOnceThenStartsBeforeTheFirstUpdate) {
    SceneObject& o = GetEngine().CreateObject("o");
    o.AddComponent<Recorder>(journal, "a", true);
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "a.OnEnable"));
    Frame();
    Frame();
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                      "a.LateUpdate"));
}

TEST_F(ComponentLifecycle, AllStartsOfAFrameRunBeforeAnyUpdate) {
    SceneObject& o = GetEngine().CreateObject("o");
    o.AddComponent<Recorder>(journal, "a", true);
    o.AddComponent<Recorder>(journal, "b", true);
    // Drops the Awake and OnEnable entries that AddComponent has already caused.
    journal->clear();
    Frame();
    EXPECT_THAT(*journal, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

// Awake reads a field that is filled in only after AddComponent has returned. Outside a batch it
// would run inside AddComponent and find the handle empty; the batch holds it back until the scope
// ends.
TEST_F(ComponentLifecycle, ObjectsBuiltInABatchWakeOnlyWhenTheBatchCloses) {
    struct Reader : Component {
        Handle<SceneObject> target;
        bool sawTarget = false;
        void Awake() override { sawTarget = static_cast<bool>(target); }
    };
    Reader* reader = nullptr;
    {
        Engine::BuildBatch batch(GetEngine());
        reader = &GetEngine().CreateObject("reader").AddComponent<Reader>();
        reader->target = GetEngine().CreateObject("target");   // filled after AddComponent, as builders do
        EXPECT_FALSE(reader->sawTarget);
    }
    EXPECT_TRUE(reader->sawTarget);
}

TEST_F(ComponentLifecycle, DeactivatingAParentDisablesEveryChildAndReactivatingEnablesThem) {
    SceneObject& parent = GetEngine().CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    SceneObject& grandChild = child.CreateChild("grandChild");
    child.AddComponent<Recorder>(journal, "child");
    grandChild.AddComponent<Recorder>(journal, "grand");
    journal->clear();

    parent.SetActive(false);
    EXPECT_FALSE(grandChild.ActiveInHierarchy());
    // An object keeps its own active flag when a parent is hidden; only its state in the hierarchy
    // changes.
    EXPECT_TRUE(grandChild.ActiveSelf());
    EXPECT_THAT(*journal, ElementsAre("child.OnDisable", "grand.OnDisable"));

    journal->clear();
    child.SetActive(false);   // hidden twice: nothing new to tell
    // The parent is back, but the child's own flag now keeps the branch hidden, so no OnEnable is
    // due until the child is activated too.
    parent.SetActive(true);
    EXPECT_TRUE(journal->empty());
    EXPECT_FALSE(grandChild.ActiveInHierarchy());
    child.SetActive(true);
    EXPECT_THAT(*journal, ElementsAre("child.OnEnable", "grand.OnEnable"));
}

TEST_F(ComponentLifecycle, AParentsOnEnableFindsItsWholeBranchActiveAndItsOnDisableFindsItInactive) {
    // A panel that looks its controls up by name when it is shown relies on this.
    struct Looker : Component {
        std::vector<std::string> seen;
        void OnEnable() override { seen.push_back(GetEngine().Find("leaf") ? "found" : "missing"); }
        // The leaf is inactive by this time, so it is looked up through its parent, which also
        // finds inactive children.
        void OnDisable() override { seen.push_back(GetObject().FindChild("branch/leaf")->ActiveInHierarchy() ? "on" : "off"); }
    };
    SceneObject& panel = GetEngine().CreateObject("panel");
    panel.CreateChild("branch").CreateChild("leaf");
    auto& looker = panel.AddComponent<Looker>();
    panel.SetActive(false);
    panel.SetActive(true);
    // The first "found" comes from adding the component to an active panel, the other two from
    // hiding and showing it.
    EXPECT_THAT(looker.seen, ElementsAre("found", "off", "found"));
}

TEST_F(ComponentLifecycle, AComponentOnAnInactiveObjectWakesAtItsFirstActivation) {
    SceneObject& o = GetEngine().CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Recorder>(journal, "a", true);
    // A whole frame passes without a hook: while the object is inactive, even Awake is held back.
    Frame();
    EXPECT_TRUE(journal->empty());
    o.SetActive(true);
    Frame();
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(ComponentLifecycle, DisablingAComponentStopsItsUpdatesAndEnablingDoesNotStartItAgain) {
    SceneObject& o = GetEngine().CreateObject("o");
    auto& a = o.AddComponent<Recorder>(journal, "a", true);
    Frame();
    a.SetEnabled(false);
    // Clears the OnDisable entry as well, so what follows shows that the disabled frame adds
    // nothing and that Start is not repeated.
    journal->clear();
    Frame();
    a.SetEnabled(true);
    Frame();
    EXPECT_THAT(*journal, ElementsAre("a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST_F(ComponentLifecycle, DestructionWaitsForTheEndOfTheFrame) {
    struct Destroyer : Component {
        Handle<SceneObject> victim;
        bool victimAliveAfterDestroy = false;
        void Update() override {
            // The handle is empty in the first frame, before the test sets it, and must not be
            // dereferenced then.
            if (!victim) return;
            GetEngine().Destroy(*victim);
            victimAliveAfterDestroy = static_cast<bool>(victim);
        }
    };
    SceneObject& victim = GetEngine().CreateObject("victim");
    victim.CreateChild("child").AddComponent<Recorder>(journal, "child");
    auto& destroyer = GetEngine().CreateObject("destroyer").AddComponent<Destroyer>();
    // Kept separately to show that a child goes with its destroyed parent.
    Handle<SceneObject> child = *victim.FindChild("child");
    Frame();   // the destroyer starts before its first Update
    journal->clear();
    destroyer.victim = victim;
    Frame();
    EXPECT_TRUE(destroyer.victimAliveAfterDestroy);
    EXPECT_FALSE(destroyer.victim);
    EXPECT_FALSE(child);
    // An active component is disabled before it is destroyed, even when it goes along with its
    // parent.
    EXPECT_THAT(*journal, ElementsAre("child.OnDisable", "child.OnDestroy"));
    EXPECT_EQ(GetEngine().Find("victim"), nullptr);
}

TEST_F(ComponentLifecycle, ADestroyedComponentLeavesItsObjectInPlace) {
    SceneObject& o = GetEngine().CreateObject("o");
    auto& a = o.AddComponent<Recorder>(journal, "a");
    Handle<Recorder> handle = a;
    GetEngine().Destroy(a);
    // Lookups skip a component as soon as it is marked for destruction, while the handle is
    // checked after the frame that removes it.
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);   // already gone for lookups
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(GetEngine().Find("o"), &o);
    EXPECT_TRUE(o.Components().empty());
}

TEST_F(ComponentLifecycle, ApplicationPauseReachesOnlyLiveComponents) {
    GetEngine().CreateObject("on").AddComponent<Recorder>(journal, "on");
    SceneObject& off = GetEngine().CreateObject("off");
    off.AddComponent<Recorder>(journal, "off");
    off.SetActive(false);
    // Removes the hooks of the setup, including the OnDisable of the hidden object, which must
    // then hear neither pause nor resume.
    journal->clear();
    GetEngine().SetApplicationPaused(true);
    GetEngine().SetApplicationPaused(false);
    EXPECT_THAT(*journal, ElementsAre("on.Pause", "on.Resume"));
}

TEST_F(ComponentLifecycle, MessagesReachEveryHandlerBoundUnderTheirName) {
    struct Listener : Component {
        std::vector<std::string> heard;
        void Awake() override {
            BindMessage("AfterJump", [this](const std::string&) { heard.push_back("AfterJump"); });
            BindMessage("Say", [this](const std::string& text) { heard.push_back(text); });
        }
    };
    SceneObject& o = GetEngine().CreateObject("o");
    auto& a = o.AddComponent<Listener>();
    auto& b = o.AddComponent<Listener>();
    // Returns true when a handler was bound under the name, and false for a name that has none.
    // Both listeners on the object hear each message, not just the first one.
    EXPECT_TRUE(o.SendMessage("AfterJump"));
    EXPECT_TRUE(o.SendMessage("Say", "你好"));
    EXPECT_FALSE(o.SendMessage("Nobody"));
    EXPECT_THAT(a.heard, ElementsAre("AfterJump", "你好"));
    EXPECT_EQ(a.heard, b.heard);
}

TEST_F(ComponentLifecycle, TheFrameRunsItsStepsInOrder) {
    // Update, then routines, then LateUpdate, then destruction: each step sees the one before.
    struct Stepper : Component {
        Journal journal;
        explicit Stepper(Journal j) : journal(std::move(j)) {}
        // Static, with the journal passed by value: the coroutine keeps its own copy of the
        // parameter across suspensions and does not reach through the component.
        static Routine Waiter(Journal journal) {
            for (;;) {
                co_await NextFrame();
                journal->push_back("routine");
            }
        }
        void Start() override { StartRoutine(Waiter(journal)); }
        void Update() override { journal->push_back("Update"); }
        void LateUpdate() override { journal->push_back("LateUpdate"); }
        void OnDestroy() override { journal->push_back("OnDestroy"); }
    };
    auto& s = GetEngine().CreateObject("s").AddComponent<Stepper>(journal);
    // The first frame runs Start, which launches the routine. Its entries are cleared so that the
    // next frame shows one full round.
    Frame();
    journal->clear();
    Frame();
    GetEngine().Destroy(s.GetObject());   // no further hooks, and its routine is over
    // The object was marked between frames, so this frame adds only OnDestroy: neither Update, the
    // routine nor LateUpdate runs for it again.
    Frame();
    EXPECT_THAT(*journal, ElementsAre("Update", "routine", "LateUpdate", "OnDestroy"));
}
