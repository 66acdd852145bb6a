// Sharing, the toast and the date picker against a real Java VM: the share intent and its
// chooser as the activity receives them, and what is posted to the UI-thread stand-in.
#include <filesystem>

#include "engine/runtime/Application.h"
#include "game/platform/AndroidUtils.h"
#include "game/platform/Test.h"
#include "tests/engine/jni/JavaVmTest.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace jvm_tests;

// Runs the game's sharing, toast and date picker code as on Android and reads back, through the
// Java test host's records, what arrived there. PlatformFixture is constructed before TestHost, so
// the engine exists before the bridge is installed, and the bridge is taken out before the engine
// goes. Work meant for the UI thread waits in a queue until DrainUiThread, which must therefore
// come before its record is read.
class AndroidUtilitiesOnAVm : public platform_tests::PlatformFixture, public TestHost {
protected:
    AndroidUtilitiesOnAVm() { GetEngine().App().SetPlatform(engine::RuntimePlatform::Android); }
};

TEST_F(AndroidUtilitiesOnAVm, TheShareIntentCarriesTheJpegsUriItsTypeTheTextAndTheChooserTitle) {
    engine::Texture2D shot(32, 16);
    SDKManager::Instance().ShareScreenshot(shot);
    const std::filesystem::path file =
        std::filesystem::path(GetEngine().App().PersistentDataPath()) / "Pictures" / "sharedScreenshot.jpg";
    EXPECT_TRUE(std::filesystem::exists(file));
    // The lines are compared as a whole and in order, so a missing, extra or moved entry fails
    // too.
    EXPECT_EQ(LinesOf(Recorded("started", {javaActivity})),
              (std::vector<std::string>{"chooser=android.intent.action.CHOOSER", "title=Share",
                                        "action=android.intent.action.SEND", "type=image/jpeg",
                                        "stream=file://" + file.string(), "streamIsUri=true", "text=ShareText"}));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(AndroidUtilitiesOnAVm, WithoutTheJavaHostTheShareIsTheGuardedErrorLine) {
    // Taking the host away leaves the bridge with no VM to call; the share must end in one logged
    // line rather than an exception reaching the test.
    engine::JavaBridge::SetHost(nullptr);
    SDKManager::Instance().ShareScreenshot(engine::Texture2D(4, 4));
    EXPECT_EQ(log->Count("ShareScreenshot aborded => "), 1);
}

TEST_F(AndroidUtilitiesOnAVm, TheToastIsPostedLongOnTheUiThread) {
    AndroidUtils::MakeToast("金币已到账 😀");
    DrainUiThread();
    // The record is text, duration and thread; 1 is Android's Toast.LENGTH_LONG. The emoji needs
    // two UTF-16 units in Java, so it also checks the text conversion.
    EXPECT_EQ(Recorded("toasts"), "金币已到账 😀|1|ui-thread");
}

TEST_F(AndroidUtilitiesOnAVm, TheDatePickerOpensOnTheUiThreadOnTodayWithAndroidsMonthAndIgnoresTheChosenDate) {
    wallClock->Set(engine::WallTicksFromDate(2026, 12, 23, 18, 0, 0));
    GetEngine().CreateObject("Test").AddComponent<game::Test>();
    Frame();
    DrainUiThread();
    // Android counts months from 0, so December goes over as 12 - 1 = 11 while year and day stay
    // as they are.
    EXPECT_EQ(Recorded("datePicker"), "2026-11-23 on ui-thread");
    ASSERT_TRUE(engine::JavaBridge::FindClass("org.gallop.testhost.HostRecords")->CallStatic("setDate", {2027, 0, 1}));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}
