// The notice canvases on the game's own scene data: the simulated ads' close buttons bound once
// per opening, the reward reported once per close, the tip's two seconds of game time, the
// reference resolutions, the legal documents per channel, the menu's corner buttons, and one
// error line for a control the scene forgot.
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/scenes/NoticeCanvases.h"
#include "engine/device/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/platform/BtnSetting.h"
#include "game/platform/MoreGame.h"
#include "game/platform/PrivacyPolicyTool.h"
#include "game/platform/UiCanvas_Banner.h"
#include "game/platform/UiCanvas_EmailPanel.h"
#include "game/platform/UiCanvas_RewardVideo.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;
using Channel = Version::Channel;

namespace {

// Drives the notice canvases with client events and button presses, then checks which objects are
// active, which listeners remain and what was logged. The fixture loads the Menu scene, whose
// builder makes both the canvases that outlive scene loads and the panels that belong to the menu,
// and runs one frame before a test body begins. From there a test dispatches events through the
// helper here, finds a control by path on a named canvas or by name among the active objects, and
// presses it. Canvases answer a dispatch at once, so frames are run only where game time or a
// component's start matters.
void Dispatch(ClientEventType type, EventParams param = {}) { EventManager::Instance().DispatchClientEvent(type, param); }

} // namespace

class NoticeCanvases : public PlatformFixture {
protected:
    // The text folder is set before the first load, so the legal documents can be read from the
    // content directory by the time a test asks for them.
    NoticeCanvases() {
        engine::Resources::SetFolder(GALLOP_CONTENT_DIR "/texts");
        // The builder runs again on each load of Menu, not just here; the first test loads the
        // scene a second time and relies on that.
        GetEngine().Scenes().Register("Menu", [this](engine::Engine& e, engine::Scene&) {
            content::BuildProcessCanvases(e);
            panels = content::AddNoticePanels(e);
        });
        GetEngine().Scenes().Register("Other", [](engine::Engine&, engine::Scene&) {});
        GetEngine().LoadSceneNow("Menu");
        Frame();
    }
    // Searches root objects only, the active scene before the surviving ones, and finds hidden
    // canvases too, which is what lets Shown answer false. An unknown name records a failure and
    // yields the first root, so the caller still holds a valid reference.
    engine::SceneObject& Canvas(std::string_view name) {
        for (const auto* scene : {&GetEngine().ActiveScene(), &GetEngine().SurvivingObjects()})
            for (const auto& root : scene->Roots())
                if (root->Name() == name) return *root;
        ADD_FAILURE() << "no canvas " << name;
        return *GetEngine().ActiveScene().Roots().front();
    }
    bool Shown(std::string_view name) { return Canvas(name).ActiveSelf(); }
    // Works on a closed canvas as well, so a test can take the close button before the first
    // opening. A wrong path throws and ends that test instead of dereferencing null.
    engine::Button& ButtonOf(std::string_view canvas, std::string_view path) {
        engine::SceneObject* o = Canvas(canvas).FindChild(path);
        if (!o) throw std::runtime_error("no control " + std::string(path));
        return *o->GetComponent<engine::Button>();
    }
    // A button found by its name among the active objects, as a player would find it on screen.
    engine::Button& Visible(std::string_view name) {
        engine::SceneObject* o = GetEngine().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<engine::Button>();
    }

    // Overwritten by the builder, so it belongs to the latest load of Menu.
    content::NoticePanels panels;
};

TEST_F(NoticeCanvases, AllStartHiddenAndOnlyTheAdsTheOfferAndTheTipSurviveASceneLoad) {
    for (const char* name : {"UiCanvas_Banner", "UiCanvas_Inters", "UiCanvas_RewardVideo", "UiCanvas_CodeNotEnough",
                             "UiCanvas_Tip", "UiCanvas_EmailPanel", "UiCanvas_SettingPanel", "UiCanvas_PrivacyPolicy",
                             "UiCanvas_UserAgreement"})
        EXPECT_FALSE(Shown(name)) << name;
    // Leaving and returning separates the two kinds of canvas: menu panels go away with their
    // scene, while process canvases stay and must not be built again.
    GetEngine().LoadSceneNow("Other");
    GetEngine().LoadSceneNow("Menu");   // the menu again: its panels anew, the process canvases not twice
    Frame();
    int banners = 0;
    for (const auto& root : GetEngine().SurvivingObjects().Roots()) banners += root->GetComponent<UiCanvas_Banner>() ? 1 : 0;
    EXPECT_EQ(banners, 1);
    // The email panel was built twice, so a count of 1 also shows that the first one stopped
    // listening when its scene was unloaded.
    EXPECT_EQ(EventManager::Instance().ListenerCount(ClientEventType::OpenEmailPanel), 1);
    // A second copy of the surviving video canvas would raise this to 2.
    EXPECT_EQ(EventManager::Instance().ListenerCount(ClientEventType::OpenRewardVideo), 1);
}

// Two rounds are needed to see a listener left over from the first: it would make the second press
// report twice, giving three codes where two are expected.
TEST_F(NoticeCanvases, ClosingTheSimulatedVideoReportsOneCompletedVideoPerOpening) {
    Lines codes;
    VelaSDKInterface::Instance().OnRewardVideo = [&codes](const std::string& code) { codes.push_back(code); };
    engine::Button& close = ButtonOf("UiCanvas_RewardVideo", "Panel/AD/Close");
    for (int opening = 1; opening <= 2; ++opening) {
        Dispatch(ClientEventType::OpenRewardVideo);
        Dispatch(ClientEventType::OpenRewardVideo);   // already open: bound once, not twice
        EXPECT_TRUE(Shown("UiCanvas_RewardVideo"));
        EXPECT_EQ(close.ListenerCount(), 1);
        close.Press();
        EXPECT_FALSE(Shown("UiCanvas_RewardVideo"));
        EXPECT_EQ(close.ListenerCount(), 0);
        // One "1" per finished round: {"1"} after the first close, {"1", "1"} after the second.
        EXPECT_EQ(codes, Lines(static_cast<size_t>(opening), "1"));
    }
}

TEST_F(NoticeCanvases, TheDesktopBridgeOpensTheSimulatedAdsAndHidingTheBannerClosesOnlyAShownOne) {
    VelaSDKInterface& bridge = VelaSDKInterface::Instance();   // the build's own: no channel SDK
    // Hiding before anything was shown must leave the canvas closed, not open or toggle it.
    bridge.HideBanner();
    EXPECT_FALSE(Shown("UiCanvas_Banner"));
    bridge.ShowBanner("0");
    EXPECT_TRUE(Shown("UiCanvas_Banner"));
    bridge.HideBanner();
    EXPECT_FALSE(Shown("UiCanvas_Banner"));
    bridge.ShowInters();
    EXPECT_TRUE(Shown("UiCanvas_Inters"));
    ButtonOf("UiCanvas_Inters", "Panel/AD/Close").Press();
    EXPECT_FALSE(Shown("UiCanvas_Inters"));
}

// The timer belongs to the opening, not to the text. A opens at 0 s and B replaces it at 1.0 s; at
// 1.95 s the tip is still up and at 2.05 s it is gone. Had B restarted the timer, the tip would
// have stayed until 3.0 s.
TEST_F(NoticeCanvases, ATipShowsForTwoSecondsOfGameTimeFromItsFirstOpeningAndTakesANewerText) {
    Dispatch(ClientEventType::ShowTip, {std::string("A")});
    auto* text = Canvas("UiCanvas_Tip").FindChild("Panel/TxtTip")->GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), "A");
    RunSeconds(1.0);
    Dispatch(ClientEventType::ShowTip, {std::string("B")});
    EXPECT_EQ(text->GetText(), "B");
    RunSeconds(0.95);
    EXPECT_TRUE(Shown("UiCanvas_Tip"));
    RunSeconds(0.1);
    EXPECT_FALSE(Shown("UiCanvas_Tip"));

    Dispatch(ClientEventType::ShowTip, {std::string("C")});
    // With the time scale at 0 the five seconds add no game time, so the full two seconds are
    // still to run once the scale returns to 1.
    GetEngine().Time().SetTimeScale(0.f);
    RunSeconds(5.0);
    EXPECT_TRUE(Shown("UiCanvas_Tip")) << "a paused game holds the tip";
    GetEngine().Time().SetTimeScale(1.f);
    RunSeconds(2.1);
    EXPECT_FALSE(Shown("UiCanvas_Tip"));

    // An int where the text belongs is logged as an error, and the label keeps the last valid
    // text.
    Dispatch(ClientEventType::ShowTip, {7});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UiCanvas_Tip: ShowTip carries no text"));
    EXPECT_EQ(text->GetText(), "C");
}

TEST_F(NoticeCanvases, TheOfferAndTheTipLayOutFor720By1280UprightAnd1280By720Otherwise) {
    struct Case {
        int width, height;
        engine::Vec2 reference;
    };
    // The square case fixes the boundary: 1000x1000 is not taller than wide, so it takes the 1280
    // by 720 reference.
    const Case cases[] = {{1080, 1920, {720.f, 1280.f}}, {1920, 1080, {1280.f, 720.f}}, {1000, 1000, {1280.f, 720.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size changes before the events, and no frame runs before the check, so the reference
        // must already be right when the canvas has just opened.
        GetEngine().App().GetScreen().SetSize(c.width, c.height);
        Dispatch(ClientEventType::ShowNotEnoughMoneyPanel);
        Dispatch(ClientEventType::ShowTip, {std::string("tip")});
        for (const char* name : {"UiCanvas_CodeNotEnough", "UiCanvas_Tip"}) {
            EXPECT_EQ(Canvas(name).GetComponent<engine::CanvasScaler>()->ReferenceResolution(), c.reference) << name;
            // Closed again so that the next size meets a fresh opening.
            Canvas(name).SetActive(false);
        }
    }
}

// The offer's button opens the video over it without closing the offer, so each canvas needs its
// own close press.
TEST_F(NoticeCanvases, TheOfferAsksForAVideoAndStaysOpen) {
    Dispatch(ClientEventType::ShowNotEnoughMoneyPanel);
    ButtonOf("UiCanvas_CodeNotEnough", "Panel/AdBtn").Press();
    EXPECT_TRUE(Shown("UiCanvas_RewardVideo"));
    EXPECT_TRUE(Shown("UiCanvas_CodeNotEnough"));
    ButtonOf("UiCanvas_RewardVideo", "Panel/AD/Close").Press();
    ButtonOf("UiCanvas_CodeNotEnough", "Panel/CloseBtn").Press();
    EXPECT_FALSE(Shown("UiCanvas_CodeNotEnough"));
}

TEST_F(NoticeCanvases, EveryChannelShowsItsPublishersDocumentsAtTheirHeights) {
    struct Case {
        Channel channel;
        std::string_view privacy;
        int privacyHeight, agreementHeight;
    };
    const Case cases[] = {{Channel::XiaoMi, "隐私政策_Orvex", 31000, 28000}, {Channel::Oppo, "隐私政策_Quenby", 3300, 16100},
                          {Channel::Vivo, "隐私政策_Quenby", 3300, 16100},   {Channel::DouYin, "隐私政策_Default", 1200, 1120},
                          {Channel::C233, "隐私政策_Default", 1200, 1120},     {Channel::None, "隐私政策_Default", 1200, 1120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        // The channel has to be set before the documents are loaded, because the load picks them
        // by the current channel.
        Version::SetChannelForTests(c.channel);
        PrivacyPolicyTool::LoadUserAgreement();
        // An unreadable file turns into "missing", so it cannot pass by matching an empty loaded
        // text.
        EXPECT_EQ(PrivacyPolicyTool::PrivacyPolicyContent, engine::Resources::LoadText(c.privacy).value_or("missing"));
        EXPECT_FALSE(PrivacyPolicyTool::UserAgreementContent.empty());

        Dispatch(ClientEventType::OpenPrivacyPolicyPanel);
        Dispatch(ClientEventType::OpenUserAgreementPanel);
        // Inside this loop the struct hides the fixture's Shown method.
        struct Shown {
            const char* content;
            int height;
        };
        for (const Shown& s : {Shown{"UserContent_PrivacyPolicy", c.privacyHeight}, Shown{"UserContent_UserAgreement", c.agreementHeight}}) {
            engine::SceneObject* content = GetEngine().Find(s.content);
            ASSERT_NE(content, nullptr);
            SCOPED_TRACE(s.content);
            EXPECT_FALSE(content->GetComponent<engine::Text>()->GetText().empty());
            EXPECT_EQ(content->GetComponent<engine::RectTransform>()->Size(), (engine::Vec2{524.f, static_cast<float>(s.height)}));
            // The parent must get the same height as the text it holds, while its own width stays
            // 0.
            EXPECT_EQ(content->Parent()->GetComponent<engine::RectTransform>()->Size(), (engine::Vec2{0.f, static_cast<float>(s.height)}));
        }
        // Both panels are closed so that the next channel's texts and heights are applied by a new
        // opening.
        Visible("CloseButton_PrivacyPolicy").Press();
        Visible("CloseButton_UserAgreement").Press();
    }
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "PrivacyPolicyTool"));
}

// Compares addresses, so the answer must be the very row and not an equal copy. One build runs
// just one of these cases; the table test above covers the other channels.
TEST_F(NoticeCanvases, ThisBuildsChannelAnswersWithItsOwnRowOfDocuments) {
    Version::UseBuiltChannel();
    const PrivacyPolicyTool::Documents& documents = PrivacyPolicyTool::ForCurrentChannel();
    switch (Version::BuiltChannel()) {
        case Channel::XiaoMi: EXPECT_EQ(&documents, &PrivacyPolicyTool::kOrvex); break;
        case Channel::Oppo:
        case Channel::Vivo: EXPECT_EQ(&documents, &PrivacyPolicyTool::kQuenby); break;
        default: EXPECT_EQ(&documents, &PrivacyPolicyTool::kDefault); break;
    }
}

// Mixes a full open and close with a double opening. The count of 1 shows that the first close
// removed its listener and that the repeated event added none.
TEST_F(NoticeCanvases, APanelOpenedManyTimesClosesWithOnePressAndEachPressActsOnce) {
    Dispatch(ClientEventType::OpenPrivacyPolicyPanel);
    engine::Button& close = Visible("CloseButton_PrivacyPolicy");
    close.Press();
    Dispatch(ClientEventType::OpenPrivacyPolicyPanel);
    Dispatch(ClientEventType::OpenPrivacyPolicyPanel);
    EXPECT_EQ(close.ListenerCount(), 1);
    close.Press();
    EXPECT_FALSE(Shown("UiCanvas_PrivacyPolicy"));
    EXPECT_EQ(close.ListenerCount(), 0);
}

TEST_F(NoticeCanvases, TheCornerButtonsOpenTheSettingsAndTheStorePageAndEventsHideAndShowTheSettingsButton) {
    {
        // The inner braces end the batch before the frame below runs, so both buttons are complete
        // by then.
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& setting = GetEngine().CreateObject("BtnSetting");
        setting.AddComponent<engine::Button>();
        setting.AddComponent<BtnSetting>();
        engine::SceneObject& more = GetEngine().CreateObject("MoreGame");
        more.AddComponent<engine::Button>();
        more.AddComponent<MoreGame>();
    }
    Frame();
    Visible("MoreGame").Press();
    EXPECT_EQ(GetEngine().App().LastOpenedUrl(), MoreGame::StoreUrl());
    EXPECT_FALSE(MoreGame::StoreUrl().empty());

    // Taken while the button is active, since Find returns null once it is hidden; the reference
    // stays usable because the object is only deactivated.
    engine::Button& setting = Visible("BtnSetting");
    Dispatch(ClientEventType::ShowSettingBtn);
    Dispatch(ClientEventType::HidenSetingBtn);
    EXPECT_EQ(GetEngine().Find("BtnSetting"), nullptr);
    // The button is inactive at this point, so it must go on listening while hidden or it could
    // never return. The press below then shows that its click still works after being hidden.
    Dispatch(ClientEventType::ShowSettingBtn);
    EXPECT_NE(GetEngine().Find("BtnSetting"), nullptr);
    setting.Press();
    EXPECT_TRUE(Shown("UiCanvas_SettingPanel"));
}

// The bare objects have the canvas components but no children, so each opening misses its close
// control. Three openings must still give one line per canvas; the scene's own canvases have the
// control and add none.
TEST_F(NoticeCanvases, AForgottenCloseControlIsOneErrorLineNamingTheCanvasAndTheControl) {
    {
        engine::Engine::BuildBatch batch(GetEngine());
        GetEngine().CreateObject("BareVideo").AddComponent<UiCanvas_RewardVideo>();
        GetEngine().CreateObject("BareContact").AddComponent<UiCanvas_EmailPanel>();
    }
    for (int i = 0; i < 3; ++i) {
        Dispatch(ClientEventType::OpenRewardVideo);
        Dispatch(ClientEventType::OpenEmailPanel);
        Frame();
        // Hidden again so that the next round is a real opening. The menu's own email panel hears
        // the same event and is closed too.
        GetEngine().Find("BareVideo")->SetActive(false);
        GetEngine().Find("BareContact")->SetActive(false);
        Canvas("UiCanvas_EmailPanel").SetActive(false);
    }
    EXPECT_EQ(log->Count("UiCanvas_RewardVideo: the scene has no control 'Panel/AD/Close'"), 1);
    EXPECT_EQ(log->Count("UiCanvas_EmailPanel: the scene has no control 'Btn_Close_UserPanel'"), 1);
}

// Follows a player from the settings to each document and back; closing a document leaves the
// settings panel open, so its next button can still be found.
TEST_F(NoticeCanvases, TheSettingsPanelLeadsToTheDocumentsAndTheContactButtonHidesItself) {
    Dispatch(ClientEventType::OpenSettingPanel);
    Frame();   // the panel's buttons start with the first frame they are shown in
    EXPECT_TRUE(Shown("UiCanvas_SettingPanel"));
    EXPECT_EQ(GetEngine().Find("EmailButton"), nullptr) << "hidden when the scene started it";
    Visible("PrivacyPolicyButton").Press();
    EXPECT_TRUE(Shown("UiCanvas_PrivacyPolicy"));
    Visible("CloseButton_PrivacyPolicy").Press();
    Visible("UserAgreementButton").Press();
    EXPECT_TRUE(Shown("UiCanvas_UserAgreement"));
    Visible("CloseButton_UserAgreement").Press();
    Visible("CloseButton_SettingPanel").Press();
    EXPECT_FALSE(Shown("UiCanvas_SettingPanel"));
    EXPECT_FALSE(Shown("UiCanvas_UserAgreement"));
}
