// GameTool: the wallet, the coin-pack counters, the trial skin, the random unowned skin, the
// channel defaults of the two toggles and the automatic-play countdown.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/store/SettingsStore.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "tests/game/progression/ProgressionFixture.h"

using namespace game;
using namespace progression_tests;

namespace {

// Calls GameTool's static functions and compares three places where their effect shows: the
// settings store, static fields such as AutoTimer and LastSelectSkinIndex, and the events sent to
// the screens. A value may be set in the store without being saved, so the tests either restart
// the program and read it again or look at PendingChanges(). StoredAfterRestart does the restart
// itself, which means that whatever follows it in a test runs in the restarted program.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

} // namespace

class GameToolTest : public ProgressionFixture {
protected:
    // Asked for anew on every use, so a call after Restart() gets the store of the engine running
    // then.
    engine::SettingsStore& Store() { return GetEngine().Store(); }

    // What a later start of the program reads: only what was saved.
    std::int32_t StoredAfterRestart(std::string_view key) {
        // The default of -999 tells a missing key from a stored 0 or -1, both of which are real
        // values here.
        Restart();
        return Store().GetInt(key, -999);
    }

    // Skins are numbered from 1 to skinCount inclusive. The unowned ones are skipped, not cleared,
    // so they must not already be marked in the store.
    void OwnAllSkinsBut(std::set<int> unowned) {
        for (int i = 1; i <= GameTool::skinCount; ++i)
            if (!unowned.count(i)) Store().SetInt(StoredKeys::ItemKey(i), 1);
    }

    // Records these three kinds of event in the order they arrive, with their arguments.
    EventLog events{{ClientEventType::RefeshCoin, ClientEventType::ShowTimer, ClientEventType::StartAutoAttack}};
};

// These empty fixtures split the tests into named suites, so one part can be run alone with a
// filter such as GameToolWallet.*.
class GameToolWallet : public GameToolTest {};
class GameToolCoinPacks : public GameToolTest {};
class GameToolTrialSkin : public GameToolTest {};
class GameToolUnlockSkin : public GameToolTest {};
class GameToolToggles : public GameToolTest {};
class GameToolAutoTimer : public GameToolTest {};

// Wallet

TEST_F(GameToolWallet, AddCoinOnAFreshStoreStoresTheCoinsCopiesThemAndTellsTheScreensOnce) {
    GameTool::AddCoin(500);
    EXPECT_EQ(GameTool::GetCoin(), 500);
    EXPECT_EQ(GameManager::Instance().totalCoins, 500);
    EXPECT_EQ(events.heard, (std::vector<HeardEvent>{{ClientEventType::RefeshCoin, {}}}));
    // Comes last because it restarts the program.
    EXPECT_EQ(StoredAfterRestart("totalCoins"), 500);
}

TEST_F(GameToolWallet, AddCoinAddsToWhatTheWalletHoldsAndStopsAtTheEndsOfA32BitInteger) {
    struct Case {
        std::int32_t held;
        std::int32_t added;
        std::int32_t after;
    };
    // 2147483637 + 500 would pass the upper end by 490, and the last row would pass the lower end
    // by 95. Both must stop at the end and not wrap round.
    const Case cases[] = {
        {1200, 3000, 4200},
        {kIntMax - 10, 500, kIntMax},   // a wrapped sum would leave the player deep in debt
        {kIntMax, kIntMax, kIntMax},
        {kIntMin + 5, -100, kIntMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // Written straight to the store, so AddCoin has to start from the stored amount and not
        // from the copy in GameManager.
        Store().SetInt("totalCoins", c.held);
        GameTool::AddCoin(c.added);
        EXPECT_EQ(GameTool::GetCoin(), c.after);
        EXPECT_EQ(GameManager::Instance().totalCoins, c.after);
    }
}

// Packs

struct PackCase {
    // The key of the counter in the store, also used as the name of the test case.
    const char* key;
    void (*refesh)();
    std::int32_t (*times)();
    // The number of videos that fills the pack; the last of them pays.
    int max;
    std::int32_t coins;
    // The argument expected with ShowTimer. It is one more than the pack's number: CoinPack1 has
    // 2.
    int button;
};

// Inherits from both, because GameToolTest is a plain fixture and takes no parameter by itself.
class GameToolCoinPack : public GameToolTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(GameToolCoinPack, CountsVideosUpToItsMaximumThenPaysStartsOverAndLocksItsButton) {
    const PackCase& pack = GetParam();
    // Stops one short of the payout. For CoinPack2, with a maximum of 3, the counter reads 1 and 2
    // here, and the third video below pays 3000 coins.
    for (int watched = 1; watched < pack.max; ++watched) {
        pack.refesh();
        EXPECT_EQ(pack.times(), watched);
        // Nothing is pending, so each video is saved as it is counted and closing the game loses
        // none.
        EXPECT_EQ(Store().PendingChanges(), 0);
    }
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(GameTool::GetCoin(), 0);

    pack.refesh();
    EXPECT_EQ(pack.times(), 0);
    EXPECT_EQ(GameTool::GetCoin(), pack.coins);
    // The order counts too: the coins are announced before the button is told to start its timer.
    EXPECT_EQ(events.heard, (std::vector<HeardEvent>{{ClientEventType::RefeshCoin, {}},
                                                     {ClientEventType::ShowTimer, {pack.button}}}));
    EXPECT_EQ(StoredAfterRestart(pack.key), 0);
}

TEST_P(GameToolCoinPack, ACountStoredPastTheMaximumPaysAtTheNextVideo) {
    const PackCase& pack = GetParam();
    // A counter at or past its maximum must still pay, and must not wait for an exact match.
    // kIntMax has no room for one more, so a plain addition would overflow.
    for (std::int32_t stored : {pack.max, pack.max + 4, kIntMax}) {
        SCOPED_TRACE(stored);
        // Empties the wallet for each pass; otherwise the coins of the earlier passes would add
        // up.
        Store().DeleteKey("totalCoins");
        Store().SetInt(pack.key, stored);
        pack.refesh();
        EXPECT_EQ(pack.times(), 0);
        EXPECT_EQ(GameTool::GetCoin(), pack.coins);
    }
}

INSTANTIATE_TEST_SUITE_P(EachPack, GameToolCoinPack,
                         ::testing::Values(PackCase{"CoinPack1", GameTool::RefeshCoinPack1Times,
                                                    GameTool::GetCoinPack1Times, 2, 1500, 2},
                                           PackCase{"CoinPack2", GameTool::RefeshCoinPack2Times,
                                                    GameTool::GetCoinPack2Times, 3, 3000, 3},
                                           PackCase{"CoinPack3", GameTool::RefeshCoinPack3Times,
                                                    GameTool::GetCoinPack3Times, 5, 5000, 4}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(GameToolCoinPacks, TheCountersAreIndependentAndKeepTheirProgressAcrossStarts) {
    // The packs get zero, one and two videos, so a shared or swapped counter would show.
    GameTool::RefeshCoinPack2Times();
    GameTool::RefeshCoinPack3Times();
    GameTool::RefeshCoinPack3Times();
    Restart();
    EXPECT_EQ(GameTool::GetCoinPack1Times(), 0);
    EXPECT_EQ(GameTool::GetCoinPack2Times(), 1);
    EXPECT_EQ(GameTool::GetCoinPack3Times(), 2);
}

// Trial

TEST_F(GameToolTrialSkin, ATrialSkinIsWornUntilRestoredAndRestoringTwiceKeepsTheOwnSkin) {
    Store().SetInt("selectedIndex", 3);
    GameTool::ShowSelectSkin(7);
    EXPECT_EQ(GameTool::LastSelectSkinIndex, 3);
    EXPECT_EQ(StoredAfterRestart("selectedIndex"), 7);

    GameTool::RestoreSkin();
    EXPECT_EQ(StoredAfterRestart("selectedIndex"), 3);
    GameTool::RestoreSkin();
    EXPECT_EQ(Store().GetInt("selectedIndex"), 3);
}

TEST_F(GameToolTrialSkin, ATrialOverNoStoredSelectionGoesBackToTheFirstSkin) {
    GameTool::ShowSelectSkin(5);
    // With no stored selection the trial remembers 0, and the restore then writes that 0 into the
    // store.
    EXPECT_EQ(GameTool::LastSelectSkinIndex, 0);
    GameTool::RestoreSkin();
    EXPECT_EQ(Store().GetInt("selectedIndex", -999), 0);
}

TEST_F(GameToolTrialSkin, RestoreSkinWithNoTrialInForceChangesNothingAndDoesNotSave) {
    Store().SetInt("selectedIndex", 4);
    GameTool::RestoreSkin();
    EXPECT_EQ(Store().GetInt("selectedIndex"), 4);
    // The one pending change is the SetInt above. A save inside RestoreSkin would have brought it
    // to 0.
    EXPECT_EQ(Store().PendingChanges(), 1);
}

TEST_F(GameToolTrialSkin, ASecondTrialBeforeTheRestoreStillGoesBackToTheOwnSkin) {
    Store().SetInt("selectedIndex", 3);
    GameTool::ShowSelectSkin(7);
    // The second trial must not remember 7, the skin of the first, as the player's own.
    GameTool::ShowSelectSkin(9);
    EXPECT_EQ(Store().GetInt("selectedIndex"), 9);
    GameTool::RestoreSkin();
    EXPECT_EQ(Store().GetInt("selectedIndex"), 3);
}

TEST_F(GameToolTrialSkin, ASkinChosenInTheMenuAfterATrialSurvivesTheNextRaceStartsRestore) {
    Store().SetInt("selectedIndex", 3);
    GameTool::ShowSelectSkin(7);
    GameTool::RestoreSkin();            // leaving the race
    Store().SetInt("selectedIndex", 5);   // the player picks another skin in the store
    GameTool::RestoreSkin();            // the next race scene starts
    EXPECT_EQ(Store().GetInt("selectedIndex"), 5);
    // After a restore the field is -1 again. As -1 is also a possible selection, it is
    // isTrialInForce that says whether a trial is running.
    EXPECT_EQ(GameTool::LastSelectSkinIndex, -1);
}

// A new player's selection is -1, the horse's own look: a trial over it must end like any other,
// in this run and, when the game was killed during the trial race, at the next start.
TEST_F(GameToolTrialSkin, ATrialOverAnySelectionEndsInThisRunOrAtTheNextStart) {
    const struct { const char* how; bool killed; } endings[] = {{"restored in this run", false}, {"game killed", true}};
    for (const std::int32_t before : {-1, 3}) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(std::string(ending.how) + ", selection " + std::to_string(before));
            // Each of the four passes starts from an empty store, so no trial key is left over
            // from the pass before.
            Store().DeleteAll();
            Store().SetInt("selectedIndex", before);
            GameTool::ShowSelectSkin(7);
            EXPECT_TRUE(GameTool::isTrialInForce);
            EXPECT_EQ(GameTool::LastSelectSkinIndex, before);
            if (ending.killed) {
                Restart();                       // nothing in memory survives, only the store
                // The test stays in one process, so the static fields have to be cleared by hand,
                // as a real new start would do.
                GameTool::Reset();
                EXPECT_EQ(Store().GetInt("selectedIndex"), 7);
                // The own selection is stored under a key of its own, which is what lets a later
                // start end the trial.
                EXPECT_EQ(Store().GetInt(StoredKeys::lastSelectSkinIndex, -999), before);
            }
            GameTool::RestoreSkin();             // leaving the race, or the next start
            EXPECT_FALSE(GameTool::isTrialInForce);
            EXPECT_EQ(StoredAfterRestart("selectedIndex"), before);
            // If the key stayed, the next start would take the trial as still running and
            // overwrite a newer choice.
            EXPECT_FALSE(Store().HasKey(StoredKeys::lastSelectSkinIndex));
            GameTool::RestoreSkin();             // nothing left to end
            EXPECT_EQ(Store().PendingChanges(), 0);
        }
    }
}

TEST_F(GameToolTrialSkin, ALeftTrialKeyOfAnotherKindEndsTheTrialAndKeepsTheSelection) {
    Store().SetInt("selectedIndex", 7);
    // Text where a number belongs: the own skin cannot be read back, so the selection stays at 7
    // and the key is removed.
    Store().SetString(StoredKeys::lastSelectSkinIndex, "three");
    GameTool::RestoreSkin();
    EXPECT_EQ(StoredAfterRestart("selectedIndex"), 7);
    EXPECT_FALSE(Store().HasKey(StoredKeys::lastSelectSkinIndex));
}

// Unlock

TEST_F(GameToolUnlockSkin, GetUnlockSkinWithOneSkinUnownedAlwaysOffersThatOne) {
    OwnAllSkinsBut({12});
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(GameTool::GetUnlockSkin(), 12);
    // The list is filled anew on each draw; if it were only added to, it would hold twenty entries
    // by now.
    EXPECT_EQ(GameTool::UnlockSkinList, (std::vector<std::int32_t>{12}));
}

TEST_F(GameToolUnlockSkin, GetUnlockSkinDrawsEveryUnownedSkinAndNoOwnedOne) {
    OwnAllSkinsBut({1, 17, 30});
    Store().SetInt(StoredKeys::ItemKey(5), 2);   // any value but 0 counts as owned
    std::set<int> offered;
    // If the draws are even, 200 of them miss a given one of the three skins with a chance of
    // about 1 in 10^35, so the test does not fail by bad luck.
    for (int draw = 0; draw < 200; ++draw) offered.insert(GameTool::GetUnlockSkin());
    EXPECT_EQ(offered, (std::set<int>{1, 17, 30}));
}

TEST_F(GameToolUnlockSkin, GetUnlockSkinWithEverySkinOwnedSaysNone) {
    OwnAllSkinsBut({});
    EXPECT_EQ(GameTool::GetUnlockSkin(), GameTool::kNoSkin);
    EXPECT_TRUE(GameTool::UnlockSkinList.empty());
}

TEST_F(GameToolUnlockSkin, GetUnlockSkinLooksOnlyAtTheSkinsTheContentHas) {
    // Only items 1 to 4 are marked as owned below. Those from 5 up have no entry and would be
    // offered if the search went past skinCount.
    GameTool::skinCount = 4;
    OwnAllSkinsBut({});
    EXPECT_EQ(GameTool::GetUnlockSkin(), GameTool::kNoSkin);
    Store().DeleteKey(StoredKeys::ItemKey(4));
    EXPECT_EQ(GameTool::GetUnlockSkin(), 4);
}

// Toggles

TEST_F(GameToolToggles, OnXiaoMiTheVeryFirstToggleOpenedIsOffAndEveryLaterOneIsOn) {
    Version::SetChannelForTests(Version::Channel::XiaoMi);
    // Set to true first, so the false below must come from the call.
    GameTool::IsSelected_Sign = true;
    GameTool::SetSignSelected();
    EXPECT_FALSE(GameTool::IsSelected_Sign);
    EXPECT_EQ(StoredAfterRestart("SetSignSelected"), 1);

    // The stored mark is shared by both toggles: the sign toggle used up the one opening that is
    // switched off, so this one comes on.
    GameTool::SetAchievementSelected();
    EXPECT_TRUE(GameTool::isSelected);
    GameTool::IsSelected_Sign = false;
    GameTool::SetSignSelected();
    EXPECT_TRUE(GameTool::IsSelected_Sign);
}

TEST_F(GameToolToggles, On233BothTogglesAreSwitchedOnEachTimeAndNothingIsStored) {
    Version::SetChannelForTests(Version::Channel::C233);
    GameTool::SetSignSelected();
    GameTool::SetAchievementSelected();
    EXPECT_TRUE(GameTool::IsSelected_Sign);
    EXPECT_TRUE(GameTool::isSelected);
    EXPECT_FALSE(Store().HasKey("SetSignSelected"));
}

TEST_F(GameToolToggles, OnEveryOtherBuildTheTogglesKeepWhatThePlayerChose) {
    for (auto channel : {Version::Channel::None, Version::Channel::Oppo, Version::Channel::Vivo,
                         Version::Channel::DouYin}) {
        Version::SetChannelForTests(channel);
        for (bool chosen : {false, true}) {
            SCOPED_TRACE(static_cast<int>(channel) * 10 + chosen);
            GameTool::IsSelected_Sign = chosen;
            // The two toggles get opposite values, so a call that changed the wrong one would
            // show.
            GameTool::isSelected = !chosen;
            GameTool::SetSignSelected();
            GameTool::SetAchievementSelected();
            EXPECT_EQ(GameTool::IsSelected_Sign, chosen);
            EXPECT_EQ(GameTool::isSelected, !chosen);
        }
    }
    EXPECT_FALSE(Store().HasKey("SetSignSelected"));
}

// Timers

TEST_F(GameToolAutoTimer, ReadingAUTOTIMERClampsTheCountdownToAnHour) {
    struct Case {
        std::int32_t set;
        std::int32_t read;
    };
    for (const Case& c : {Case{5000, 3600}, Case{3600, 3600}, Case{3599, 3599}, Case{0, 0}}) {
        SCOPED_TRACE(c.set);
        GameTool::AUTOTIMER(c.set);
        EXPECT_EQ(GameTool::AutoTimer, c.set);   // writing does not clamp
        // Called without an argument, AUTOTIMER reads, and it also writes the limited value back:
        // after 5000 is set, both the result and the field are 3600.
        EXPECT_EQ(GameTool::AUTOTIMER(), c.read);
        EXPECT_EQ(GameTool::AutoTimer, c.read);
    }
}

TEST_F(GameToolAutoTimer, SetAutoTimerAddsTenMinutesAndStartsTheAutomaticPlay) {
    GameTool::SetAutoTimer();
    GameTool::SetAutoTimer();
    // The field counts seconds, so two calls give 2 * 600 = 1200. StartAutoAttack is sent on each
    // call, even when the countdown already holds time.
    EXPECT_EQ(GameTool::AutoTimer, 1200);
    EXPECT_EQ(events.heard, (std::vector<HeardEvent>{{ClientEventType::StartAutoAttack, {}},
                                                     {ClientEventType::StartAutoAttack, {}}}));
    // One below the limit, so adding 600 must stop at kIntMax and not turn negative.
    GameTool::AutoTimer = kIntMax - 1;
    GameTool::SetAutoTimer();
    EXPECT_EQ(GameTool::AutoTimer, kIntMax);
}
