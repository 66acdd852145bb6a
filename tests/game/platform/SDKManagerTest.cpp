// SDKManager: the gates and the delayed interstitial, the splash spacing, the resume ads per
// channel, the rewarded video's checks, login and pay, the back key and the three countdowns.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/TimerTool.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;
using Channel = Version::Channel;

// Runs the ad, login, payment and countdown facade against a recording Android activity and
// compares ordered lists of journal lines. A message appears as its code, a colon and its text, a
// flag question as "?" and the method name, and a client event as its type name with parameters in
// brackets. Bridge calls and events share one journal, so their order relative to each other is
// checked too. A test usually calls Make first, sets the flags it needs and then acts; Take
// returns the lines and empties the journal, so each check covers only what happened since the one
// before.
class AdFacade : public PlatformFixture {
protected:
    // Bridge and listener are in place before a test creates the facade, so its start already goes
    // to the recorder; Make then discards those lines.
    AdFacade() {
        UseAndroidBridge();
        ListenToEvents();
    }

    // The facade of a build for channel, started by one frame, with the journal emptied.
    SDKManager& Make(Channel channel) {
        // Set before Instance() so that a facade created there starts under the right channel.
        Version::SetChannelForTests(channel);
        SDKManager& ads = SDKManager::Instance();
        Frame();
        Take();
        return ads;
    }
    // Flags that were never set answer false, so an ad counts as not loaded until a test calls
    // this.
    void Loaded(const char* flag, bool value = true) { activity->flags[flag] = value; }
    // Returns everything in the journal, so lines from earlier steps must be taken first or they
    // show up here.
    Lines ComeBack() {
        GetEngine().App().Pause();
        GetEngine().App().Resume();
        return Take();
    }
};

const Lines kBanner{"14:", "16:", "4:0"};   // hide the banner, hide the large native ad, show

TEST_F(AdFacade, IsOneObjectThatSurvivesSceneLoadsAndBringsTheReceiverAlong) {
    GetEngine().Scenes().Register("Other", [](engine::Engine&, engine::Scene&) {});
    SDKManager& ads = Make(Channel::XiaoMi);
    EXPECT_NE(GetEngine().Find("OrvexReceive"), nullptr);
    GetEngine().LoadSceneNow("Other");
    Frame();
    EXPECT_EQ(&SDKManager::Instance(), &ads);
    EXPECT_EQ(&ads.GetObject(), GetEngine().Find("SDKManager"));
    // The two survivors are the facade and its receiver.
    EXPECT_EQ(GetEngine().SurvivingObjects().Roots().size(), 2u);
}

TEST_F(AdFacade, TheMinimumGapsFollowTheChannelAndOtherBuildsLeaveThemAsTheyAre) {
    struct Case {
        Channel channel;
        float gap;
    };
    const Case cases[] = {{Channel::DouYin, 15.f}, {Channel::XiaoMi, 0.f}, {Channel::Oppo, 0.f},
                          {Channel::Vivo, 0.f},    {Channel::C233, 7.f},   {Channel::None, 7.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        Version::SetChannelForTests(c.channel);
        // 7 is a marker that no channel sets. Reading it back for C233 and None shows the values
        // were left alone, and resetting it per row keeps one channel's result out of the next.
        SDKManager::mShowBannerOffestTime = SDKManager::mShowIntersOffestTime = 7.f;
        SDKManager::SetAdTimeOffest();
        EXPECT_EQ(SDKManager::mShowBannerOffestTime, c.gap);
        EXPECT_EQ(SDKManager::mShowIntersOffestTime, c.gap);
    }
}

TEST_F(AdFacade, TwoInterstitialRequestsInOneFrameShowOneAdEightTenthsOfARealSecondLater) {
    SDKManager& ads = Make(Channel::XiaoMi);
    Loaded("getIntersFlag");
    ads.ShowInters();
    ads.ShowInters();
    EXPECT_TRUE(ads.IsShow);
    // 0.78 s is just short of the delay and 0.82 s just past it. The loaded flag is asked at the
    // end of the wait, not when the ad is requested, so the journal is empty until then.
    RunSeconds(0.78);
    EXPECT_TRUE(Take().empty());
    RunSeconds(0.04);
    EXPECT_EQ(Take(), (Lines{"?getIntersFlag", "3:"}));
    EXPECT_FALSE(ads.IsShow);
    RunSeconds(2.0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AdFacade, AnInterstitialNotLoadedWhenItsDelayEndsIsSkippedNotRetried) {
    SDKManager& ads = Make(Channel::XiaoMi);
    ads.ShowInters();
    RunSeconds(0.82);
    EXPECT_EQ(Take(), Lines{"?getIntersFlag"});
    EXPECT_FALSE(ads.IsShow);
    // The ad becomes available after the request was given up; two quiet seconds show that nothing
    // was left waiting for it.
    Loaded("getIntersFlag");
    RunSeconds(2.0);
    EXPECT_TRUE(Take().empty());
}

// The first request alone would show its ad at 0.8 s. The second, at 0.5 s, moves that to 1.3 s:
// nothing at 1.28 s, one ad at 1.32 s.
TEST_F(AdFacade, ARequestInTheNextFrameRestartsTheDelayAndStillShowsOneAd) {
    SDKManager& ads = Make(Channel::XiaoMi);
    Loaded("getIntersFlag");
    ads.ShowInters();
    RunSeconds(0.5);
    ads.ShowInters();   // the gate reopened after one frame on this channel
    RunSeconds(0.78);
    EXPECT_TRUE(Take().empty());
    RunSeconds(0.04);
    EXPECT_EQ(Take(), (Lines{"?getIntersFlag", "3:"}));
}

// Two clocks are at work: the delay before the ad runs on real time, the gate between requests on
// game time. At time scale 0 the first ad therefore appears, but the second request is dropped.
// With no minimum gap on this channel, one running frame reopens the gate.
TEST_F(AdFacade, APausedGameStillGetsItsInterstitialButTheGateStaysShutUntilGameTimeRuns) {
    SDKManager& ads = Make(Channel::XiaoMi);
    Loaded("getIntersFlag");
    GetEngine().Time().SetTimeScale(0.f);
    ads.ShowInters();
    RunSeconds(0.82);
    EXPECT_EQ(Take(), (Lines{"?getIntersFlag", "3:"}));
    RunSeconds(5.0);
    EXPECT_FALSE(ads.mCanShowInters);
    ads.ShowInters();
    RunSeconds(1.0);
    EXPECT_TRUE(Take().empty());
    GetEngine().Time().SetTimeScale(1.f);
    Frame();
    EXPECT_TRUE(ads.mCanShowInters);
}

TEST_F(AdFacade, OnDouYinABannerWaitsFifteenSecondsOfGameTimeAfterTheLast) {
    SDKManager& ads = Make(Channel::DouYin);
    ads.ShowBanner("0");
    EXPECT_EQ(Take(), kBanner);
    RunSeconds(10.0);
    // Refused at 10 s, and the refusal must not restart the wait: the next request comes 15.1 s
    // after the first banner but only 5.1 s after this one.
    ads.ShowBanner("0");
    EXPECT_TRUE(Take().empty());
    RunSeconds(5.1);
    // Without an argument the same "4:0" is sent, so the default matches the explicit "0".
    ads.ShowBanner();
    EXPECT_EQ(Take(), kBanner);
}

TEST_F(AdFacade, OnXiaoMiTheBannerGateOnlyStopsASecondRequestInTheSameFrame) {
    SDKManager& ads = Make(Channel::XiaoMi);
    ads.ShowBanner("0");
    ads.ShowBanner("0");
    EXPECT_EQ(Take(), kBanner);
    // The gap is 0 here, so a single frame is enough to open the gate again.
    Frame();
    ads.ShowBanner("0");
    EXPECT_EQ(Take(), kBanner);
}

// The flag is asked before anything is hidden, so a failed request leaves the current banner in
// place. Once loaded, the old large ad and the banner go first and the new ad comes last.
TEST_F(AdFacade, ALargeNativeAdThatIsNotLoadedHidesNothingEither) {
    SDKManager& ads = Make(Channel::XiaoMi);
    ads.ShowBigNative();
    EXPECT_EQ(Take(), Lines{"?getBigNativeFlag"});
    Loaded("getBigNativeFlag");
    ads.ShowBigNative();
    EXPECT_EQ(Take(), (Lines{"?getBigNativeFlag", "16:", "14:", "19:"}));
}

// The splashes fall at 0, 5 and 12 s. The one at 5 s becomes an interstitial, shown at once
// without the usual delay, and leaves the stamp at 0 s. That is why 12 s counts as far enough; a
// stamp moved to 5 s would make it only 7 s and give another interstitial.
TEST_F(AdFacade, ASplashWithinTenSecondsOfTheLastTurnsIntoAnInterstitialAndKeepsTheStamp) {
    SDKManager& ads = Make(Channel::Oppo);
    Loaded("getIntersFlag");
    ads.ShowSplash();
    EXPECT_EQ(Take(), Lines{"11:"});
    EXPECT_TRUE(TimerTool::IsHaveShowSplash);
    const auto stamped = TimerTool::LastDateTime;
    EXPECT_EQ(stamped, wallClock->LocalNow());

    RunSeconds(5.0);
    ads.ShowSplash();
    EXPECT_EQ(Take(), (Lines{"?getIntersFlag", "3:"}));
    EXPECT_EQ(TimerTool::LastDateTime, stamped);

    RunSeconds(7.0);
    ads.ShowSplash();
    EXPECT_EQ(Take(), Lines{"11:"});
    EXPECT_EQ(TimerTool::LastDateTime, wallClock->LocalNow());
}

TEST_F(AdFacade, OnXiaoMiAndDouYinAResumeShowsAnInterstitialExceptTheOneAfterARewardedVideo) {
    for (Channel channel : {Channel::XiaoMi, Channel::DouYin}) {
        SCOPED_TRACE(static_cast<int>(channel));
        // Each pass starts from cleared process state and sets up bridge and listener as the
        // constructor does, so the second channel inherits no flags from the first.
        engine::ProcessState::ResetAll();
        UseAndroidBridge();
        ListenToEvents();
        SDKManager& ads = Make(channel);
        Loaded("getIntersFlag");
        Loaded("getVideoFlag");
        EXPECT_EQ(ComeBack(), (Lines{"?getIntersFlag", "3:"}));
        ads.ShowReward();
        EXPECT_EQ(Take(), (Lines{"?getVideoFlag", "ReturnGame", "PauseGame", "5:"}));
        // This resume is the return from the video; it uses up the exemption, and the next one
        // shows an ad again.
        EXPECT_TRUE(ComeBack().empty());
        EXPECT_EQ(ComeBack(), (Lines{"?getIntersFlag", "3:"}));
        // The facade outlives scene loads, so it is destroyed here and the frame carries that out
        // before the next channel makes its own.
        GetEngine().Destroy(ads.GetObject());
        Frame();
    }
}

TEST_F(AdFacade, OnOppoAndVivoTheFirstResumeOnlyArmsAndLaterOnesShowASplash) {
    for (Channel channel : {Channel::Oppo, Channel::Vivo}) {
        SCOPED_TRACE(static_cast<int>(channel));
        engine::ProcessState::ResetAll();
        UseAndroidBridge();
        ListenToEvents();
        SDKManager& ads = Make(channel);
        Loaded("getVideoFlag");
        // The first return shows nothing and only sets the flag that allows a splash on later
        // ones. The rewarded video clears that flag, so the return after it arms again without an
        // ad.
        EXPECT_TRUE(ComeBack().empty());
        EXPECT_TRUE(TimerTool::IsFirstShowSplash);
        EXPECT_EQ(ComeBack(), Lines{"11:"});
        ads.ShowReward();
        Take();
        EXPECT_FALSE(TimerTool::IsFirstShowSplash);
        EXPECT_TRUE(ComeBack().empty());
        // Moves past the ten-second spacing; any sooner, the splash would turn into an
        // interstitial.
        RunSeconds(10.5);
        EXPECT_EQ(ComeBack(), Lines{"11:"});
        GetEngine().Destroy(ads.GetObject());
        Frame();
    }
}

TEST_F(AdFacade, OtherBuildsShowNothingOnResumeAndARewardedVideoTouchesNoFlag) {
    for (Channel channel : {Channel::C233, Channel::None}) {
        SCOPED_TRACE(static_cast<int>(channel));
        engine::ProcessState::ResetAll();
        UseAndroidBridge();
        ListenToEvents();
        SDKManager& ads = Make(channel);
        Loaded("getIntersFlag");
        Loaded("getVideoFlag");
        // Set by hand so that a rewarded video clearing it would be noticed below.
        TimerTool::IsFirstShowSplash = true;
        EXPECT_TRUE(ComeBack().empty());
        EXPECT_TRUE(ComeBack().empty());
        ads.ShowReward();
        Take();
        EXPECT_TRUE(TimerTool::IsFirstShowInters);
        EXPECT_TRUE(TimerTool::IsFirstShowSplash);
        GetEngine().Destroy(ads.GetObject());
        Frame();
    }
}

// The checks run in a fixed order. Without a network not even the loaded flag is asked, so the
// journal stays empty. A video that is not loaded gives the tip event, and neither the pause
// events nor the show message follow.
TEST_F(AdFacade, ARewardedVideoNeedsTheNetworkAndALoadedVideo) {
    SDKManager& ads = Make(Channel::XiaoMi);
    Loaded("getVideoFlag");
    GetEngine().App().SetInternetReachability(engine::NetworkReachability::NotReachable);
    ads.ShowReward();
    EXPECT_TRUE(Take().empty());

    GetEngine().App().SetInternetReachability(engine::NetworkReachability::ReachableViaCarrier);
    ads.ShowReward();
    EXPECT_EQ(Take(), (Lines{"?getVideoFlag", "ReturnGame", "PauseGame", "5:"}));

    Loaded("getVideoFlag", false);
    ads.ShowReward();
    EXPECT_EQ(Take(), (Lines{"?getVideoFlag", "OpenNoAdTip"}));
}

TEST_F(AdFacade, TheSimulatedVideoPaysThroughTheRewardSlot) {
    SDKManager& ads = Make(Channel::None);
    ads.RewardVideoCallBack();   // an empty slot: nothing
    VelaSDKInterface::Instance().OnRewardVideo = [this](const std::string& code) { journal->push_back("paid " + code); };
    ads.RewardVideoCallBack();
    EXPECT_EQ(Take(), Lines{"paid 1"});
}

// The purchase is not kept for later: the login sends only "1:", and the next Pay yields a single
// "2:" line where a remembered order would give two.
TEST_F(AdFacade, PayBeforeLoginAsksForALoginAndDropsThePurchase) {
    SDKManager& ads = Make(Channel::XiaoMi);
    ads.Pay(600, "P", "N", "D");
    EXPECT_EQ(Take(), Lines{"1:"});
    ads.Login();
    EXPECT_EQ(Take(), Lines{"1:"});

    // Stands for a completed login; from here Pay sends the order and Login only logs.
    VelaSDKCallback::InitCallback().IsLogin = true;
    ads.Pay(600, "P", "N", "D");
    EXPECT_EQ(Take(), Lines{R"(2:{"Price":600,"ProductId":"P","ProductName":"N","ProductDesc":"D"})"});
    log->Clear();
    ads.Login();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log->Contains("玩家已经登录"));
}

// Each call must map to its own message code and carry its text unchanged, and the lines keep the
// order of the calls.
TEST_F(AdFacade, ThePassThroughsReachTheBridge) {
    SDKManager& ads = Make(Channel::XiaoMi);
    ads.SetPropDeliveredComplete("O1");
    ads.GetGift("G");
    ads.QueryGameDate("U");
    ads.UmCustomeEvent("MainUI_show");
    ads.HidenBanner();
    ads.HidenBigNative();
    EXPECT_EQ(Take(), (Lines{"7:O1", "6:G", "12:U", "20:MainUI_show", "14:", "16:"}));
}

// The bridge is the Android one from the start, yet the first press does nothing, so the
// application's platform decides. Back and Home in one frame send one exit each, and a press does
// not carry over into the next frame.
TEST_F(AdFacade, TheBackAndHomeKeysExitOnAndroidOnly) {
    Make(Channel::XiaoMi);
    GetEngine().Input().KeyPressed(engine::Key::Escape);
    Frame();
    EXPECT_TRUE(Take().empty());

    GetEngine().App().SetPlatform(engine::RuntimePlatform::Android);
    GetEngine().Input().KeyPressed(engine::Key::Escape);
    Frame();
    EXPECT_EQ(Take(), Lines{"8:"});
    GetEngine().Input().KeyPressed(engine::Key::Escape);
    GetEngine().Input().KeyPressed(engine::Key::Home);
    Frame();
    EXPECT_EQ(Take(), (Lines{"8:", "8:"}));
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(AdFacade, TheAdCountdownTicksEachWholeSecondOfGameTime) {
    Make(Channel::None);
    // 61 makes the first tick cross into minutes: 60 left reads 01:00. After 59 more ticks 1 is
    // left, then 0, and at 0 the ticking stops without going negative.
    GameTool::ADTime = 61;
    RunSeconds(0.98);
    EXPECT_TRUE(Take().empty());
    RunSeconds(0.04);
    EXPECT_EQ(Take(), Lines{"SetTimer(01:00)"});
    RunSeconds(59.0);
    EXPECT_EQ(Take().back(), "SetTimer(00:01)");
    RunSeconds(1.02);
    EXPECT_EQ(Take(), Lines{"SetTimer(00:00)"});
    EXPECT_EQ(GameTool::ADTime, 0);
    RunSeconds(3.0);
    EXPECT_TRUE(Take().empty());
}

// From 2, the first tick leaves 1 and the second 0; the zero line comes before the stop event, and
// both are sent once.
TEST_F(AdFacade, TheAutomaticPlayCountdownEndsWithItsLineAndStopAutoAttack) {
    Make(Channel::None);
    GameTool::AUTOTIMER(2);
    RunSeconds(0.98);
    EXPECT_TRUE(Take().empty());
    RunSeconds(0.04);
    EXPECT_EQ(Take(), Lines{"RefeshAutoTimer(00:01)"});
    log->Clear();
    RunSeconds(1.0);
    EXPECT_EQ(Take(), (Lines{"RefeshAutoTimer(00:00)", "StopAutoAttack"}));
    EXPECT_TRUE(log->Contains("停止自动攻击"));
    RunSeconds(3.0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AdFacade, TheAutomaticPlayCountdownShowsMinutesFromItsClampedValue) {
    Make(Channel::None);
    // The first tick reads 59:59, which is 3599, so 5000 was cut to 3600 before counting began.
    GameTool::AUTOTIMER(5000);
    RunSeconds(1.02);
    EXPECT_EQ(Take(), Lines{"RefeshAutoTimer(59:59)"});
}

// The limit is 25 s but it is tested only every ten seconds. The checks at 10 and 20 s are below
// it, the one at 30 s is the first beyond it, and the one at 40 s repeats the event.
TEST_F(AdFacade, AStoredMinorIsToldEveryTenSecondsOncePlayTimeReachesTheLimit) {
    SDKManager& ads = Make(Channel::None);
    GetEngine().Store().SetString("nonage", "true");
    GameTool::GameTime = 25;
    ads.Init();
    EXPECT_TRUE(GameTool::IsOpenHealthSystem);
    RunSeconds(29.5);
    EXPECT_TRUE(Take().empty());   // the checks at 10 and 20 seconds
    RunSeconds(1.0);
    EXPECT_EQ(Take(), Lines{"OpenNonAge"});
    RunSeconds(10.0);
    EXPECT_EQ(Take(), Lines{"OpenNonAge"});
}

// Init would have started the stopwatch; here the first check, at 10 s, does. Play time thus lags
// by ten seconds: it reads 10 at the 20 s check, below the limit of 15, and 20 at the 30 s check.
TEST_F(AdFacade, WithoutInitThePlayTimeIsCountedFromTheFirstCheck) {
    SDKManager& ads = Make(Channel::None);
    GameTool::IsOpenHealthSystem = true;
    GameTool::GameTime = 15;
    RunSeconds(20.5);
    EXPECT_TRUE(Take().empty());   // the stopwatch read 0, then 10
    RunSeconds(10.0);
    EXPECT_EQ(Take(), Lines{"OpenNonAge"});
    EXPECT_TRUE(ads.stopwatch.IsRunning());
}

TEST_F(AdFacade, AnAdultOrAnUncheckedPlayerIsNeverTimed) {
    SDKManager& ads = Make(Channel::None);
    GetEngine().Store().SetString("nonage", "false");
    // With a limit of 1 s the first check would already send the event if this player were timed.
    GameTool::GameTime = 1;
    ads.Init();
    EXPECT_FALSE(GameTool::IsOpenHealthSystem);
    RunSeconds(25.0);
    EXPECT_TRUE(Take().empty());
}

// Destroying the facade asks the application to quit and removes its own listener. A later
// Instance() call builds a new facade under the same name instead of returning null.
TEST_F(AdFacade, DestroyingTheFacadeQuitsTheApplicationAndStopsListening) {
    SDKManager& ads = Make(Channel::XiaoMi);
    GetEngine().Destroy(ads.GetObject());
    Frame();
    EXPECT_TRUE(GetEngine().App().QuitRequested());
    EXPECT_EQ(EventManager::Instance().ListenerCount(ClientEventType::ReturnGame), 1);   // the journal only
    EXPECT_NE(&SDKManager::Instance(), nullptr);
    EXPECT_NE(GetEngine().Find("SDKManager"), nullptr);
}
