// SDKInterfaceDefault and SDKInterfaceIOS: the stand-ins of builds without a channel SDK — log
// lines and simulated ad canvases opened through the bus; fixed flags on iOS.
#include <gtest/gtest.h>

#include <functional>

#include "game/platform/SDKInterfaceDefault.h"
#include "game/platform/SDKInterfaceIOS.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;

// Calls the two SDK bridges that reach no native side and checks what each leaves behind. Every
// call goes to a bridge object built here, and its effect is read from the captured log and from
// the journal that Take() returns and empties. ListenToEvents() has to run first, in the
// constructor, because a simulated canvas shows up only as an event on the bus.
class DefaultBridge : public PlatformFixture {
protected:
    DefaultBridge() { ListenToEvents(); }
    SDKInterfaceDefault sdk;
};

// One table drives all calls through the base interface, so the virtual overrides are what runs.
// Banner and large native ad share one pair of events, OpenBanner and HiddenBanner, while
// showNativeInters only logs.
TEST_F(DefaultBridge, EveryCallWritesItsLineAndTheAdCallsOpenOrCloseASimulatedCanvas) {
    struct Case {
        std::function<void(VelaSDKInterface&)> call;
        const char* line;
        const char* event;   // "" for none
    };
    const Case cases[] = {
        {[](VelaSDKInterface& s) { s.Login(); }, "登录", ""},
        {[](VelaSDKInterface& s) { s.Pay(600, "P1", "金币", "一包"); }, "支付==价格600  产品Id:P1  产品名称:金币  产品描述：一包", ""},
        {[](VelaSDKInterface& s) { s.SetPropDeliveredComplete("O9"); }, "分发道具完成：O9", ""},
        {[](VelaSDKInterface& s) { s.Gift("G"); }, "兑换礼品：G", ""},
        {[](VelaSDKInterface& s) { s.ShowBanner("0"); }, "显示Banner:0", "OpenBanner"},
        {[](VelaSDKInterface& s) { s.HideBanner(); }, "HideBanner", "HiddenBanner"},
        {[](VelaSDKInterface& s) { s.ShowSplash(); }, "显示闪屏", ""},
        {[](VelaSDKInterface& s) { s.ShowInters(); }, "显示插屏视频", "OpenInters"},
        {[](VelaSDKInterface& s) { s.ShowReward(); }, "显示激励视频", "OpenRewardVideo"},
        {[](VelaSDKInterface& s) { s.Exit(); }, "退出", ""},
        {[](VelaSDKInterface& s) { s.queryGameData("U"); }, "查询游戏数据：U", ""},
        {[](VelaSDKInterface& s) { s.Openforum(); }, "打开论坛", ""},
        {[](VelaSDKInterface& s) { s.showBigNative(); }, "显示原生大图 showBigNative", "OpenBanner"},
        {[](VelaSDKInterface& s) { s.hideBigNative(); }, "关闭原生大图", "HiddenBanner"},
        {[](VelaSDKInterface& s) { s.checkBigNative(); }, "checkBigNative", ""},
        {[](VelaSDKInterface& s) { s.OpenMoreGame(); }, "打开更多游戏", ""},
        {[](VelaSDKInterface& s) { s.UmCustomEvent("E"); }, "打点事件名：E", ""},
        {[](VelaSDKInterface& s) { EXPECT_TRUE(s.getNativeIntersFlag()); }, "判断是否有原生插屏", ""},
        {[](VelaSDKInterface& s) { s.showNativeInters(); }, "显示原生大图 showNativeInters", ""},
        {[](VelaSDKInterface& s) { s.switchAccount(); }, "切换账号", ""},
        {[](VelaSDKInterface& s) { s.setVibrator(40); }, "震动：40", ""},
        {[](VelaSDKInterface& s) { s.UmRegisterEvent("R"); }, "注册事件：R", ""},
        {[](VelaSDKInterface& s) { s.UmCustomEvents("D"); }, "打点事件：D", ""},
        {[](VelaSDKInterface& s) { s.setGameArchive("V", "D"); }, "设置游戏数据：V  D", ""},
        {[](VelaSDKInterface& s) { s.getGameArchive("V"); }, "获取游戏存档：V", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Cleared for each row, so that the count of one below belongs to this call alone.
        log->Clear();
        c.call(sdk);
        ASSERT_EQ(log->Lines().size(), 1u);
        EXPECT_EQ(log->Lines()[0].text, c.line);
        // A row without an event expects an empty list; Lines{""} would instead demand one blank
        // entry.
        EXPECT_EQ(Take(), std::string(c.event).empty() ? Lines{} : Lines{c.event});
    }
}

// The fifth flag, getNativeIntersFlag, is left out because it does write a line and so has a row
// in the table above.
TEST_F(DefaultBridge, TheOtherFourFlagsAnswerTrueWithoutALine) {
    log->Clear();
    EXPECT_TRUE(sdk.getBigNativeFlag());
    EXPECT_TRUE(sdk.getIntersFlag());
    EXPECT_TRUE(sdk.getVideoFlag());
    EXPECT_TRUE(sdk.isSupportExit());
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(DefaultBridge, ThisBuildsInstanceIsTheDefaultInterface) {
    // The cast on a pointer gives null for another type, so this fails if the build picks a
    // different bridge.
    EXPECT_NE(dynamic_cast<SDKInterfaceDefault*>(&VelaSDKInterface::Instance()), nullptr);
    EXPECT_EQ(&VelaSDKInterface::Instance(), &VelaSDKInterface::Instance());
}

TEST_F(DefaultBridge, TheIosInterfaceDoesNothingAndAnswersItsFixedFlags) {
    SDKInterfaceIOS ios;
    // Cleared after construction, so the empty log below speaks for the three calls only.
    log->Clear();
    ios.ShowReward();
    ios.ShowBanner("0");
    ios.Pay(1, "a", "b", "c");
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log->Lines().empty());
    EXPECT_TRUE(ios.getIntersFlag());
    EXPECT_TRUE(ios.getVideoFlag());
    EXPECT_TRUE(ios.isSupportExit());
    // Both native-ad flags are false here, while the default bridge answers true to the same two
    // questions.
    EXPECT_FALSE(ios.getBigNativeFlag());
    EXPECT_FALSE(ios.getNativeIntersFlag());
}
