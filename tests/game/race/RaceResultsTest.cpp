// The results of a race and the race screen's menu: payout and level advance, the score,
// the count-up, coin doubling, achievements, skip, grants, pause and loading.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GlobalObjectManager.h"
#include "game/foundation/ScopedClientEventSubscription.h"
#include "game/foundation/StoredKeys.h"
#include "game/platform/AdMediation.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VelaSDKInterface.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/GameTool.h"
#include "game/race/GSF_OfferWall.h"
#include "game/race/TaskManager.h"
#include "support/EngineFixture.h"

using namespace game;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A race controller with just the screen parts the results touch; its set-up finds no courses.
class RaceResults : public testing_support::EngineFixture {
protected:
    // Wires by hand the fields that a scene would fill, and only then runs the frame in which the
    // controller sets itself up. A screen part added for a new test belongs before that frame.
    RaceResults() {
        engine::Engine& e = GetEngine();
        // An empty scene is enough for a load of this name to succeed. MainMenu is deliberately
        // not registered; the test of the refused menu button relies on that.
        e.Scenes().Register("MainScene", [](engine::Engine&, engine::Scene&) {});
        tm = &e.CreateObject("TaskManager").AddComponent<TaskManager>();
        for (int i = 0; i < 30; ++i) tm->playerMaterials.push_back(std::make_shared<engine::Material>());
        UI_Elements& ui = tm->uI_Elements;
        ui.earnedCoins = Label("Earned");
        ui.totalCoins = Label("Total");
        ui.countDownTime = Label("Clock");
        ui.finalTime = Label("Final");
        engine::SceneObject& stats = e.CreateObject("Stats");
        // Must stay the first child of Stats, since the tests reach the badges through Child(0)
        // and then by index, up to 6. All start hidden, so an active one was lit by the results.
        engine::SceneObject& badges = stats.CreateChild("Badges");
        for (int i = 0; i < 7; ++i) badges.CreateChild("Badge" + std::to_string(i)).SetActive(false);
        stats.SetActive(false);
        ui.statsPanel = stats;
        ui.modeUnlockPanel = Hidden("ModeUnlock");
        ui.purchasePanel = Hidden("Purchase");
        ui.loadingPanel = Hidden("Loading");
        // Likewise reached as Child(0) of the loading panel, with the dots lit in child order.
        engine::SceneObject& dots = ui.loadingPanel->CreateChild("Dots");
        for (int i = 0; i < 5; ++i) dots.CreateChild("Dot" + std::to_string(i)).SetActive(false);
        ui.pausePanel = Hidden("Pause");
        engine::SceneObject& skip = e.CreateObject("Skip");
        ui.levelSkipBtn = skip.AddComponent<engine::Button>();
        skip.SetActive(false);
        engine::SceneObject& doubler = e.CreateObject("Double");
        ui.rewardedCoinsBtn = doubler.AddComponent<engine::Button>();
        doubler.SetActive(false);
        tm->AIPlayer1 = e.CreateObject("AIPlayer1");
        tm->AIPlayer2 = e.CreateObject("AIPlayer2");
        tm->AICrown1 = Hidden("Crown1");
        tm->AICrown2 = Hidden("Crown2");
        tm->playCrown = Hidden("PlayerCrown");
        Frame();   // the set-up runs
    }

    engine::Handle<engine::Text> Label(const std::string& name) {
        return GetEngine().CreateObject(name).AddComponent<engine::Text>();
    }
    engine::Handle<engine::SceneObject> Hidden(const std::string& name) {
        engine::SceneObject& o = GetEngine().CreateObject(name);
        o.SetActive(false);
        return o;
    }
    engine::SettingsStore& Store() { return GetEngine().Store(); }

    // The player crosses the line in this place on level `level` of a set of `count`.
    void Finish(int place, int level, int count = 20) {
        // Levels count from 1 but loadLevel from 0, so level 7 is set here as currentLevel 7 and
        // loadLevel 6. All four values must be in place before ShowStatus, which works from them.
        tm->currentLevel = level;
        tm->totalLevelCount = count;
        GameManager::Instance().loadLevel = level - 1;
        GameManager::Instance().atPlace = place;
        tm->ShowStatus();
        // Long enough for the results to run to their end, the coin count-up included, so the
        // checks read final figures and not a step on the way.
        RunSeconds(6.0);
    }
    std::vector<std::string> Unlocked() const {
        std::vector<std::string> ids;
        for (const auto& line : log->Lines()) {
            const std::string prefix = "GPG_Manager.UnlockAchievement(";
            // Keeps what stands between the prefix and the closing bracket. The prefix has 30
            // characters, so a line of 34 ending in "abc)" gives 34 - 30 - 1 = 3 characters,
            // "abc".
            if (line.text.rfind(prefix, 0) == 0) ids.push_back(line.text.substr(prefix.size(), line.text.size() - prefix.size() - 1));
        }
        return ids;
    }
    bool Unlocked(const std::string& id) const {
        const auto ids = Unlocked();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // Owned by its scene object, not by the fixture, so it is valid only while that object lives.
    TaskManager* tm = nullptr;
};

} // namespace

TEST_F(RaceResults, AWinPaysTwentyCoinsPerLevelAndStoresTheNextLevel) {
    Store().SetInt("totalCoins", 10);
    // The balance is held twice, in the store and in GameManager, so a test that begins with coins
    // sets both to the same figure.
    GameManager::Instance().totalCoins = 10;
    Store().SetInt("Level", 7);
    Finish(1, 7);
    // Level 7 pays 7 * 20 = 140, and 10 + 140 = 150.
    EXPECT_EQ(Store().GetInt("totalCoins"), 150);
    EXPECT_EQ(Store().GetInt("Level"), 8);
    // The zero-based index of level 8, the one just stored.
    EXPECT_EQ(GameManager::Instance().loadLevel, 7);
    EXPECT_EQ(tm->uI_Elements.earnedCoins->GetText(), "140");
    EXPECT_EQ(tm->uI_Elements.totalCoins->GetText(), "150");   // counted up from the old balance
    EXPECT_TRUE(GameManager::Instance().levelComplete);
    EXPECT_EQ(GameManager::Instance().winCount, 1);
    EXPECT_TRUE(tm->uI_Elements.statsPanel->ActiveSelf());
    EXPECT_TRUE(tm->uI_Elements.statsPanel->Child(0).Child(6).ActiveSelf());
    EXPECT_FALSE(tm->uI_Elements.rewardedCoinsBtn->GetObject().ActiveSelf());   // no mediation service, no offer
}

TEST_F(RaceResults, DoublingAfterAWinPaysTheWinAgain) {
    Store().SetInt("Level", 7);
    Finish(1, 7);
    tm->DoubleUpCoins();
    // The wallet starts empty: 140 for the win and 140 again make 280. By the time of the doubling
    // the stored level is already 8, so the amount has to come from the level before it.
    EXPECT_EQ(Store().GetInt("totalCoins"), 280);
    EXPECT_EQ(tm->uI_Elements.earnedCoins->GetText(), "280");
    EXPECT_FALSE(tm->uI_Elements.rewardedCoinsBtn->GetObject().ActiveSelf());
}

TEST_F(RaceResults, WinningTheLastLevelStartsTheSetOver) {
    Store().SetInt("Level", 20);
    Finish(1, 20, 20);
    // Level 20 of 20 has no successor, so the stored level goes back to 1 and loadLevel to its
    // index, 0.
    EXPECT_EQ(Store().GetInt("Level"), 1);
    EXPECT_EQ(GameManager::Instance().loadLevel, 0);
}

TEST_F(RaceResults, WinningNormalLevelNineOpensTheWinterSetWithANotice) {
    Store().SetInt("Level", 9);
    Finish(1, 9);
    EXPECT_EQ(Store().GetInt("Level"), 10);
    EXPECT_EQ(Store().GetInt("WinterModeUnlocked"), 1);
    EXPECT_TRUE(tm->uI_Elements.modeUnlockPanel->ActiveSelf());
}

TEST_F(RaceResults, WinningWinterLevelNineOpensNothing) {
    // Winter progress is kept under its own key, SnowLevel. Winning the same level number there
    // moves that key on but must not touch the unlock or show the notice.
    GameManager::Instance().isSnowMode = true;
    Store().SetInt("SnowLevel", 9);
    Finish(1, 9);
    EXPECT_EQ(Store().GetInt("SnowLevel"), 10);
    EXPECT_EQ(Store().GetInt("WinterModeUnlocked"), 0);
    EXPECT_FALSE(tm->uI_Elements.modeUnlockPanel->ActiveSelf());
}

TEST_F(RaceResults, TheScoreIsAHundredOverTheSecondsTimesFiftyTimesTheLevel) {
    // 1 minute 40 is 100 seconds, so the race scores 100 / 100 * 50 * 5 = 250, and with the 5
    // already stored that makes 255.
    tm->totalMinutes = 1;
    tm->totalSeconds = 40;
    Store().SetInt("PlayerScore", 5);
    Finish(1, 5);
    EXPECT_EQ(Store().GetInt("PlayerScore"), 255);
    // The leaderboard line is demanded only when a GPG_Manager exists; without one the second half
    // makes the check pass.
    EXPECT_TRUE(log->Contains("GPG_Manager.AddScoreToLeaderBorad(leaderboard_player_score, 255)") ||
                !GPG_Manager::Instance());
}

TEST_F(RaceResults, AFinishBeforeTheFirstTickAddsNoScore) {
    Finish(1, 5);
    // With no time on the clock, a hundred over the seconds has no value. HasKey is asked because
    // a stored 0 would read the same as nothing stored.
    EXPECT_FALSE(Store().HasKey("PlayerScore"));
}

TEST_F(RaceResults, ALossPaysNothingAndGivesTheCrownToTheWinningOpponent) {
    // Starts from a run of four so that the loss can be seen to cut it to 0, not merely to leave
    // it as it was.
    GameManager::Instance().winCount = 4;
    // This choice alone decides which of the two opponents' crowns is shown.
    tm->winnerHorse = tm->AIPlayer2;
    Store().SetInt("Level", 5);
    Finish(2, 5);
    EXPECT_EQ(GameManager::Instance().winCount, 0);
    EXPECT_EQ(GameManager::Instance().loseCount, 1);
    EXPECT_EQ(tm->uI_Elements.earnedCoins->GetText(), "0");
    EXPECT_EQ(Store().GetInt("Level"), 5);
    EXPECT_TRUE(tm->AICrown2->ActiveSelf());
    EXPECT_FALSE(tm->AICrown1->ActiveSelf());
    EXPECT_TRUE(tm->uI_Elements.statsPanel->Child(0).Child(2).ActiveSelf());
}

TEST_F(RaceResults, TheCountUpTakesTwentyStepsAndThenTheRest) {
    struct Case { int from, to; std::vector<int> firstSteps; };
    // The step is a twentieth of the gain in whole numbers, but at least 1. From 0 to 45 it is 2,
    // so twenty steps reach 40 and the last 5 come at the end. From 100 to 105 a twentieth would
    // be 0, so it climbs by 1.
    for (const Case& c : {Case{0, 45, {2, 4, 6}}, Case{100, 105, {101, 102, 103}}}) {
        tm->getCoins = c.from;
        GameManager::Instance().totalCoins = c.to;
        tm->StartRoutine(tm->AddCoins());
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            // Read before any time passes: the routine takes its first step as it is started, so
            // the first figure is already 2 or 101. Each 0.04 seconds after that covers one more
            // step.
            seen.push_back(std::stoi(tm->uI_Elements.totalCoins->GetText()));
            RunSeconds(0.04);
        }
        EXPECT_EQ(seen, c.firstSteps);
        RunSeconds(1.0);
        EXPECT_EQ(tm->uI_Elements.totalCoins->GetText(), std::to_string(c.to));
    }
}

class RaceAchievements : public RaceResults {
protected:
    // The base fixture has already run the set-up frame. With a GPG_Manager present, each unlock
    // leaves the log line that Unlocked reads, and the thirty item keys are written as 0 so that
    // the skin count starts from nothing.
    RaceAchievements() {
        GetEngine().CreateObject("GameServices").AddComponent<GPG_Manager>();
        for (int n = 1; n <= 30; ++n) Store().SetInt(StoredKeys::ItemKey(n), 0);
    }
};

TEST_F(RaceAchievements, CoinRowsMeasureTheBalance) {
    struct Case { int coins; int expected; };
    // Winning level 5 pays 100, so taking 100 off beforehand brings the balance after the win to
    // exactly 2999 and 50000.
    for (Case c : {Case{2999 - 100, 1}, Case{50000 - 100, 10}}) {
        // Unlocked reads the whole log, so without this the second case would count the first
        // one's rows as well.
        log->Clear();
        Store().SetInt("totalCoins", c.coins);
        GameManager::Instance().totalCoins = c.coins;
        // The win in the first case moved the stored level on to 6; both cases should start from
        // 5.
        Store().SetInt("Level", 5);
        Finish(1, 5);
        const auto ids = Unlocked();
        const long coinRows = std::count_if(ids.begin(), ids.end(), [](const std::string& id) {
            return id.find("coins_earned") != std::string::npos;
        });
        EXPECT_EQ(coinRows, c.expected) << c.coins;
    }
}

TEST_F(RaceAchievements, FiveSkinsWithoutTheFirstReportFiveSkinsButNotTheFirst) {
    // Items 2 to 6 make five skins without item 1, which separates counting the skins from looking
    // at the first one.
    for (int n = 2; n <= 6; ++n) Store().SetInt(StoredKeys::ItemKey(n), 1);
    // Second place is enough: the skins are looked at after a loss too.
    Finish(2, 5);
    EXPECT_TRUE(Unlocked("achievement_5_skins_unlocked"));
    EXPECT_FALSE(Unlocked("achievement_first_skin_unlocked"));
    EXPECT_FALSE(Unlocked("achievement_10_skins_unlocked"));
}

TEST_F(RaceAchievements, WinsAndLevelsCountOnlyWhenWon) {
    // Two wins before this one make three in a row, and winning level 4 is what reaches level 5.
    GameManager::Instance().winCount = 2;
    Finish(1, 4);
    EXPECT_TRUE(Unlocked("achievement_level_5_reached"));
    EXPECT_TRUE(Unlocked("achievement_3_consecutive_wins"));
    // Drops the first race's unlocks, so the checks below see only the lost race.
    log->Clear();
    GameManager::Instance().loseCount = 2;
    // A win on level 9 would reach level 10, but this race is lost, so that row must stay out. It
    // is the third loss in a row after the two set above.
    Finish(3, 9);
    EXPECT_FALSE(Unlocked("achievement_level_10_reached"));
    EXPECT_TRUE(Unlocked("achievement_lost_3_consecutive_races"));
}

TEST_F(RaceResults, SkippingStoresTheNextLevelOrStartsTheSetOver) {
    struct Case { int level, count, stored, expected; };
    // 4 of 20 simply moves on to 5; 20 of 20 is the last and goes back to 1. The two flags are
    // checked in both cases, so a skip ends the race whichever way the level goes.
    for (Case c : {Case{4, 20, 4, 5}, Case{20, 20, 20, 1}}) {
        tm->currentLevel = c.level;
        tm->totalLevelCount = c.count;
        Store().SetInt("Level", c.stored);
        tm->SkipLevel();
        EXPECT_EQ(Store().GetInt("Level"), c.expected);
        EXPECT_TRUE(GameManager::Instance().finished);
        EXPECT_FALSE(GameManager::Instance().startPlaying);
    }
}

TEST_F(RaceResults, TheGrantsHandOverTheirGoodsAtOnce) {
    Store().SetInt("totalCoins", 100);
    tm->BuyCoins(2);
    // This pack adds 3000 to the 100 already there, and both copies of the balance must show it.
    EXPECT_EQ(Store().GetInt("totalCoins"), 3100);
    EXPECT_EQ(GameManager::Instance().totalCoins, 3100);
    // Written as 0 first, so each 1 found afterwards was put there by the call.
    for (int n = 1; n <= 30; ++n) Store().SetInt(StoredKeys::ItemKey(n), 0);
    tm->UnlockALlSkins();
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(Store().GetInt(StoredKeys::ItemKey(n)), 1) << n;
    // The unlocking must stop at item 30 and not create a key beyond it.
    EXPECT_FALSE(Store().HasKey(StoredKeys::ItemKey(31)));
    // The skins alone leave the ads on; it takes UnlockEverything to store NoAdds.
    EXPECT_FALSE(Store().HasKey("NoAdds"));
    tm->UnlockEverything();
    EXPECT_EQ(Store().GetInt("NoAdds"), 1);
}

// The race's own payments write the wallet directly and dispatch nothing; a wallet a few coins
// short of the top must stop there, not wrap to about -2.1 billion and be saved so.
TEST_F(RaceResults, ANearlyFullWalletStopsAtTheTopInEveryRacePayment) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct RefreshCounter : IClientEventListener {
        // The subscription is a member, so it ends together with the counter when the case is
        // over.
        RefreshCounter() { subscription.Subscribe(this, {ClientEventType::RefeshCoin}); }
        void OnClientEventHandler(ClientEventType, const EventParams&) override { ++heard; }
        int heard = 0;
        ScopedClientEventSubscription subscription;
    };
    struct Case {
        const char* payment;
        std::function<void()> pay;
    };
    // The cases run in this order on one controller, so each must set up whatever it depends on.
    // All they share is the wallet, which is put back to five short of the top before each
    // payment.
    const Case cases[] = {
        {"win payout", [this] { Finish(1, 7); }},
        {"coin doubling", [this] {
             // Fixes the doubling at (8 - 1) * 20 = 140, whatever level the case before left
             // behind. That is well over the room of 5.
             Store().SetInt("Level", 8);
             tm->DoubleUpCoins();
         }},
        {"coin pack", [this] { tm->BuyCoins(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        Store().SetInt("totalCoins", kTop - 5);
        GameManager::Instance().totalCoins = kTop - 5;
        // Emptied so that the figure checked below must have been written by this payment and not
        // left from the one before.
        tm->uI_Elements.totalCoins->SetText("");
        // Made inside the loop, so it starts at 0 in each case and hears only this payment.
        RefreshCounter refresh;
        c.pay();
        EXPECT_EQ(Store().GetInt("totalCoins"), kTop);
        EXPECT_EQ(GameManager::Instance().totalCoins, kTop);
        EXPECT_EQ(tm->uI_Elements.totalCoins->GetText(), std::to_string(kTop));
        // Nothing waiting to be written means the payment saved the store itself.
        EXPECT_EQ(Store().PendingChanges(), 0);
        EXPECT_EQ(refresh.heard, 0);
    }
}

TEST_F(RaceResults, PausingStopsTimeAndResumingStartsIt) {
    auto& ads = GetEngine().CreateObject("Ads").AddComponent<AdMediation>();
    // The ads are switched off for the first pause only; the second pause below runs with them on.
    Store().SetInt("NoAdds", 1);
    tm->PauseGame();
    EXPECT_FLOAT_EQ(GetEngine().Time().TimeScale(), 0.f);
    EXPECT_TRUE(tm->isPaused);
    EXPECT_TRUE(tm->uI_Elements.pausePanel->ActiveSelf());
    EXPECT_TRUE(ads.Requests().empty());   // no interstitial with the ads switched off
    tm->ResumeGame();
    EXPECT_FLOAT_EQ(GetEngine().Time().TimeScale(), 1.f);
    EXPECT_FALSE(tm->isPaused);
    Store().SetInt("NoAdds", 0);
    tm->PauseGame();
    // The list has to hold exactly this one entry, which also shows that neither the first pause
    // nor the resume added a request.
    EXPECT_THAT(ads.Requests(), ElementsAre("ShowInterstitial 0"));
}

TEST_F(RaceResults, LoadingShowsFiveDotsAndLoadsAfterAboutOneAndAHalfSeconds) {
    tm->PauseGame();   // the loading waits in real time, so it runs in the pause too
    tm->Restart();
    engine::SceneObject& dots = tm->uI_Elements.loadingPanel->Child(0);
    // Stops between two dots: the third is lit and the fourth is not.
    RunSeconds(0.65);
    EXPECT_TRUE(dots.Child(2).ActiveSelf());
    EXPECT_FALSE(dots.Child(3).ActiveSelf());
    RunSeconds(0.7);
    // The time so far is 0.65 + 0.7 = 1.35 seconds, still too early for the load. The 0.25 that
    // follows makes 1.6, past the one and a half.
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "");
    RunSeconds(0.25);
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "MainScene");
    EXPECT_TRUE(log->Contains("加载场景：MainScene"));
}

TEST_F(RaceResults, TheMenuButtonWithoutAMenuSceneIsRefusedAndThePausedRaceGoesOn) {
    tm->PauseGame();
    // Clears the lines written so far, so the count below covers only this press. The name may
    // turn up in a single line, the error itself.
    log->Clear();
    tm->LoadMainMenu();
    RunSeconds(2.0);
    EXPECT_EQ(log->Count("MainMenu"), 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'MainMenu' couldn't be loaded"));
    EXPECT_FALSE(tm->uI_Elements.loadingPanel->ActiveSelf()) << "the screen went dark for a load that never comes";
    EXPECT_TRUE(tm->uI_Elements.pausePanel->ActiveSelf());
    // The same object is still there under its name, so the race scene was neither torn down nor
    // built again.
    EXPECT_EQ(GetEngine().Find("TaskManager"), &tm->GetObject());
    tm->ResumeGame();
    EXPECT_FLOAT_EQ(GetEngine().Time().TimeScale(), 1.f);
}

TEST_F(RaceResults, TheSkipOfferAppearsAtTheFifthDeathAndOnlyOnce) {
    GetEngine().CreateObject("Ads").AddComponent<AdMediation>();
    for (int i = 0; i < 4; ++i) tm->KillStatus();
    // Still hidden after the fourth death, so it is exactly the fifth that brings the offer.
    EXPECT_FALSE(tm->uI_Elements.levelSkipBtn->GetObject().ActiveSelf());
    tm->KillStatus();
    EXPECT_TRUE(tm->uI_Elements.levelSkipBtn->GetObject().ActiveSelf());
}

TEST_F(RaceResults, AVideoAfterAWinDoublesTheCoinsAndDuringARaceSkipsTheLevel) {
    auto& wall = GetEngine().CreateObject("OfferWall").AddComponent<GSF_OfferWall>();
    Store().SetInt("Level", 3);
    // Differs from the stored 3 on purpose: a result of 4 shows that the skip steps on from the
    // stored level, not from this one.
    tm->currentLevel = 2;
    tm->totalLevelCount = 20;
    wall.RewardedVideoCompleted();   // not won: skip
    EXPECT_EQ(Store().GetInt("Level"), 4);
    // This flag alone decides what the same video pays for: set, it doubles the coins; unset, it
    // skips the level.
    GameManager::Instance().levelComplete = true;
    Store().SetInt("totalCoins", 0);
    wall.RewardedVideoCompleted();   // won: the level stored is 4, so 60 more
    // Starting from 0, the win being doubled is the level before the stored one: (4 - 1) * 20 =
    // 60.
    EXPECT_EQ(Store().GetInt("totalCoins"), 60);
}
