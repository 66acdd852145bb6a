// The identity form in the settings panel: there on the real-name channels, absent elsewhere,
// and its buttons open it, check the typed number and close it.
#include <gtest/gtest.h>

#include "content/scenes/NoticeCanvases.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/platform/IdCard.h"
#include "game/platform/Version.h"
#include "tests/game/platform/PlatformFixture.h"

using game::Version;

// Builds the notice panels for a chosen channel and looks for the identity form in the settings
// window. Window sets the channel before it adds the panels and runs a frame, because whether the
// form exists depends on the channel. One test compares channels, and the other works the form
// through its buttons alone.
class IdentityFormInSettings : public platform_tests::PlatformFixture {
protected:
    engine::SceneObject* Window(Version::Channel channel) {
        Version::SetChannelForTests(channel);
        panels = content::AddNoticePanels(GetEngine());
        Frame();
        return panels.settingWindow.Get();
    }
    // Searches direct children only, by exact name, and ignores whether they are active, so a
    // closed form is still found. The parent keeps ownership of the child returned.
    static engine::SceneObject* Child(engine::SceneObject& parent, std::string_view name) {
        for (const auto& c : parent.Children())
            if (c->Name() == name) return c.get();
        return nullptr;
    }
    content::NoticePanels panels;
};

TEST_F(IdentityFormInSettings, OnlyTheRealNameChannelsHaveIt) {
    const std::pair<Version::Channel, bool> cases[] = {
        {Version::Channel::XiaoMi, true}, {Version::Channel::Oppo, true},  {Version::Channel::Vivo, true},
        {Version::Channel::DouYin, false}, {Version::Channel::C233, false}, {Version::Channel::None, false},
    };
    for (const auto& [channel, has] : cases) {
        SCOPED_TRACE(static_cast<int>(channel));
        engine::SceneObject* window = Window(channel);
        ASSERT_TRUE(window);
        EXPECT_EQ(Child(*window, "IdCardForm") != nullptr, has);
        EXPECT_EQ(Child(*window, "IdCardButton") != nullptr, has);
    }
}

TEST_F(IdentityFormInSettings, TheButtonsOpenTheFormCheckTheNumberAndCloseIt) {
    engine::SceneObject& window = *Window(Version::Channel::XiaoMi);
    engine::SceneObject& form = *Child(window, "IdCardForm");
    // Opens the settings panel first, to show that the form stays closed until its own button is
    // pressed.
    game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::OpenSettingPanel);
    Frame();
    EXPECT_FALSE(form.ActiveSelf());
    Child(window, "IdCardButton")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(form.ActiveSelf());
    // Seventeen ones need a final 0 under the usual check rule for 18-digit identity numbers: the
    // weights add up to 100, 100 mod 11 is 1, and remainder 1 calls for 0.
    Child(form, "Input")->GetComponent<engine::Text>()->SetText(std::string(17, '1') + "0");
    Child(form, "ConfirmButton_IdCard")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Child(form, "Output")->GetComponent<engine::Text>()->GetText(), "恭喜验证通过");
    Child(form, "CloseButton_IdCard")->GetComponent<engine::Button>()->Press();
    // Closing only deactivates the form, so the reference taken at the start can still be read.
    EXPECT_FALSE(form.ActiveSelf());
}
