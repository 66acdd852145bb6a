// VelaSDKCallback: native messages decoded and handed to the bridge's slots, the messages that
// are dropped, the login flag, and the one receiver that survives scene loads.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;

namespace {

// A panel whose handler must not be reached once the panel is gone.
struct RewardPanel : engine::Component {
    // Has the signature of the OnRewardVideo slot, so that WhileAlive can bind it as a member
    // function.
    void OnVideo(const std::string& code) { codes.push_back(code); }
    std::vector<std::string> codes;
};

} // namespace

// Fills the bridge's slots with lambdas that write their name and arguments into the journal, so a
// test can compare the text from Take() with the call it expects. A test that needs other
// behaviour replaces a slot after this constructor has run.
class NativeMessages : public PlatformFixture {
protected:
    NativeMessages() {
        VelaSDKInterface& sdk = VelaSDKInterface::Instance();
        // The lambdas hold a copy of this handle instead of the fixture's this, because the slots
        // belong to a singleton and not to the fixture.
        const Journal j = journal;
        sdk.OnRewardVideo = [j](const std::string& code) { j->push_back("RewardVideo(" + code + ")"); };
        sdk.OnRedeemResult = [j](int n, const std::string& type, const std::string& msg) {
            j->push_back("Redeem(" + std::to_string(n) + "," + type + "," + msg + ")");
        };
        sdk.OnInitSDKSuccessful = [j] { j->push_back("InitSDKSuccessful"); };
        sdk.OnInitSDKFail = [j] { j->push_back("InitSDKFail"); };
        sdk.OnLoginSuccess = [j] { j->push_back("LoginSuccess"); };
        sdk.OnLoginFail = [j] { j->push_back("LoginFail"); };
        sdk.OnLoginOut = [j] { j->push_back("LoginOut"); };
        sdk.OnSwitchAccount = [j] { j->push_back("SwitchAccount"); };
        sdk.OnPayResult = [j](int code, const std::string& product, const std::string& order) {
            j->push_back("Pay(" + std::to_string(code) + "," + product + "," + order + ")");
        };
        sdk.OnResourceResult = [j](const std::string& msg) { j->push_back("Resource(" + msg + ")"); };
        sdk.OnGetGameArchive = [j](int code, const std::string& msg) {
            j->push_back("Archive(" + std::to_string(code) + "," + msg + ")");
        };
        // The receiver has to exist before Send looks it up by name. The log is cleared afterwards
        // because several tests count every line written from here on.
        VelaSDKCallback::InitCallback();
        log->Clear();
    }

    // As the native side sends it: a named message to the object "OrvexReceive".
    void Send(const std::string& data) {
        // A failed ASSERT leaves Send alone, not the test that called it, so the test's own checks
        // still run after it.
        engine::SceneObject* receiver = GetEngine().Find("OrvexReceive");
        ASSERT_NE(receiver, nullptr);
        EXPECT_TRUE(receiver->SendMessage("recieveMessageFromAndroid", data));
    }
    VelaSDKCallback& Receiver() { return VelaSDKCallback::InitCallback(); }
};

TEST_F(NativeMessages, EveryKindOfMessageReachesItsSlotWithItsDecodedArguments) {
    struct Case {
        const char* data;
        const char* called;
    };
    // The type may be a number or a whole number in text, and "-0" counts as 0. For types 5 and 6
    // the msg is JSON text inside the JSON, hence the escaped quotes, and is decoded a second
    // time. Numbers are turned into text where the slot wants text: orderId 42 arrives as "42".
    // The archive slot gets the type code 12 as its first argument.
    const Case cases[] = {
        {R"({"type":0,"msg":""})", "InitSDKSuccessful"},
        {R"({"type":1,"msg":""})", "InitSDKFail"},
        {R"({"type":2,"msg":""})", "LoginSuccess"},
        {R"({"type":3,"msg":""})", "LoginFail"},
        {R"({"type":5,"msg":"{\"payResult\":0,\"productId\":\"P\",\"orderId\":\"O\"}"})", "Pay(0,P,O)"},
        {R"({"type":5,"msg":"{\"payResult\":\"1\",\"productId\":\"P\",\"orderId\":42}"})", "Pay(1,P,42)"},
        {R"({"type":6,"msg":"{\"propNumber\":3,\"propType\":\"coin\",\"msg\":\"ok\"}"})", "Redeem(3,coin,ok)"},
        {R"({"type":6,"msg":"{\"propNumber\":0,\"propType\":\"\",\"msg\":\"used\"}"})", "Redeem(0,,used)"},
        {R"({"type":7,"msg":"1"})", "RewardVideo(1)"},
        {R"({"type":"7","msg":"1"})", "RewardVideo(1)"},
        {R"({"type":7,"msg":"0"})", "RewardVideo(0)"},
        {R"({"type":7,"msg":1})", "RewardVideo(1)"},
        {R"({"type":"-0","msg":"1"})", "InitSDKSuccessful"},
        {R"({"msg":"R","type":8})", "Resource(R)"},
        {R"({"type":9,"msg":""})", "LoginOut"},
        {R"({"type":10,"msg":""})", "SwitchAccount"},
        {R"({"type":12,"msg":"A"})", "Archive(12,A)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        Send(c.data);
        // The comparison is with the whole list, so a second handler called by the same message
        // fails too. Take() also empties the journal for the next row.
        EXPECT_EQ(Take(), Lines{c.called});
        // Every text contains the empty string, so this rules out any error line at all.
        EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    }
}

TEST_F(NativeMessages, TheSdkAndArchiveMessagesWriteTheirDiagnosticLines) {
    Send(R"({"type":0,"msg":""})");
    Send(R"({"type":1,"msg":""})");
    Send(R"({"type":2,"msg":""})");
    Send(R"({"type":3,"msg":""})");
    Send(R"({"type":12,"msg":"A"})");
    // An ASSERT, because the checks below index the lines and would read past the end of a shorter
    // log.
    ASSERT_EQ(log->Lines().size(), 5u);
    EXPECT_EQ(log->Lines()[0].text, "InitSDKSuccessful PLXSDK 调用成功");
    EXPECT_EQ(log->Lines()[1].text, "InitSDKFail PLXSDK 调用失败");
    EXPECT_EQ(log->Lines()[2].text, "LoginSuccess PLXSDK 调用成功");
    EXPECT_EQ(log->Lines()[3].text, "LoginFail PLXSDK 调用失败");
    EXPECT_EQ(log->Lines()[4].text, "msg::::::::::存档A");
}

TEST_F(NativeMessages, AnArchivePayloadCannotForgeLogLinesButReachesItsHandlerWhole) {
    // In a raw string the \n reaches the decoder as a JSON escape and becomes a real line break.
    // The log shows it as the four characters \x0a and keeps to one line, while the handler gets
    // the break itself.
    Send(R"({"type":12,"msg":"A\n[error] forged"})");
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_EQ(log->Lines()[0].text, "msg::::::::::存档A\\x0a[error] forged");
    EXPECT_EQ(Take(), Lines{"Archive(12,A\n[error] forged)"});
}

TEST_F(NativeMessages, AMessageThatDoesNotDecodeIsDroppedWithAnErrorAndRunsNoHandler) {
    // The rows go from the outside in: text that is not a JSON object, a missing or unusable type,
    // a msg that is neither text nor a number, then the inner payloads of types 5 and 6.
    // 2147483648 and -2147483649 lie one step outside a 32-bit integer, and 4294967296 would
    // become 0 if cut to 32 bits. propNumber is stricter than payResult: "1" in quotes is refused.
    const char* cases[] = {
        "",
        "not json",
        R"({"type":7,"msg":"1")",
        R"([7,"1"])",
        R"("7")",
        R"({"msg":"1"})",
        R"({"type":7})",
        R"({"type":"7a","msg":"1"})",
        R"({"type":" 7","msg":"1"})",
        R"({"type":"","msg":"1"})",
        R"({"type":7.0,"msg":"1"})",
        R"({"type":true,"msg":"1"})",
        R"({"type":null,"msg":"1"})",
        R"({"type":2147483648,"msg":"1"})",
        R"({"type":"-2147483649","msg":"1"})",
        R"({"type":7,"msg":{"code":"1"}})",
        R"({"type":7,"msg":["1"]})",
        R"({"type":7,"msg":null})",
        R"({"type":7,"msg":true})",
        R"({"type":5,"msg":{"payResult":0,"productId":"P","orderId":"O"}})",
        R"({"type":5,"msg":"not json"})",
        R"({"type":5,"msg":"[0,\"P\",\"O\"]"})",
        R"({"type":5,"msg":"{\"payResult\":0,\"productId\":\"P\"}"})",
        R"({"type":5,"msg":"{\"productId\":\"P\",\"orderId\":\"O\"}"})",
        R"({"type":5,"msg":"{\"payResult\":\"paid\",\"productId\":\"P\",\"orderId\":\"O\"}"})",
        R"({"type":5,"msg":"{\"payResult\":0.5,\"productId\":\"P\",\"orderId\":\"O\"}"})",
        R"({"type":6,"msg":{"propNumber":1,"propType":"coin","msg":"ok"}})",
        R"({"type":6,"msg":"{\"propNumber\":\"1\",\"propType\":\"coin\",\"msg\":\"ok\"}"})",
        R"({"type":6,"msg":"{\"propNumber\":1.5,\"propType\":\"coin\",\"msg\":\"ok\"}"})",
        R"({"type":6,"msg":"{\"propNumber\":4294967296,\"propType\":\"coin\",\"msg\":\"ok\"}"})",
        R"({"type":6,"msg":"{\"propNumber\":1,\"msg\":\"ok\"}"})",
        R"({"type":6,"msg":"{\"propNumber\":1,\"propType\":\"coin\"}"})",
        R"({"type":6,"msg":"{\"propType\":\"coin\",\"msg\":\"ok\"}"})",
    };
    for (const char* data : cases) {
        SCOPED_TRACE(data);
        // Cleared for each row, so the count of one below belongs to this message alone.
        log->Clear();
        Send(data);
        EXPECT_TRUE(Take().empty());
        ASSERT_EQ(log->Lines().size(), 1u);
        EXPECT_EQ(log->Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log->Lines()[0].text.find("recieveMessageFromAndroid"), std::string::npos);
    }
}

// A member nested a hundred thousand levels deep would overflow the stack when written back
// to text; the message is refused before anything walks it.
TEST_F(NativeMessages, AMessageNestedTooDeepIsDroppedWithOneLine) {
    // The brackets balance, so the text is well formed and depth is the one reason to refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The deep value sits once in the outer message and once in each kind of inner payload, since
    // those are decoded separately.
    const std::string cases[] = {
        R"({"type":)" + deep + R"(,"msg":"1"})",
        R"({"type":5,"msg":"{\"payResult\":)" + deep + R"(,\"productId\":\"P\",\"orderId\":\"O\"}"})",
        R"({"type":6,"msg":"{\"propNumber\":1,\"propType\":)" + deep + R"(,\"msg\":\"ok\"}"})",
    };
    for (const std::string& data : cases) {
        log->Clear();
        Send(data);
        EXPECT_TRUE(Take().empty());
        ASSERT_EQ(log->Lines().size(), 1u);
        EXPECT_EQ(log->Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log->Lines()[0].text.find("nested deeper than 64 levels"), std::string::npos) << log->Lines()[0].text;
    }
}

TEST_F(NativeMessages, ExitCodeElevenAndUnknownCodesAreIgnoredWithoutALine) {
    // These types decode properly but lead to no slot, which is not an error. 2147483647 is the
    // largest type that still decodes; one more is dropped with an error line.
    for (const char* data : {R"({"type":4,"msg":""})", R"({"type":11,"msg":"x"})", R"({"type":13,"msg":"1"})",
                             R"({"type":-1,"msg":"1"})", R"({"type":"2147483647","msg":"1"})"}) {
        SCOPED_TRACE(data);
        Send(data);
        EXPECT_TRUE(Take().empty());
        EXPECT_TRUE(log->Lines().empty());
    }
}

TEST_F(NativeMessages, AnEmptySlotSwallowsItsMessage) {
    // A cleared slot is a normal state: the message is still decoded, then nothing is called and
    // nothing is logged.
    VelaSDKInterface::Instance().OnRewardVideo = nullptr;
    VelaSDKInterface::Instance().OnPayResult = nullptr;
    Send(R"({"type":7,"msg":"1"})");
    Send(R"({"type":5,"msg":"{\"payResult\":0,\"productId\":\"P\",\"orderId\":\"O\"}"})");
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(NativeMessages, ALoginSetsIsLoginAfterItsHandlerRanAndOnlyWhenThereIsOne) {
    // With no handler the flag must stay false, even though the message itself was valid.
    VelaSDKInterface::Instance().OnLoginSuccess = nullptr;
    Send(R"({"type":2,"msg":""})");
    EXPECT_FALSE(Receiver().IsLogin);

    // Starts as true, so the check for false below also proves that the handler ran.
    bool seenDuringHandler = true;
    // Captures a local by reference, so this handler must not be called after the test body ends.
    VelaSDKInterface::Instance().OnLoginSuccess = [this, &seenDuringHandler] { seenDuringHandler = Receiver().IsLogin; };
    Send(R"({"type":2,"msg":""})");
    EXPECT_FALSE(seenDuringHandler);
    EXPECT_TRUE(Receiver().IsLogin);

    Send(R"({"type":9,"msg":""})");   // a logout clears nothing
    EXPECT_TRUE(Receiver().IsLogin);
}

TEST_F(NativeMessages, AHandlerMayReplaceItsOwnSlotWhileItRuns) {
    VelaSDKInterface& sdk = VelaSDKInterface::Instance();
    auto big = std::make_shared<std::string>(1000, 'x');   // a capture the old handler still reads after the swap
    // Assigning to the slot would destroy this lambda and its captures if the slot held the
    // running copy. The dispatch therefore has to keep the handler alive until it returns, or the
    // read of big after the swap touches freed memory.
    sdk.OnRewardVideo = [this, big](const std::string& code) {
        VelaSDKInterface::Instance().OnRewardVideo = [this](const std::string&) { journal->push_back("second"); };
        journal->push_back(code + std::to_string(big->size()));
    };
    Send(R"({"type":7,"msg":"1"})");
    Send(R"({"type":7,"msg":"1"})");
    // "11000" is the code "1" followed by the size 1000.
    EXPECT_EQ(Take(), (Lines{"11000", "second"}));
}

TEST_F(NativeMessages, AHandlerBoundWhileAliveIsNotCalledOnceItsPanelIsGone) {
    RewardPanel& panel = GetEngine().CreateObject("panel").AddComponent<RewardPanel>();
    // WhileAlive takes a handle and not a reference, so the bound call can tell that the panel has
    // gone.
    VelaSDKInterface::Instance().OnRewardVideo =
        VelaSDKInterface::WhileAlive(engine::Handle<RewardPanel>(panel), &RewardPanel::OnVideo);
    Send(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(panel.codes, Lines{"1"});

    GetEngine().Destroy(panel.GetObject());
    // The frame lets the destruction finish. From here on panel is a dangling reference and must
    // not be read.
    Frame();
    Send(R"({"type":7,"msg":"1"})");   // a late answer for a panel that has gone
    EXPECT_TRUE(Take().empty());
}

TEST_F(NativeMessages, ThereIsOneReceiverAndItSurvivesSceneLoads) {
    GetEngine().Scenes().Register("Other", [](engine::Engine&, engine::Scene&) {});
    VelaSDKCallback& first = Receiver();
    EXPECT_EQ(&Receiver(), &first);
    GetEngine().LoadSceneNow("Other");
    Frame();
    EXPECT_EQ(&Receiver(), &first);
    int receivers = 0;
    // Objects kept across scene loads are listed apart from the active scene, so a duplicate
    // receiver would show up here.
    for (auto& root : GetEngine().SurvivingObjects().Roots())
        if (root->Name() == "OrvexReceive") ++receivers;
    EXPECT_EQ(receivers, 1);
    Send(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(Take(), Lines{"RewardVideo(1)"});
}
