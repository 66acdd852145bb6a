// GPG_Manager: one object for the whole run, and a log line for every call so a tester can
// see what a race reported.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "game/progression/GPGSIds.h"
#include "tests/game/progression/ProgressionFixture.h"

using namespace game;
using namespace progression_tests;

// Puts GPG_Manager on named scene objects and follows its static instance through creation, a
// duplicate, destruction and a scene load, then checks the log line behind each call. Make adds
// the component, which claims the instance at once if none exists. Objects that are destroyed are
// looked for after a Frame(), so the tests run one before checking that something has gone. A last
// test, which needs no engine, checks the table of identifiers that is passed to these calls.
class GPG_ManagerTest : public ProgressionFixture {
protected:
    GPG_Manager& Make(const char* name) {
        return GetEngine().CreateObject(name).AddComponent<GPG_Manager>();
    }
};

TEST_F(GPG_ManagerTest, TheFirstObjectBecomesTheInstanceAndOutlivesASceneLoad) {
    GetEngine().Scenes().Register("Next", [](engine::Engine&, engine::Scene&) {});
    GPG_Manager& first = Make("Leaderboard");
    // Checked before any frame has run: the instance is claimed as the component is added, so
    // other code may ask for it straight away.
    EXPECT_EQ(GPG_Manager::Instance(), &first);
    GetEngine().LoadSceneNow("Next");
    // Gives any destruction left pending by the load time to happen, so the check below would
    // notice it.
    Frame();
    EXPECT_EQ(GPG_Manager::Instance(), &first);
}

TEST_F(GPG_ManagerTest, ASecondObjectSaysSoAndDestroysItselfLeavingTheFirstInPlace) {
    GPG_Manager& first = Make("Leaderboard");
    // The returned reference is dropped on purpose, since this object is gone after the next
    // frame.
    Make("Leaderboard (2)");
    Frame();
    EXPECT_EQ(GPG_Manager::Instance(), &first);
    EXPECT_EQ(log->Count("Already present a 'Leaderboard' objet in the scene. Destroying the new one."), 1);
    EXPECT_EQ(GetEngine().Find("Leaderboard (2)"), nullptr);
    EXPECT_NE(GetEngine().Find("Leaderboard"), nullptr);
}

TEST_F(GPG_ManagerTest, OnceItsObjectIsGoneThereIsNoInstanceUntilANewOneWakes) {
    // The object is created and destroyed in one statement, so no reference to it is left in the
    // test.
    GetEngine().Destroy(Make("Leaderboard").GetObject());
    Frame();
    // The instance must be cleared along with its object. A stale pointer would dangle, and would
    // also make the next manager look like a duplicate.
    EXPECT_EQ(GPG_Manager::Instance(), nullptr);
    GPG_Manager& next = Make("Leaderboard");
    EXPECT_EQ(GPG_Manager::Instance(), &next);
    EXPECT_FALSE(log->Contains("Already present"));
}

TEST_F(GPG_ManagerTest, EveryCallReturnsAtOnceAndLogsWhatItWasAsked) {
    GPG_Manager& gpg = Make("Leaderboard");
    gpg.LogIn();
    // The identifier goes into the log as its own text, followed by the score, so the line
    // expected below ends in "leaderboard_player_score, 1240)".
    gpg.AddScoreToLeaderBorad(GPGSIds::leaderboard_player_score, 1240);
    gpg.UnlockAchievement(GPGSIds::achievement_got_first_win);
    gpg.IncrementAchievement(GPGSIds::achievement_the_rock, 3);
    gpg.ShowLeaderBoard(GPGSIds::leaderboard_player_score);
    gpg.ShowAllLeaderBoards();
    gpg.ShowAchievementsUI();
    gpg.OnLogOut();
    for (std::string_view line : {
             "GPG_Manager.LogIn()",
             "GPG_Manager.AddScoreToLeaderBorad(leaderboard_player_score, 1240)",
             "GPG_Manager.UnlockAchievement(achievement_got_first_win)",
             "GPG_Manager.IncrementAchievement(achievement_the_rock, 3)",
             "GPG_Manager.ShowLeaderBoard(leaderboard_player_score)",
             "GPG_Manager.ShowAllLeaderBoards()",
             "GPG_Manager.ShowAchievementsUI()",
             "GPG_Manager.OnLogOut()",
         })
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, line)) << line;
    // After the whole sequence, from LogIn to OnLogOut, no user counts as logged in.
    EXPECT_FALSE(gpg.IsUserLoggedIn());
}

TEST(GPGSIdsTest, EveryIdentifierIsSetAndNoTwoAreTheSame) {
    using I = GPGSIds;
    // Written out by hand, one leaderboard and 46 achievements. A new identifier has to be added
    // here, and the count of 47 below raised with it; otherwise it goes unchecked.
    const std::string_view ids[] = {
        I::leaderboard_player_score,
        I::achievement_2000_coins_earned, I::achievement_5000_coins_earned, I::achievement_10000_coins_earned,
        I::achievement_15000_coins_earned, I::achievement_20000_coins_earned, I::achievement_25000_coins_earned,
        I::achievement_30000_coins_earned, I::achievement_35000_coins_earned, I::achievement_40000_coins_earned,
        I::achievement_50000_coins_earned,
        I::achievement_level_5_reached, I::achievement_level_10_reached, I::achievement_level_20_reached,
        I::achievement_level_30_reached, I::achievement_level_40_reached, I::achievement_level_50_reached,
        I::achievement_level_60_reached, I::achievement_level_70_reached, I::achievement_level_80_reached,
        I::achievement_level_90_reached, I::achievement_level_100_reached,
        I::achievement_gained_level_5_experience, I::achievement_gained_level_10_experience,
        I::achievement_gained_level_15_experience, I::achievement_gained_level_20_experience,
        I::achievement_gained_level_25_experience, I::achievement_gained_level_30_experience,
        I::achievement_got_first_win, I::achievement_3_consecutive_wins, I::achievement_5_consecutive_wins,
        I::achievement_10_consecutive_wins, I::achievement_lost_3_consecutive_races,
        I::achievement_first_skin_unlocked, I::achievement_5_skins_unlocked, I::achievement_10_skins_unlocked,
        I::achievement_15_skins_unlocked, I::achievement_20_skins_unlocked, I::achievement_25_skins_unlocked,
        I::achievement_30_skins_unlocked,
        I::achievement_3rd_day_daily_reward_received, I::achievement_4th_day_daily_reward_received,
        I::achievement_5th_day_daily_reward_received, I::achievement_6th_day_daily_reward_received,
        I::achievement_7th_day_daily_reward_received,
        I::achievement_i_dont_know_what_i_am_doing, I::achievement_the_rock,
    };
    // string_view compares by content, so two constants with the same text fall together and leave
    // the set smaller than the list.
    std::set<std::string_view> distinct;
    for (std::string_view id : ids) {
        EXPECT_FALSE(id.empty());
        distinct.insert(id);
    }
    EXPECT_EQ(std::size(ids), 47u);
    EXPECT_EQ(distinct.size(), std::size(ids));
}
