// The race between set-up and finish: the start tap, the clock, the crowns, the results board,
// the respawn and the free mode's lives.
#include <gtest/gtest.h>

#include "game/foundation/Strings.h"
#include "game/race/RaceSceneFixture.h"

namespace race_tests {
namespace {

using game::Strings;

// A three-horse level (5) of plain horses: nothing moves the bars but the test.
class RaceProgress : public RaceScene {
protected:
    // Both keys are stored before Begin because set-up reads them while it builds the scene. A 1
    // under showInstruction marks the instruction as already seen, so no panel holds back the
    // start tap.
    void BeginLevel(int level = 5) {
        Store().SetInt(Strings::gameLevel, level);
        Store().SetInt(Strings::showInstruction, 1);
        Begin();
    }
    // Each call makes a fresh object, since ReSpawn destroys the doll it is given when the wait
    // ends.
    SceneObject& Doll() { return GetEngine().CreateObject("RagDoll"); }
    // Sends the event that lifts the lock on the start tap. Set-up leaves mCanStart false, so a
    // tap before this does nothing.
    void CanStart() { game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::CanStart); }
    // Sets the player's bar, then opponent 1's and opponent 2's. A higher value means further
    // along the course, so the largest one leads.
    void Bars(float p, float a1, float a2) {
        Bar(0).SetValue(p);
        Bar(1).SetValue(a1);
        Bar(2).SetValue(a2);
    }
};

using RaceStart = RaceProgress;

TEST_F(RaceStart, TheFirstTapAfterTheOfferClosedStartsTheRaceATenthOfASecondLater) {
    BeginLevel();
    Tap();
    EXPECT_FALSE(tm->isDone) << "the free-skin offer is still open";

    CanStart();
    // A press and one frame keep the check close to the tap: isDone flips in that frame while
    // startPlaying still has its tenth of a second to wait.
    Press();
    Frame();
    EXPECT_TRUE(tm->isDone);
    EXPECT_FALSE(Shown(*tm->uI_Elements.tapToRun));
    EXPECT_FALSE(Game().startPlaying);
    RunSeconds(0.1);
    EXPECT_TRUE(Game().startPlaying);
    EXPECT_TRUE(Shown(tm->uI_Elements.pauseBtn->GetObject()));
}

// Stores level 3 without BeginLevel, which would mark the instruction as seen and keep the panel
// shut.
TEST_F(RaceStart, TapsWhileTheInstructionIsOpenDoNotStartAndTheOneAfterItClosedDoes) {
    Store().SetInt(Strings::gameLevel, 3);
    Begin();
    ASSERT_TRUE(tm->isInstruction);
    CanStart();
    Tap();
    EXPECT_FALSE(tm->isDone);

    // The panel is hidden at once but the tap lock outlives it: a tap after 0.3 s is still
    // refused, and one after a further 0.3 s is taken.
    tm->CloseInstructionPanel();
    EXPECT_FALSE(Shown(*tm->uI_Elements.instructionPanel));
    RunSeconds(0.3);
    Tap();
    EXPECT_FALSE(tm->isDone) << "the panel is still closing";

    RunSeconds(0.3);
    Tap();
    EXPECT_TRUE(tm->isDone);
}

// Both taps would feed the same totalSeconds. About 3.5 s pass after the first tap, giving ticks
// at 1, 2 and 3; a second routine begun at 0.5 s would add its own three and bring the total near
// 6.
TEST_F(RaceStart, ASecondTapStartsNoSecondClock) {
    BeginLevel();
    CanStart();
    Tap();
    RunSeconds(0.5);
    Tap();
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(tm->totalSeconds, 3.f);
    EXPECT_EQ(tm->uI_Elements.countDownTime->GetText(), "00 : 03");
}

using RaceClock = RaceProgress;

// The rows sit on both sides of each change of format: 59 to 60 carries into the minutes, and 599
// to 600 drops the leading zero of the minutes. 125 ticks are 2 * 60 + 5, hence "02 : 05".
TEST_F(RaceClock, ReadsMinutesAndSecondsWithLeadingZerosBelowTen) {
    BeginLevel();
    const struct { int ticks; const char* text; } cases[] = {
        {1, "00 : 01"}, {59, "00 : 59"}, {60, "01 : 00"}, {125, "02 : 05"}, {599, "09 : 59"}, {600, "10 : 00"},
        {605, "10 : 05"}};
    for (const auto& c : cases) {
        // Seconds and minutes are both running state, so each row has to clear the two of them or
        // it would count on from the row before.
        tm->totalSeconds = tm->totalMinutes = 0.f;
        for (int i = 0; i < c.ticks; ++i) {   // what each tick of the clock routine does
            tm->totalSeconds += 1.f;
            tm->SetTime();
        }
        EXPECT_EQ(tm->uI_Elements.countDownTime->GetText(), c.text) << c.ticks << " ticks";
        EXPECT_EQ(tm->levelTime, c.text);
    }
}

TEST_F(RaceClock, TicksOncePerRealSecondFromTheStartTap) {
    BeginLevel();
    EXPECT_EQ(tm->uI_Elements.countDownTime->GetText(), "00 : 00") << "the scene's text until the first tick";
    CanStart();
    Tap();
    RunSeconds(125.0, 0.25);
    EXPECT_EQ(tm->uI_Elements.countDownTime->GetText(), "02 : 05");
}

TEST_F(RaceClock, SkipsTheTicksThatFallWhileThePauseIsOn) {
    BeginLevel();
    CanStart();
    Press();
    Frame();   // the start tap: the clock ticks 1 s, 2 s, ... after this frame
    Release();
    // Stopping half-way between two ticks keeps a frame's rounding from changing the count.
    RunSeconds(2.5);
    EXPECT_FLOAT_EQ(tm->totalSeconds, 2.f);

    tm->PauseGame();
    EXPECT_TRUE(tm->isPaused);
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(tm->totalSeconds, 2.f);
    tm->ResumeGame();
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(tm->totalSeconds, 4.f) << "the three ticks of the pause are not made up";
}

TEST_F(RaceClock, StopsForGoodWhenTheCountdownIsStopped) {
    BeginLevel();
    CanStart();
    Tap();
    RunSeconds(2.5);
    // The flag is raised between the second and third tick. Three more seconds would bring three
    // ticks if the routine still counted.
    Game().stopCountdown = true;
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(tm->totalSeconds, 2.f);
}

using RaceCrowns = RaceProgress;

// The bars hold distance covered, so the least to run is the largest value. The rows give each
// horse the lead once and then hand it back to the player.
TEST_F(RaceCrowns, TheHorseWithTheLeastToRunWearsTheCrown) {
    BeginLevel();
    StartRace();
    const struct { float p, a1, a2; bool player, one, two; } cases[] = {
        {10.f, 5.f, 5.f, true, false, false},
        {5.f, 10.f, 5.f, false, true, false},
        {5.f, 5.f, 10.f, false, false, true},
        {12.f, 11.f, 0.f, true, false, false},
    };
    // All rows run in one race, so each frame must also take the crown off the previous leader:
    // the second row fails if the player's crown from the first stays on.
    for (const auto& c : cases) {
        Bars(c.p, c.a1, c.a2);
        Frame();
        EXPECT_EQ(Shown(*tm->playCrown), c.player) << c.p << " " << c.a1 << " " << c.a2;
        EXPECT_EQ(Shown(*tm->AICrown1), c.one) << c.p << " " << c.a1 << " " << c.a2;
        EXPECT_EQ(Shown(*tm->AICrown2), c.two) << c.p << " " << c.a1 << " " << c.a2;
    }
}

TEST_F(RaceCrowns, ATieForTheLeadLeavesTheCrownsWhereTheyWere) {
    BeginLevel();
    StartRace();
    // Gives the crown to a known horse first; otherwise a tie that shows no crown at all could not
    // be told from one that leaves it alone.
    Bars(5.f, 5.f, 10.f);   // opponent 2 leads
    Frame();
    ASSERT_TRUE(Shown(*tm->AICrown2));

    // The player and opponent 1 share the lead at 10, so neither is strictly ahead. Opponent 2
    // keeps the crown although it is now last with 5.
    Bars(10.f, 10.f, 5.f);   // P = A1 < A2
    Frame();
    EXPECT_FALSE(Shown(*tm->playCrown));
    EXPECT_FALSE(Shown(*tm->AICrown1));
    EXPECT_TRUE(Shown(*tm->AICrown2));

    Bars(10.f, 10.f, 10.f);
    Frame();
    EXPECT_TRUE(Shown(*tm->AICrown2));
}

TEST_F(RaceCrowns, NoCrownMovesBeforeTheStart) {
    BeginLevel();
    // These values would crown the player in a running race; here StartRace has not been called.
    Bars(10.f, 0.f, 0.f);
    Frame();
    EXPECT_FALSE(Shown(*tm->playCrown));
}

// Fixture for the results board, with fixed names and skins in place of the ones set-up hands out.
class RaceBoard : public RaceProgress {
protected:
    // The selected skin is stored before BeginLevel, which reads it. The names are written
    // afterwards, because set-up gives the opponents random ones that would replace them.
    void Prepare(int level = 5) {
        Store().SetInt(Strings::selectedIndex, 1);
        BeginLevel(level);
        tm->uI_Elements.playerName->SetText("Me");
        tm->uI_Elements.agentName1->SetText("One");
        tm->uI_Elements.agentName2->SetText("Two");
        tm->GetMatIndex("Agent1", 3);
        tm->GetMatIndex("Agent2", 4);
        tm->GetMatIndex("Agent3", 0);   // not an opponent: ignored
    }
    // Joins the three places into one string, first to third, so a single comparison checks the
    // whole order.
    std::string Names() const {
        const auto& ui = tm->uI_Elements;
        return ui.firstPlayerName->GetText() + "," + ui.secondPlayerName->GetText() + "," + ui.thirdPlayerName->GetText();
    }
};

TEST_F(RaceBoard, OrdersTheHorsesByTheirBars) {
    Prepare();
    const struct { float s0, s1, s2; const char* order; } cases[] = {
        {10.f, 10.f, 5.f, "Me,One,Two"},   // the player wins a tie for first
        {5.f, 10.f, 10.f, "One,Two,Me"},   // opponent 1 wins a tie with opponent 2
        {10.f, 12.f, 10.f, "One,Me,Two"},
        {10.f, 5.f, 12.f, "Two,Me,One"},
        {3.f, 5.f, 12.f, "Two,One,Me"},
        {20.f, 5.f, 5.f, "Me,Two,One"},
        {0.f, 0.f, 0.f, "Me,Two,One"},
    };
    // The tie rules differ by place. Equal opponents ahead of the player go One, Two, but behind
    // the player they go Two, One. Hence 20, 5, 5 gives "Me,Two,One", and so does 0, 0, 0, where
    // the player takes the three-way tie.
    for (const auto& c : cases) {
        Bars(c.s0, c.s1, c.s2);
        tm->CheckRanks();
        EXPECT_EQ(Names(), c.order) << c.s0 << " " << c.s1 << " " << c.s2;
    }
}

TEST_F(RaceBoard, ShowsEachHorsesPicture) {
    Prepare();
    // 12 beats 10 beats 5, so the order is opponent 1, player, opponent 2. Prepare gave the
    // opponents skins 3 and 4.
    Bars(10.f, 12.f, 5.f);
    tm->CheckRanks();
    const auto& ui = tm->uI_Elements;
    EXPECT_EQ(ui.firstPlayerImg->GetSprite(), tm->AISkins[3]);
    // The player's pictures are shifted by one because entry 0 belongs to the stored value -1, the
    // horse's own look.
    EXPECT_EQ(ui.secondPlayerImg->GetSprite(), tm->playerSkins[2]);   // "selectedIndex" 1 + 1
    EXPECT_EQ(ui.thirdPlayerImg->GetSprite(), tm->AISkins[4]);
}

TEST_F(RaceBoard, ASoloLevelStillFillsAllThreePlaces) {
    Prepare(1);   // the opponents are hidden and their bars stay at 0
    // A full bar puts the player first. The two idle opponents tie at 0 behind it, and that tie
    // goes to opponent 2.
    Bar(0).SetValue(Bar(0).MaxValue());
    tm->CheckRanks();
    EXPECT_EQ(Names(), "Me,Two,One");
}

using RaceRespawn = RaceProgress;

TEST_F(RaceRespawn, ADeadHorseComesBackAtItsCheckpointAfterOneAndAHalfSeconds) {
    BeginLevel();
    StartRace();
    SceneObject& doll = Doll();
    // The plain reference would dangle once the doll is destroyed; the handle turns false instead
    // and can still be tested.
    engine::Handle<SceneObject> dollHandle = doll;
    tm->ReSpawn(*ai1, {2.f, 0.5f, 7.f}, doll);
    EXPECT_FALSE(Shown(*ai1));

    // The checks at 1.45 s and 1.55 s bracket the wait of 1.5 s.
    RunSeconds(1.45);
    EXPECT_FALSE(Shown(*ai1));
    EXPECT_TRUE(dollHandle);

    RunSeconds(0.1);
    EXPECT_TRUE(Shown(*ai1));
    EXPECT_FALSE(dollHandle);
    EXPECT_TRUE(engine::math::Approximately(ai1->GetTransform().Position(), {2.f, 0.5f, 7.f}));
    EXPECT_EQ(tm->killCount, 0) << "only the player's deaths are counted";
    EXPECT_EQ(tm->totalHearts, 3);
}

// Running time before and after the pause adds up: 0.5 + 0.9 = 1.4 s is still short of 1.5, and
// another 0.15 passes it. If the 2 s of pause counted, the horse would be back before the first
// check.
TEST_F(RaceRespawn, PausingDuringTheWaitExtendsIt) {
    BeginLevel();
    StartRace();
    tm->ReSpawn(*player, {0.f, 0.5f, 3.f}, Doll());
    RunSeconds(0.5);
    tm->PauseGame();
    RunSeconds(2.0);
    tm->ResumeGame();
    RunSeconds(0.9);
    EXPECT_FALSE(Shown(*player));
    RunSeconds(0.15);
    EXPECT_TRUE(Shown(*player));
    EXPECT_EQ(tm->killCount, 1);
}

using RaceFreeMode = RaceProgress;

TEST_F(RaceFreeMode, ThreeLivesHeartsGoFromTheLastAndTheThirdDeathEndsTheRun) {
    Game().isFreeMode = true;
    Begin();
    StartRace();
    SceneObject& hearts = *tm->uI_Elements.playerHearts;
    // The counter is filled by hand so that its text can be recognised on the final panel.
    tm->uI_Elements.coinsPicked->SetText("7");

    // The heart that goes has the index of the lives left: the first death leaves 2 and hides
    // child 2, the next leaves 1 and hides child 1.
    tm->ReSpawn(*player, {}, Doll());
    EXPECT_TRUE(Shown(hearts.Child(0)));
    EXPECT_TRUE(Shown(hearts.Child(1)));
    EXPECT_FALSE(Shown(hearts.Child(2)));
    // 1.6 s outlasts the 1.5 s wait, so the player is back on the course before the next death is
    // reported.
    RunSeconds(1.6);
    ASSERT_TRUE(Shown(*player));

    tm->ReSpawn(*player, {}, Doll());
    EXPECT_TRUE(Shown(hearts.Child(0)));
    EXPECT_FALSE(Shown(hearts.Child(1)));
    RunSeconds(1.6);
    ASSERT_TRUE(Shown(*player));
    EXPECT_EQ(tm->killCount, 2);

    // The last death takes the other path: the coins are copied to the panel's total at once and
    // no return is scheduled.
    tm->ReSpawn(*player, {}, Doll());
    EXPECT_FALSE(Shown(hearts.Child(0)));
    EXPECT_EQ(tm->totalHearts, 0);
    EXPECT_FALSE(Shown(*player));
    EXPECT_EQ(tm->uI_Elements.totalCollectedCoins->GetText(), "7");
    // Well past the usual 1.5 s, so a return that had been scheduled would have shown the horse by
    // now.
    RunSeconds(4.0);
    EXPECT_FALSE(Shown(*player)) << "no respawn after the last life";
    EXPECT_TRUE(Shown(*tm->uI_Elements.freeModeStatsPanel));
}

} // namespace
} // namespace race_tests
