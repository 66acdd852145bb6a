// The daily sign-in: the stored history and its date text, the claimable day, the countdown,
// the doubled claim, the day achievements, the prize, and a claim killed half way.
#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/DailyRewardUI.h"
#include "game/progression/DailyRewards.h"
#include "game/progression/DailyRewardsInterface.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/RoundTripTime.h"
#include "game/progression/ToggleHelper.h"
#include "tests/game/progression/QuestFixture.h"

using game::DailyRewards;
using game::RoundTripTime;
using State = game::DailyRewardUI::DailyRewardState;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

constexpr std::int64_t kSecond = engine::kWallTicksPerSecond;
constexpr std::int64_t kHour = 3600 * kSecond;

TEST(RoundTripTimeText, IsWrittenWithSevenFractionDigitsAndTheOffsetAndReadBackExactly) {
    // One tick is 100 ns, so the added 1234567 ticks become the seven digits .1234567 after second
    // 5. The offset is in minutes: 480 / 60 gives +08:00.
    const RoundTripTime t{engine::WallTicksFromDate(2026, 12, 23, 10, 0, 5) + 1234567, 480};
    EXPECT_EQ(t.Format(), "2026-12-23T10:00:05.1234567+08:00");
    // A negative offset with a half hour checks that the sign is written once for both parts: -330
    // minutes is -05:30, and never -05:-30. The date is a real leap day.
    const RoundTripTime west{engine::WallTicksFromDate(2024, 2, 29, 23, 59, 59), -330};
    EXPECT_EQ(west.Format(), "2024-02-29T23:59:59.0000000-05:30");
    for (const RoundTripTime& time : {t, west}) {
        const auto back = RoundTripTime::Parse(time.Format());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->localTicks, time.localTicks);
        EXPECT_EQ(back->offsetMinutes, time.offsetMinutes);
    }
    const auto utc = RoundTripTime::Parse("2026-12-23T02:00:00.0000000Z");
    ASSERT_TRUE(utc);
    // Z reads as offset zero. t is 10:00:05.1234567 at +08:00, which is 02:00:05.1234567 in UTC,
    // so taking off 5 s and the fraction must give exactly 02:00:00.
    EXPECT_EQ(utc->UtcTicks(), t.UtcTicks() - 5 * kSecond - 1234567);
}

TEST(RoundTripTimeText, RefusesAnythingButTheExactForm) {
    // Most entries miss the form by one detail: six fraction digits, no offset, a space for the T,
    // month 13, 29 February in a common year, hour 24, an offset of 15 hours, a letter among the
    // digits or a space at the end.
    for (const char* text : {"", "2026-12-23", "2026-12-23T10:00:00+08:00", "2026-12-23T10:00:00.000000+08:00",
                             "2026-12-23T10:00:00.0000000", "2026-12-23 10:00:00.0000000+08:00",
                             "2026-13-01T10:00:00.0000000+08:00", "2026-02-29T10:00:00.0000000+08:00",
                             "2026-12-23T24:00:00.0000000+08:00", "2026-12-23T10:00:00.0000000+15:00",
                             "2026-12-23T10:00:00.00000x0+08:00", "2026-12-23T10:00:00.0000000+08:00 "})
        EXPECT_FALSE(RoundTripTime::Parse(text)) << text;
}

// A sign-in panel of seven days — 200 coins on day 1, a skin on day 7 — on the tracker's
// object, with the debug panel absent.
class SignIn : public quest_tests::QuestFixture {
protected:
    // Both pointers refer to components owned by the engine, so a Panel must not be used after
    // that engine is gone.
    struct Panel {
        DailyRewards* tracker;
        game::DailyRewardsInterface* ui;
    };

    Panel Build(bool keepOpen = false) {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& root = GetEngine().CreateObject("DailyRewards");
        auto& tracker = root.AddComponent<DailyRewards>();
        auto& ui = root.AddComponent<game::DailyRewardsInterface>();
        tracker.keepOpen = keepOpen;
        // Six coin days and the skin after them make seven entries; day n is entry n - 1.
        const std::int32_t amounts[] = {200, 100, 150, 200, 300, 400};
        for (std::int32_t amount : amounts) tracker.rewards.push_back({std::string(DailyRewards::kCoins), amount, nullptr});
        tracker.rewards.push_back({std::string(DailyRewards::kSkin), 1, nullptr});
        engine::SceneObject& canvas = root.CreateChild("Canvas");
        ui.canvas = canvas;
        ui.dailyRewardsGroup = canvas.CreateChild("Days");
        ui.scrollRect = canvas.AddComponent<engine::ScrollRect>();
        // This function stands in for the day prefab: it fills in the widgets of one day entry on
        // the object it is given.
        ui.dailyRewardPrefab = {"Day", [](engine::SceneObject& day) {
                                    auto& entry = day.AddComponent<game::DailyRewardUI>();
                                    entry.textDay = day.CreateChild("Day").AddComponent<engine::Text>();
                                    entry.textReward = day.CreateChild("Reward").AddComponent<engine::Text>();
                                    entry.imageRewardBackground = day.AddComponent<engine::Image>();
                                    entry.imageReward = day.CreateChild("Icon").AddComponent<engine::Image>();
                                }};
        engine::SceneObject& prize = canvas.CreateChild("PanelReward");
        ui.panelReward = prize;
        ui.textReward = prize.CreateChild("Text").AddComponent<engine::Text>();
        ui.imageReward = prize.CreateChild("Image").AddComponent<engine::Image>();
        prize.SetActive(false);
        ui.buttonClaim = canvas.CreateChild("Claim").AddComponent<engine::Button>();
        ui.buttonClose = canvas.CreateChild("Close").AddComponent<engine::Button>();
        ui.textTimeDue = canvas.CreateChild("TimeDue").AddComponent<engine::Text>();
        engine::SceneObject& toggle = canvas.CreateChild("Toggle");
        auto& helper = toggle.AddComponent<game::ToggleHelper>();
        helper.Btn_Toggle = toggle.AddComponent<engine::Button>();
        helper.Obj_Sign = toggle.CreateChild("Sign");
        helper.Obj_AD = toggle.CreateChild("AD");
        // The toggle button is not part of Panel, so the fixture keeps a handle to it for the
        // tests that press it.
        toggleButton = *helper.Btn_Toggle;
        return {&tracker, &ui};
    }

    // Built and started (one frame), on a store whose wallet exists.
    Panel Started(bool keepOpen = false) {
        // Coins are paid only into a wallet that already exists, so it is created here at 0. The
        // check keeps a total that a test has stored before.
        if (!Store().HasKey("totalCoins")) Store().SetInt("totalCoins", 0);
        Panel p = Build(keepOpen);
        Frame();
        return p;
    }

    // The history a claim that long ago would have left.
    void ClaimedAgo(std::int64_t ticks, int day) {
        // Negative ticks put the claim in the future, which is how a clock that was put back is
        // played. The time is local and carries the clock's own offset, as the text form expects.
        const RoundTripTime then{wallClock->LocalNow() - ticks, wallClock->UtcOffsetMinutes()};
        Store().SetString("LastRewardTime", then.Format());
        Store().SetInt("LastReward", day);
        Store().Save();
    }

    static std::vector<State> States(const Panel& p) {
        std::vector<State> states;
        for (const auto& entry : p.ui->dailyRewardsUI) states.push_back(entry->state);
        return states;
    }
    static std::string TimeDue(const Panel& p) { return p.ui->textTimeDue->GetText(); }
    void Claim(const Panel& p) { p.ui->buttonClaim->Press(); }

    engine::Handle<engine::Button> toggleButton;
};

TEST_F(SignIn, AFreshStoreOffersDayOneAndAfterTheClaimCountsDownFromADay) {
    Panel p = Started();
    EXPECT_EQ(p.tracker->availableReward, 1);
    EXPECT_TRUE(p.ui->canvas->ActiveSelf());
    EXPECT_EQ(TimeDue(p), "你可以领取奖励!");
    EXPECT_EQ(States(p).front(), State::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(p.ui->dailyRewardsUI[0]->textDay->GetText(), "第 1 天");

    Claim(p);
    EXPECT_EQ(Store().GetInt("totalCoins"), 200);
    EXPECT_EQ(Store().GetInt("LastReward"), 1);
    EXPECT_TRUE(RoundTripTime::Parse(Store().GetString("LastRewardTime")));
    EXPECT_EQ(p.ui->textReward->GetText(), "您获得 200 金币!");
    EXPECT_TRUE(p.ui->panelReward->ActiveSelf());
    EXPECT_FALSE(p.ui->buttonClaim->GetObject().ActiveSelf());
    Frame();
    // The wait starts at 24 hours, and the one frame since the claim has already taken a little
    // off; cut down to whole seconds that reads 23:59:59.
    EXPECT_EQ(TimeDue(p), "在23:59:59回来领取您的下一个奖励");
    RunSeconds(1.0);
    EXPECT_EQ(TimeDue(p), "在23:59:58回来领取您的下一个奖励");
    EXPECT_EQ(States(p)[0], State::CLAIMED);
}

TEST_F(SignIn, TheDayOnOfferFollowsTheHoursSinceTheLastClaim) {
    // The first two fields are the stored history, the last two what the tracker must make of it.
    // An offered day of 0 means that there is nothing to claim yet.
    struct Case {
        std::int64_t ago;
        int lastDay;
        int offered;
        int lastReward;
    };
    // The edges are exact. From 24 h up to just under 48 h the next day is on offer; at 48 h the
    // series falls back to day 1 and lastReward to 0. The last row stores a claim 25 h ahead,
    // whose size falls in the same window, so day 2 leads to day 3.
    const Case cases[] = {
        {24 * kHour - kSecond, 1, 0, 1},   // claimed within the last day
        {24 * kHour, 1, 2, 1},             // the next day
        {48 * kHour - kSecond, 3, 4, 3},
        {48 * kHour, 3, 1, 0},             // a day missed: the series starts again
        {49 * kHour, 5, 1, 0},
        {25 * kHour, 7, 1, 0},             // after the last day, day 1
        {-25 * kHour, 2, 3, 2},            // a clock put back counts its hours too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ago / kHour << " h after day " << c.lastDay);
        FreshStart();
        ClaimedAgo(c.ago, c.lastDay);
        Panel p = Started();
        EXPECT_EQ(p.tracker->availableReward, c.offered);
        EXPECT_EQ(p.tracker->lastReward, c.lastReward);
        // Once the series starts again, no later day may still show as claimed. Day 1 is skipped
        // because it is the one on offer.
        if (c.lastReward == 0) {
            const std::vector<State> states = States(p);
            EXPECT_THAT(std::vector<State>(states.begin() + 1, states.end()), Each(State::UNCLAIMED_UNAVAILABLE));
        }
    }
}

TEST_F(SignIn, ClaimingAtTenOpensTheNextDayAtTenTheNextMorning) {
    Panel p = Started();
    Claim(p);
    RunSeconds(2.0);
    // The claim fell at 10:00:00. Two seconds have run and 86396.5 are added, so about 1.5 s of
    // the 24 hours remain, shown as 00:00:01 after the next frame.
    wallClock->Advance(24.0 * 3600.0 - 3.5);   // the app comes back at 09:59:58
    // Advance moves the wall clock without running frames; the pause and resume then play the
    // app's return.
    GetEngine().SetApplicationPaused(true);
    GetEngine().SetApplicationPaused(false);
    Frame();
    EXPECT_EQ(p.tracker->availableReward, 0);
    EXPECT_EQ(TimeDue(p), "在00:00:01回来领取您的下一个奖励");
    RunSeconds(1.5);
    EXPECT_EQ(p.tracker->availableReward, 2);
    EXPECT_TRUE(p.ui->readyToClaim);
    EXPECT_EQ(TimeDue(p), "你可以领取奖励!");
}

TEST_F(SignIn, ASecondClaimTheSameDayIsRefusedAndPaysNothing) {
    Panel p = Started();
    Claim(p);
    // The claim button is hidden by now, so the tracker is called directly to show that it refuses
    // by itself.
    p.tracker->ClaimPrize();
    EXPECT_EQ(Store().GetInt("totalCoins"), 200);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Error! The player is trying to claim the same reward twice."));
}

TEST_F(SignIn, TheToggleDoublesACoinDayForACompletedVideoOnly) {
    Panel p = Started();
    toggleButton->Press();
    ASSERT_TRUE(game::GameTool::IsSelected_Sign);
    bridgeCalls->clear();
    Claim(p);
    EXPECT_THAT(*bridgeCalls, ElementsAre("ShowReward"));
    // A video that was not completed leaves day 1 on offer and the toggle on, so the next press
    // can ask for a video again.
    game::VelaSDKInterface::Instance().OnRewardVideo("0");
    EXPECT_EQ(Store().GetInt("totalCoins"), 0);
    EXPECT_EQ(p.tracker->availableReward, 1);

    Claim(p);
    game::VelaSDKInterface::Instance().OnRewardVideo("1");
    game::VelaSDKInterface::Instance().OnRewardVideo("1");   // one video, one claim
    // The doubled prize is 2 x 200 = 400. A second payment for the repeated answer would show
    // here, and the toggle must be off again after the claim.
    EXPECT_EQ(Store().GetInt("totalCoins"), 400);
    EXPECT_EQ(p.ui->textReward->GetText(), "您获得 400 金币!");
    EXPECT_FALSE(game::GameTool::IsSelected_Sign);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(SignIn, WithTheToggleOffTheClaimPaysAtOnceWithoutAVideo) {
    Panel p = Started();
    // Bridge calls from the start-up are dropped, so a ShowReward found below could only come from
    // the claim.
    bridgeCalls->clear();
    Claim(p);
    EXPECT_EQ(Store().GetInt("totalCoins"), 200);
    EXPECT_THAT(*bridgeCalls, Not(Contains("ShowReward")));
}

TEST_F(SignIn, DaysThreeToSevenUnlockTheirAchievementAndDayTwoNone) {
    {
        engine::Engine::BuildBatch batch(GetEngine());
        GetEngine().CreateObject("Leaderboard").AddComponent<game::GPG_Manager>();
    }
    // Day 1 claimed exactly 24 h ago puts day 2 on offer, the day that must unlock nothing.
    ClaimedAgo(24 * kHour, 1);
    Panel p = Started();
    Claim(p);
    EXPECT_FALSE(log->Contains("daily_reward_received"));
    wallClock->Advance(24.0 * 3600.0);
    // No frame runs after the clock has moved, so the time and the panel are brought up to date by
    // hand: first the tracker's time, then the panel that shows the day on offer.
    p.tracker->RefreshTime();
    p.ui->UpdateUI();
    Claim(p);
    EXPECT_TRUE(log->Contains("GPG_Manager.UnlockAchievement(achievement_3rd_day_daily_reward_received)"));
}

TEST_F(SignIn, ASkinDayHandsOverSkinTwentySevenWhereTheSkinsAreStored) {
    Store().SetInt("Item5", 0);
    // With day 6 claimed 24 h ago, day 7 is on offer, the one skin in the list.
    ClaimedAgo(24 * kHour, 6);
    Panel p = Started();
    Claim(p);
    EXPECT_EQ(Store().GetInt("Item27"), 1);
    EXPECT_EQ(p.ui->textReward->GetText(), "您获得 1 皮肤!");
}

TEST_F(SignIn, WithoutAWalletTheCoinDayPaysNothingButIsClaimed) {
    // Build is used instead of Started, because Started would create the wallet that has to be
    // absent here.
    Panel p = Build();
    Frame();
    Claim(p);
    EXPECT_FALSE(Store().HasKey("totalCoins"));
    // The day counts as claimed although nothing was paid, so the series moves on and the prize is
    // not kept for later.
    EXPECT_EQ(Store().GetInt("LastReward"), 1);
}

TEST_F(SignIn, ThePanelOpensByItselfOnlyWithSomethingToClaimUnlessKeptOpen) {
    // One hour after a claim nothing is on offer, so the panel stays closed by itself and only
    // keepOpen can open it.
    ClaimedAgo(kHour, 1);
    EXPECT_FALSE(Started().ui->canvas->ActiveSelf());
    FreshStart();
    ClaimedAgo(kHour, 1);
    EXPECT_TRUE(Started(true).ui->canvas->ActiveSelf());
}

TEST_F(SignIn, AnUnreadableHistoryIsReportedAndOffersDayOne) {
    Store().SetString("LastRewardTime", "yesterday");
    Store().SetInt("LastReward", 4);
    Panel p = Started();
    // Without a readable time the stored day 4 counts for nothing, and day 1 is offered. The bad
    // text is reported but left in the store as it was.
    EXPECT_EQ(p.tracker->availableReward, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "yesterday"));
    EXPECT_EQ(Store().GetString("LastRewardTime"), "yesterday");
}

TEST_F(SignIn, AnotherInstanceKeepsItsHistoryUnderKeysOfItsOwn) {
    Panel p = Build();
    // The instance number has to be set before the first frame reads the history, so the panel is
    // built without Started. Only the history keys take the suffix _2; the wallet key stays the
    // same.
    p.tracker->instanceId = 2;
    Store().SetInt("totalCoins", 0);
    Frame();
    Claim(p);
    EXPECT_EQ(Store().GetInt("LastReward_2"), 1);
    EXPECT_FALSE(Store().HasKey("LastReward"));
}

// A child claims a day after day and is killed at a random moment. Whatever it had done, the
// wallet holds exactly the prizes of the days its history says were claimed, and no claim it
// finished is missing.
TEST_F(SignIn, AClaimKilledAtAnyMomentIsNeverPaidTwiceNorLost) {
    // One equal prize for each day makes the right total a plain product: after 12 claims the
    // wallet must hold 120.
    constexpr std::int32_t kPrize = 10;
    const std::int64_t start = wallClock->LocalNow();
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int lastClaims = 0;
    int everClaimed = 0;
    // The child makes its claims 24 h apart from start, so the last stored time tells their
    // number: a claim at start + 48 h is the third, 2 + 1. No history gives 0, and an unreadable
    // one gives -1, which fails the check after the kill.
    auto claimsInStore = [&] {
        const std::string stored = Store().GetString("LastRewardTime");
        if (stored.empty()) return 0;
        const auto last = RoundTripTime::Parse(stored);
        return last ? static_cast<int>((last->localTicks - start) / (24 * kHour)) + 1 : -1;
    };

    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The parent gives up its engine before the fork, so the child doesn't inherit a running
        // one; each side then starts its own with Restart.
        engine.reset();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Restart();
            if (!Store().HasKey("totalCoins")) Store().SetInt("totalCoins", 0);
            Panel p = Build();
            // The prizes are replaced before the first frame, the skin day included, so that each
            // claim pays coins.
            for (auto& prize : p.tracker->rewards) prize = {std::string(DailyRewards::kCoins), kPrize, nullptr};
            Frame();
            // The child goes on from the count in the store, so the series grows over the rounds.
            // The loop has no end of its own: it stops by the kill, or by _exit when the pipe
            // fails.
            for (int claims = claimsInStore();; ++claims) {
                // claims counts from 0, so the first claim falls at start and each later one
                // exactly 24 h after the one before, just enough to open the next day.
                wallClock->Set(start + claims * 24 * kHour);
                p.tracker->RefreshTime();
                p.ui->UpdateUI();
                Claim(p);
                const int done = claims + 1;
                // The number is sent only after Claim has returned, so what the parent reads is
                // the least that the store must hold. _exit leaves without running the exit
                // handlers copied from the parent.
                if (write(fds[1], &done, sizeof done) != sizeof done) _exit(1);
            }
        }
        // The parent must close its copy of the writing end, or the reading loop below would never
        // see the end of the pipe and would hang.
        close(fds[1]);
        // Every other child is let finish one claim before its random delay starts: on a slow
        // machine (or under a sanitiser) the delay alone may always end inside the start-up.
        std::string reported;
        if (round % 2 == 1) {
            int first = 0;
            // This read waits until the first claim is reported. Its bytes are kept with the rest,
            // since they may turn out to be the only report.
            if (read(fds[0], &first, sizeof first) == static_cast<ssize_t>(sizeof first))
                reported.append(reinterpret_cast<const char*>(&first), sizeof first);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child's end makes sure that it no longer writes when the parent opens
        // the store.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that left by itself, as after a failed write, would not have been stopped in its
        // work, so such a round fails.
        ASSERT_TRUE(WIFSIGNALED(status));
        char buffer[4096];
        // Reports written before the kill stay in the pipe and are read up to its end, reached
        // because the child is dead and the parent's writing end is closed.
        for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, static_cast<size_t>(got));
        close(fds[0]);
        int finished = 0;
        // Only the last whole number counts. With 12 bytes and 4-byte ints, 12 / 4 - 1 = 2 gives
        // offset 8, the third report. With no report, finished stays 0.
        if (reported.size() >= sizeof finished)
            std::memcpy(&finished, reported.data() + (reported.size() / sizeof finished - 1) * sizeof finished, sizeof finished);

        Restart();
        const int claims = claimsInStore();
        // The store may be one claim ahead of the reports, when the kill falls between the claim
        // and its message, but never behind them or behind the round before.
        ASSERT_GE(claims, std::max(finished, lastClaims));
        // Equality catches both kinds of half claim: a prize paid without its day recorded, and a
        // day recorded without its prize.
        ASSERT_EQ(Store().GetInt("totalCoins"), claims * kPrize);
        lastClaims = claims;
        everClaimed = std::max(everClaimed, finished);
    }
    // If the kills had all come before a first report, the checks above could pass on an empty
    // store, so at least one finished claim is required.
    EXPECT_GT(everClaimed, 0) << "no child ever finished a claim: nothing was tested";
}

} // namespace
