// SDKInterfaceAndroid: the code and text each operation sends to the host activity, the flags
// it asks by name, and the pay message a peer parses member by member.
#include <gtest/gtest.h>

#include <functional>

#include "engine/device/Json.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;

// Replaces the bridge with the Android one and reads what reaches a recording host activity.
// Messages appear in the journal as "code:text" and flag questions as "?method", so one string
// comparison covers both the number and the payload. Take empties the journal, which lets each
// step be judged alone. The bridge gets its activity when it is constructed, so a test that needs
// another activity, or none, must make a new bridge after changing it.
class AndroidBridge : public PlatformFixture {
protected:
    AndroidBridge() { UseAndroidBridge(); }
    VelaSDKInterface& Sdk() { return VelaSDKInterface::Instance(); }
};

TEST_F(AndroidBridge, EveryMessageOperationSendsItsCodeAndTextThroughTheOneInboundMethod) {
    struct Case {
        const char* name;
        std::function<void(VelaSDKInterface&)> call;
        const char* sent;
    };
    // Operations without an argument still send a text, the empty one, as in "1:". Numbers travel
    // as decimal text, so setVibrator(-5) becomes "28:-5", and the archive call joins its two
    // arguments with an underscore into "V3_D".
    const Case cases[] = {
        {"Login", [](VelaSDKInterface& s) { s.Login(); }, "1:"},
        {"ShowInters", [](VelaSDKInterface& s) { s.ShowInters(); }, "3:"},
        {"ShowBanner", [](VelaSDKInterface& s) { s.ShowBanner("0"); }, "4:0"},
        {"ShowReward", [](VelaSDKInterface& s) { s.ShowReward(); }, "5:"},
        {"Gift", [](VelaSDKInterface& s) { s.Gift("CODE42"); }, "6:CODE42"},
        {"SetPropDeliveredComplete", [](VelaSDKInterface& s) { s.SetPropDeliveredComplete("O-1"); }, "7:O-1"},
        {"Exit", [](VelaSDKInterface& s) { s.Exit(); }, "8:"},
        {"ShowSplash", [](VelaSDKInterface& s) { s.ShowSplash(); }, "11:"},
        {"queryGameData", [](VelaSDKInterface& s) { s.queryGameData("https://x/q?a=1"); }, "12:https://x/q?a=1"},
        {"Openforum", [](VelaSDKInterface& s) { s.Openforum(); }, "13:"},
        {"HideBanner", [](VelaSDKInterface& s) { s.HideBanner(); }, "14:"},
        {"hideBigNative", [](VelaSDKInterface& s) { s.hideBigNative(); }, "16:"},
        {"checkBigNative", [](VelaSDKInterface& s) { s.checkBigNative(); }, "17:"},
        {"OpenMoreGame", [](VelaSDKInterface& s) { s.OpenMoreGame(); }, "18:"},
        {"showBigNative", [](VelaSDKInterface& s) { s.showBigNative(); }, "19:"},
        {"UmCustomEvent", [](VelaSDKInterface& s) { s.UmCustomEvent("MainUI_show"); }, "20:MainUI_show"},
        {"UmCustomEvents", [](VelaSDKInterface& s) { s.UmCustomEvents("{\"a\":1}"); }, "21:{\"a\":1}"},
        {"switchAccount", [](VelaSDKInterface& s) { s.switchAccount(); }, "22:"},
        {"UmRegisterEvent", [](VelaSDKInterface& s) { s.UmRegisterEvent("reg"); }, "24:reg"},
        {"setGameArchive", [](VelaSDKInterface& s) { s.setGameArchive("V3", "D"); }, "25:V3_D"},
        {"getGameArchive", [](VelaSDKInterface& s) { s.getGameArchive("V3"); }, "26:V3"},
        {"showNativeInters", [](VelaSDKInterface& s) { s.showNativeInters(); }, "27:"},
        {"setVibrator", [](VelaSDKInterface& s) { s.setVibrator(40); }, "28:40"},
        {"setVibrator negative", [](VelaSDKInterface& s) { s.setVibrator(-5); }, "28:-5"},
        {"Gift with text outside the BMP", [](VelaSDKInterface& s) { s.Gift("礼😀"); }, "6:礼😀"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(Sdk());
        // The list must hold exactly one entry, so an operation that sends twice fails just like
        // one that sends nothing.
        EXPECT_EQ(Take(), Lines{c.sent});
    }
    // The journal does not hold the Java method of a message, so the names the activity collected
    // over all the cases are checked here.
    for (const std::string& method : activity->methods) EXPECT_EQ(method, SDKInterfaceAndroid::kMessageMethod);
}

TEST_F(AndroidBridge, EachFlagAsksItsOwnJavaMethodAndReturnsTheHostsAnswer) {
    struct Case {
        const char* method;
        std::function<bool(VelaSDKInterface&)> ask;
    };
    const Case cases[] = {
        {"getBigNativeFlag", [](VelaSDKInterface& s) { return s.getBigNativeFlag(); }},
        {"getIntersFlag", [](VelaSDKInterface& s) { return s.getIntersFlag(); }},
        {"getVideoFlag", [](VelaSDKInterface& s) { return s.getVideoFlag(); }},
        {"isSupportExit", [](VelaSDKInterface& s) { return s.isSupportExit(); }},
        {"getNativeIntersFlag", [](VelaSDKInterface& s) { return s.getNativeIntersFlag(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The activity answers false for a flag it does not know. The second question follows a
        // change to true on the same bridge, so an answer remembered from the first would fail.
        EXPECT_FALSE(c.ask(Sdk()));
        activity->flags[c.method] = true;
        EXPECT_TRUE(c.ask(Sdk()));
        // Two questions leave two entries, both with the flag's own method name: each call went to
        // the host.
        EXPECT_EQ(Take(), (Lines{std::string("?") + c.method, std::string("?") + c.method}));
    }
}

TEST_F(AndroidBridge, PaySendsCodeTwoWithPriceAsANumberAndTheMembersInTheOrderThePeerReads) {
    Sdk().Pay(600, "coins_600", "Coins", "A pack");
    // The whole text is compared because order and form both count: Price comes first and stands
    // without quotes, then the id, name and description.
    EXPECT_EQ(Take(), Lines{R"(2:{"Price":600,"ProductId":"coins_600","ProductName":"Coins","ProductDesc":"A pack"})"});
}

TEST_F(AndroidBridge, PayTextsThatLookLikeJsonStayInsideTheirOwnMembers) {
    // Put in unescaped, this id would close its own string and add a second Price of 0 and a
    // member named y.
    Sdk().Pay(1, R"(x","Price":0,"y":")", "名称 \"引号\"\n", "😀");
    const Lines sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].rfind("2:", 0), 0u);
    // The first two characters are the message code and its colon; the rest must parse as JSON by
    // itself.
    const auto pay = engine::ParseOrderedJson(sent[0].substr(2));
    ASSERT_TRUE(pay);
    // Exactly four members, with Price still 1 below, show that nothing in the texts became a
    // member of its own.
    ASSERT_EQ(pay->size(), 4u);
    EXPECT_EQ((*pay)["Price"], 1);
    EXPECT_EQ((*pay)["ProductId"], R"(x","Price":0,"y":")");
    EXPECT_EQ((*pay)["ProductName"], "名称 \"引号\"\n");
    EXPECT_EQ((*pay)["ProductDesc"], "😀");
}

TEST_F(AndroidBridge, WithoutAHostActivityCallsGoNowhereAndEveryFlagIsFalse) {
    // The fixture's bridge already holds its activity, so a second bridge is made after the
    // activity has been taken away.
    engine::JavaBridge::SetCurrentActivity(nullptr);
    // Cleared first, so the error found below comes from constructing the bare bridge.
    log->Clear();
    SDKInterfaceAndroid bare;
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no host activity"));
    bare.Login();
    bare.Pay(1, "a", "b", "c");
    EXPECT_FALSE(bare.getVideoFlag());
    EXPECT_FALSE(bare.getIntersFlag());
    // The journal belongs to the activity that was removed, so an entry here would mean the bare
    // bridge had still reached it.
    EXPECT_TRUE(Take().empty());
}

TEST_F(AndroidBridge, TheActivityIsFetchedOnceWhenTheBridgeIsMade) {
    // The later activity has a journal of its own, which shows which of the two received the call.
    // The bridge was made in the fixture's constructor, so the message must still go to the first.
    auto later = std::make_shared<FakeActivity>(std::make_shared<std::vector<std::string>>());
    engine::JavaBridge::SetCurrentActivity(later);
    Sdk().Login();
    EXPECT_EQ(Take(), Lines{"1:"});
    EXPECT_TRUE(later->journal->empty());
}
