// Buttons: a press reaches each listener once, only when the button can take it, and survives
// listeners that rearrange the button under it.
#include <gmock/gmock.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

namespace {

// Canvas / Panel / Button, as a menu screen builds it.
struct ButtonTree {
    // Members initialise in the order they are declared, and each one is made from the one before
    // it, so canvas, panel, object and button must stay in this order below.
    explicit ButtonTree(Engine& engine)
        : canvas(engine.CreateObject("Canvas")), panel(canvas.CreateChild("Panel")),
          object(panel.CreateChild("Button")), button(object.AddComponent<Button>()) {}
    SceneObject& canvas;
    SceneObject& panel;
    SceneObject& object;
    Button& button;
};

} // namespace

// GoogleTest builds a new fixture object for each test, so every test starts with its own tree and
// an empty call log.
class Buttons : public EngineFixture {
protected:
    ButtonTree tree{GetEngine()};
    // Bound to the tree's button, so tree has to be declared first.
    Button& button = tree.button;
    std::vector<std::string> calls;

    void Listen(std::string name) {
        // The name is captured by value because the parameter is gone by the time a press runs the
        // listener.
        button.AddListener([this, name] { calls.push_back(name); });
    }
};

TEST_F(Buttons, APressCallsEachListenerOnceInTheOrderAdded) {
    Listen("a");
    Listen("b");
    EXPECT_TRUE(button.Press());
    EXPECT_THAT(calls, ElementsAre("a", "b"));
}

TEST_F(Buttons, APressThatCannotReachTheButtonCallsNobody) {
    struct Case {
        const char* why;
        // A plain function pointer is enough because the lambdas below capture nothing; the engine
        // and the tree come in as arguments.
        void (*block)(Engine&, ButtonTree&);
    };
    const Case cases[] = {
        {"not interactable", [](Engine&, ButtonTree& t) { t.button.SetInteractable(false); }},
        {"component disabled", [](Engine&, ButtonTree& t) { t.button.SetEnabled(false); }},
        {"object inactive", [](Engine&, ButtonTree& t) { t.object.SetActive(false); }},
        {"a parent inactive", [](Engine&, ButtonTree& t) { t.canvas.SetActive(false); }},
        {"a group above not interactable",
         [](Engine&, ButtonTree& t) { t.canvas.AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"its own group not interactable",
         [](Engine&, ButtonTree& t) { t.object.AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"object destroyed this frame", [](Engine& e, ButtonTree& t) { e.Destroy(t.object); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh tree for each case keeps one block from hiding whether the next one works by
        // itself.
        ButtonTree t(GetEngine());
        int presses = 0;
        t.button.AddListener([&] { ++presses; });
        // The block comes after the listener is added, so a count of zero means the press was
        // refused, not that nobody was listening.
        c.block(GetEngine(), t);
        EXPECT_FALSE(t.button.Press());
        EXPECT_EQ(presses, 0);
    }
}

TEST_F(Buttons, GroupsThatDoNotBlockOrAreDisabledOrCutOffLetThePressThrough) {
    auto& blocking = tree.canvas.AddComponent<CanvasGroup>();
    blocking.SetInteractable(false);
    // This group is interactable itself and stops the search upwards, so the blocking group on the
    // canvas never counts for the button.
    tree.panel.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    Listen("cut off");
    EXPECT_TRUE(button.Press());

    // A second tree is needed here: in the first, the panel's group already cuts off the canvas,
    // so a disabled group there would prove nothing.
    ButtonTree other(GetEngine());
    auto& disabled = other.canvas.AddComponent<CanvasGroup>();
    disabled.SetInteractable(false);
    disabled.SetEnabled(false);
    EXPECT_TRUE(other.button.Press());
}

TEST_F(Buttons, AListenerThatRemovesAllListenersEndsThisPressAndLeavesNoneForTheNext) {
    Listen("a");
    button.AddListener([this] {
        calls.push_back("remover");
        button.RemoveAllListeners();   // destroys the very function that is running, once it returns
    });
    // Added behind the remover, so it would show up in the log if the walk went on after the
    // removal.
    Listen("c");
    button.Press();
    EXPECT_THAT(calls, ElementsAre("a", "remover"));
    EXPECT_EQ(button.ListenerCount(), 0);
    button.Press();
    EXPECT_THAT(calls, ElementsAre("a", "remover"));
}

// The first press logs only "adder". The second runs the adder and the 20 listeners it left
// behind, while the 20 more it adds in that press wait again, hence 20 and not 40.
TEST_F(Buttons, AListenerAddedDuringAPressWaitsForTheNextPress) {
    button.AddListener([this] {
        calls.push_back("adder");
        for (int i = 0; i < 20; ++i) Listen("added");   // enough to make the list grow its storage
    });
    button.Press();
    EXPECT_THAT(calls, ElementsAre("adder"));
    button.Press();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "added"), 20);
}

// Whether the button can take the press is settled before the first listener runs. Hiding the
// panel in "closer" therefore does not stop "after", but the second press is refused and the log
// stays at two entries.
TEST_F(Buttons, AListenerThatHidesTheButtonFinishesThePressButBlocksTheNext) {
    button.AddListener([this] {
        calls.push_back("closer");
        tree.panel.SetActive(false);   // what a close button does to its panel
    });
    Listen("after");
    EXPECT_TRUE(button.Press());
    EXPECT_THAT(calls, ElementsAre("closer", "after"));
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Buttons, AListenerCanRebindTheButtonAfreshExactlyOnce) {
    // A canvas's close pattern: clear the bindings, then the next opening binds one again.
    std::function<void()> bind;
    int closes = 0;
    bind = [&] {
        button.AddListener([&] {
            ++closes;
            // Removal has to come before bind, or the new binding would be swept away with the old
            // one. The running function must also outlive this call, since it still reads its
            // captured bind on the next line.
            button.RemoveAllListeners();
            bind();
        });
    };
    bind();
    button.Press();
    button.Press();
    EXPECT_EQ(closes, 2);
    // Each press removes one binding and adds one, and the new one waits for the next press, so
    // two presses give two closes and one listener left.
    EXPECT_EQ(button.ListenerCount(), 1);
}

TEST_F(Buttons, RemovingOneListenerLeavesTheOthers) {
    Listen("a");
    // The id returned here is the only handle for taking out this one listener.
    const ListenerId b = button.AddListener([this] { calls.push_back("b"); });
    Listen("c");
    button.RemoveListener(b);
    button.Press();
    EXPECT_THAT(calls, ElementsAre("a", "c"));
}

TEST_F(Buttons, AHeldButtonShowsPressedUntilLetGoAndComesBackReleasedAfterBeingPutAway) {
    EXPECT_FALSE(button.ShowsPressed());
    button.SetHeld(true);
    EXPECT_TRUE(button.ShowsPressed());
    button.SetHeld(false);
    EXPECT_FALSE(button.ShowsPressed());

    // A panel closed under the finger: shown again, its button is not still down.
    button.SetHeld(true);
    // Going inactive has to clear the held state itself. If it only hid the pressed look, the look
    // would return when the panel is shown again.
    tree.panel.SetActive(false);
    tree.panel.SetActive(true);
    EXPECT_FALSE(button.ShowsPressed());
    EXPECT_TRUE(calls.empty()) << "holding is no press";
}

TEST_F(Buttons, AButtonThatWouldNotTakeThePressNeverShowsPressed) {
    button.SetHeld(true);
    button.SetInteractable(false);
    EXPECT_FALSE(button.ShowsPressed());
    // Made interactable again so that the panel's group is the only thing blocking the button in
    // the last check.
    button.SetInteractable(true);
    tree.panel.AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(button.ShowsPressed());
}
