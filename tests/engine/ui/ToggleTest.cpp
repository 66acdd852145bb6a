// Toggles: change listeners, presses, and groups that keep one member on.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

// Builds toggles on fresh scene objects and lets their listeners write "name on" or "name off"
// into one shared journal, so that a test can check which changes were announced and in what
// order. State is changed through SetIsOn, SetIsOnWithoutNotify and Press, and Press also reports
// whether it was taken. The group tests join toggles to a ToggleGroup and check which member it
// leaves on.
class Toggles : public EngineFixture {
protected:
    Toggle& Make(const std::string& name, std::vector<std::string>* journal = nullptr) {
        Toggle& t = GetEngine().CreateObject(name).AddComponent<Toggle>();
        if (journal) t.AddListener([journal, name](bool on) { journal->push_back(name + (on ? " on" : " off")); });
        return t;
    }
    std::vector<std::string> heard;
};

TEST_F(Toggles, ListenersHearEachChangeWithTheNewStateAndNothingForNoChange) {
    Toggle& sound = Make("sound", &heard);
    sound.SetIsOn(true);
    sound.SetIsOn(true);
    EXPECT_TRUE(sound.Press());
    // The press above has switched the toggle off, so this is a real change back to on: it adds
    // nothing to the journal, yet IsOn reports it.
    sound.SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound on", "sound off"}));
    EXPECT_TRUE(sound.IsOn());
}

TEST_F(Toggles, APressDoesNothingWhenTheToggleCannotTakeIt) {
    Toggle& t = Make("t", &heard);
    t.SetInteractable(false);
    EXPECT_FALSE(t.Press());
    t.SetInteractable(true);
    t.GetObject().SetActive(false);
    EXPECT_FALSE(t.Press());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Toggles, InAGroupTurningOneOnTurnsTheOtherOffBeforeItsOwnListenersRun) {
    ToggleGroup& group = GetEngine().CreateObject("tabs").AddComponent<ToggleGroup>();
    Toggle& a = Make("a", &heard);
    Toggle& b = Make("b", &heard);
    a.SetGroup(&group);
    b.SetGroup(&group);
    a.SetIsOn(true);
    // Looks at a while b is still announcing itself, so the test fails if the group switches a off
    // only after b's listeners have run.
    b.AddListener([&](bool on) {
        if (on) {
            EXPECT_FALSE(a.IsOn());
        }
    });
    b.SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a on", "a off", "b on"}));
    EXPECT_EQ(group.FirstOn(), &b);
}

TEST_F(Toggles, AGroupKeepsItsLastToggleOnAgainstAPressUnlessSwitchingOffIsAllowed) {
    ToggleGroup& group = GetEngine().CreateObject("tabs").AddComponent<ToggleGroup>();
    Toggle& a = Make("a");
    a.SetGroup(&group);
    a.SetIsOn(true);
    EXPECT_FALSE(a.Press());
    EXPECT_TRUE(a.IsOn());
    group.SetAllowSwitchOff(true);
    EXPECT_TRUE(a.Press());
    EXPECT_FALSE(group.AnyOn());
}

TEST_F(Toggles, JoiningAGroupThatHasOneOnTurnsTheNewcomerOffAndADestroyedMemberIsForgotten) {
    ToggleGroup& group = GetEngine().CreateObject("tabs").AddComponent<ToggleGroup>();
    Toggle& a = Make("a");
    Toggle& b = Make("b");
    a.SetIsOn(true);
    b.SetIsOn(true);
    a.SetGroup(&group);
    // Both toggles are on here; a is already a member, so b is the one that gives way.
    b.SetGroup(&group);
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(b.IsOn());

    GetEngine().Destroy(a.GetObject());
    Frame();
    EXPECT_EQ(group.Toggles(), (std::vector<Toggle*>{&b}));
    b.SetIsOn(true);
    EXPECT_EQ(group.FirstOn(), &b);
}
