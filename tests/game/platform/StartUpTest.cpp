// Start-up: the consent scene's pass to the splash, the login and splash-ad requests asked once
// per process, and the splash's switch to the main menu at the end of its sixth wait.
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/scenes/StartupScenes.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/platform/FirstIn.h"
#include "game/platform/SplashManager.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;

class StartUp : public PlatformFixture {
protected:
    StartUp() {
        UseAndroidBridge();
        Version::SetChannelForTests(Version::Channel::XiaoMi);
        content::RegisterScenes(GetEngine());
        // A stand-in menu, so that the splash has somewhere to go.
        GetEngine().Scenes().Register(std::string(game::Strings::mainMenu), [](engine::Engine& e, engine::Scene&) {
            e.CreateObject("MenuMarker");
        });
    }
    const std::string& Active() { return GetEngine().Scenes().ActiveSceneName(); }
    // Only the messages sent to the native side, not the flag questions.
    Lines Sent() {
        Lines sent;
        for (const std::string& line : Take())
            if (line.front() != '?') sent.push_back(line);
        return sent;
    }
};

TEST_F(StartUp, TheConsentScenePassesToTheSplashInItsFirstFrameAndStoresThePass) {
    GetEngine().LoadSceneNow(std::string(content::kConsentScene));
    EXPECT_EQ(GetEngine().Store().GetInt(StoredKeys::isFirsttime), 0);
    Frame();
    EXPECT_EQ(Active(), content::kSplashScreen);
    EXPECT_EQ(GetEngine().Store().GetInt(StoredKeys::isFirsttime), 1);
    RestartProgram();
    EXPECT_EQ(GetEngine().Store().GetInt(StoredKeys::isFirsttime), 1) << "the pass is saved, not only set";
}

TEST_F(StartUp, AColdStartAsksForOneLoginThenOneSplashAdAndAReturnAsksForNothing) {
    GetEngine().LoadSceneNow(std::string(content::kSplashScreen));
    EXPECT_EQ(Sent(), (Lines{"1:", "11:"}));
    EXPECT_TRUE(VelaSDKCallback::InitCallback().IsShowLogin);

    // Skip reloads the active scene: its FirstIn wakes again and asks for nothing.
    EventManager::Instance().DispatchClientEvent(ClientEventType::Skip);
    Frame();
    EXPECT_EQ(Active(), content::kSplashScreen);
    EXPECT_TRUE(Sent().empty());
    GetEngine().LoadSceneNow(std::string(content::kSplashScreen));
    EXPECT_TRUE(Sent().empty());
    // The first start-up object survives the loads and is the only one that listens for Skip.
    EXPECT_EQ(EventManager::Instance().ListenerCount(ClientEventType::Skip), 1);
}

TEST_F(StartUp, ALoginThatSucceedsAfterTheMenuIsUpStillLetsAPaymentThrough) {
    GetEngine().LoadSceneNow(std::string(content::kSplashScreen));
    RunSeconds(1.5);
    ASSERT_EQ(Active(), game::Strings::mainMenu);
    Take();
    VelaSDKCallback::InitCallback().recieveMessageFromAndroid(R"({"type":2,"msg":""})");
    EXPECT_TRUE(VelaSDKCallback::InitCallback().IsLogin);
    EXPECT_TRUE(log->Contains("登录成功,进入游戏..."));
    SDKManager::Instance().Pay(600, "p", "n", "d");
    const Lines sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 2), "2:");
}

TEST_F(StartUp, AFailedLoginOrInitialisationIsOnlyALogLine) {
    GetEngine().LoadSceneNow(std::string(content::kSplashScreen));
    VelaSDKCallback& receiver = VelaSDKCallback::InitCallback();
    receiver.recieveMessageFromAndroid(R"({"type":1,"msg":""})");
    receiver.recieveMessageFromAndroid(R"({"type":3,"msg":""})");
    EXPECT_TRUE(log->Contains("SDK初始化失败！"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "登录失败！"));
    EXPECT_FALSE(receiver.IsLogin);
    RunSeconds(1.5);
    EXPECT_EQ(Active(), game::Strings::mainMenu);
}

TEST_F(StartUp, TheDotsComeOneByOneAndTheMenuTakesOverWhenTheSixthWaitEnds) {
    GetEngine().LoadSceneNow(std::string(content::kSplashScreen));
    auto* splash = GetEngine().FindObjectOfType<SplashManager>();
    ASSERT_NE(splash, nullptr);
    engine::Handle<engine::SceneObject> dots[] = {splash->dot1, splash->dot2, splash->dot3, splash->dot4, splash->dot5};
    auto shown = [&] {
        int n = 0;
        for (auto& dot : dots) n += dot && dot->ActiveSelf() ? 1 : 0;
        return n;
    };
    // Frames a hair over 0.05 s (0.2f is a little more than 0.2): each wait ends on the fourth
    // frame after it began.
    constexpr double kStep = 0.0500001;
    Frame(kStep);
    EXPECT_EQ(shown(), 0);
    for (int dot = 1; dot <= 5; ++dot) {
        Frames(4, kStep);
        EXPECT_EQ(shown(), dot) << "after " << dot * 0.2 << " s";
        EXPECT_EQ(Active(), content::kSplashScreen);
    }
    Frames(3, kStep);
    EXPECT_EQ(Active(), content::kSplashScreen) << "a frame before the sixth wait ends";
    Frame(kStep);
    EXPECT_EQ(Active(), game::Strings::mainMenu);
    EXPECT_NE(GetEngine().Find("MenuMarker"), nullptr);
}

TEST_F(StartUp, WithoutAMenuSceneTheSplashStaysAndSaysWhy) {
    engine::SceneManager fresh;
    GetEngine().Scenes() = fresh;
    GetEngine().Scenes().Register(std::string(content::kSplashScreen), content::BuildSplashScene);
    GetEngine().LoadSceneNow(std::string(content::kSplashScreen));
    RunSeconds(2.0);
    EXPECT_EQ(Active(), content::kSplashScreen);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "MainMenu"));
}
