// The Android bridge against a real Java VM: every outbound code reaches the host javaActivity
// with its payload, the flags are the javaActivity's answers, and the SDK's answers come back
// through the engine's queue to the right slots, whichever Java thread sent them.
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "tests/engine/jni/JavaVmTest.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace jvm_tests;

// Drives the game's SDK interface with its Android implementation in place and checks both
// directions of the bridge. Outbound calls cross to the Java activity, which keeps each one as
// "code:payload" until the test takes them. Answers sent from Java go into the engine's message
// queue and reach the interface's slots when a frame runs, so a test sets its slots first, sends,
// and then calls Frame. The interface is a shared instance, replaced before each test and dropped
// after it.
class AndroidBridgeOnAVm : public platform_tests::PlatformFixture, public TestHost {
protected:
    // The Android implementation goes in before the callback object is set up, and the frame lets
    // both settle before a test begins.
    AndroidBridgeOnAVm() {
        VelaSDKInterface::ReplaceInstance(std::make_unique<SDKInterfaceAndroid>());
        VelaSDKCallback::InitCallback();
        Frame();
    }
    // Runs before the base classes are torn down, so the instance goes while the bridge and the
    // engine are still there.
    ~AndroidBridgeOnAVm() override { VelaSDKInterface::DropInstance(); }

    VelaSDKInterface& Sdk() { return VelaSDKInterface::Instance(); }
};

TEST_F(AndroidBridgeOnAVm, EveryOutboundCodeArrivesInJavaWithItsPayload) {
    struct Case {
        std::function<void(VelaSDKInterface&)> call;
        const char* received;
    };
    // One row per outbound call. Calls without an argument leave nothing after the colon, numbers
    // travel as text (40 becomes "28:40"), and the two archive arguments are joined with an
    // underscore ("V3" and "D" become "25:V3_D"). The Chinese text and emoji check that payloads
    // survive the trip into Java strings.
    const Case cases[] = {
        {[](VelaSDKInterface& s) { s.Login(); }, "1:"},
        {[](VelaSDKInterface& s) { s.Pay(600, "coins_600", "金币", "😀"); },
         R"(2:{"Price":600,"ProductId":"coins_600","ProductName":"金币","ProductDesc":"😀"})"},
        {[](VelaSDKInterface& s) { s.ShowInters(); }, "3:"},
        {[](VelaSDKInterface& s) { s.ShowBanner("0"); }, "4:0"},
        {[](VelaSDKInterface& s) { s.ShowReward(); }, "5:"},
        {[](VelaSDKInterface& s) { s.Gift("礼😀"); }, "6:礼😀"},
        {[](VelaSDKInterface& s) { s.SetPropDeliveredComplete("O-1"); }, "7:O-1"},
        {[](VelaSDKInterface& s) { s.Exit(); }, "8:"},
        {[](VelaSDKInterface& s) { s.ShowSplash(); }, "11:"},
        {[](VelaSDKInterface& s) { s.queryGameData("https://x/q?a=1"); }, "12:https://x/q?a=1"},
        {[](VelaSDKInterface& s) { s.Openforum(); }, "13:"},
        {[](VelaSDKInterface& s) { s.HideBanner(); }, "14:"},
        {[](VelaSDKInterface& s) { s.hideBigNative(); }, "16:"},
        {[](VelaSDKInterface& s) { s.checkBigNative(); }, "17:"},
        {[](VelaSDKInterface& s) { s.OpenMoreGame(); }, "18:"},
        {[](VelaSDKInterface& s) { s.showBigNative(); }, "19:"},
        {[](VelaSDKInterface& s) { s.UmCustomEvent("MainUI_show"); }, "20:MainUI_show"},
        {[](VelaSDKInterface& s) { s.UmCustomEvents(R"({"a":1})"); }, R"(21:{"a":1})"},
        {[](VelaSDKInterface& s) { s.switchAccount(); }, "22:"},
        {[](VelaSDKInterface& s) { s.UmRegisterEvent("reg"); }, "24:reg"},
        {[](VelaSDKInterface& s) { s.setGameArchive("V3", "D"); }, "25:V3_D"},
        {[](VelaSDKInterface& s) { s.getGameArchive("V3"); }, "26:V3"},
        {[](VelaSDKInterface& s) { s.showNativeInters(); }, "27:"},
        {[](VelaSDKInterface& s) { s.setVibrator(40); }, "28:40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        c.call(Sdk());
        // Compared with a list of one, so a call that sent nothing or sent twice fails; it also
        // relies on taking the messages to empty the list for the next row.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.received});
    }
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(AndroidBridgeOnAVm, EachFlagIsTheActivitysAnswerAndAJavaExceptionMakesItFalseWithOneErrorLine) {
    // The key is the name the Java side knows the flag by; it is also the name expected in the
    // error line.
    const std::map<std::string, std::function<bool(VelaSDKInterface&)>> flags = {
        {"getBigNativeFlag", [](VelaSDKInterface& s) { return s.getBigNativeFlag(); }},
        {"getIntersFlag", [](VelaSDKInterface& s) { return s.getIntersFlag(); }},
        {"getVideoFlag", [](VelaSDKInterface& s) { return s.getVideoFlag(); }},
        {"isSupportExit", [](VelaSDKInterface& s) { return s.isSupportExit(); }},
        {"getNativeIntersFlag", [](VelaSDKInterface& s) { return s.getNativeIntersFlag(); }},
    };
    for (const auto& [name, ask] : flags) {
        SCOPED_TRACE(name);
        // Asked before the flag is raised, so the later true can only come from the activity's
        // changed answer.
        EXPECT_FALSE(ask(Sdk()));
        (void)javaActivity->Call("raiseFlag", {name});
        EXPECT_TRUE(ask(Sdk()));
        (void)javaActivity->Call("throwFrom", {name});
        // Cleared for each flag so that the count below covers this one question alone.
        log->Clear();
        // The flag is still raised here, so false shows that the exception decides the answer and
        // does not escape to the caller.
        EXPECT_FALSE(ask(Sdk()));
        EXPECT_EQ(log->Count("Java exception"), 1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the SDK is not ready: " + name));
    }
}

TEST_F(AndroidBridgeOnAVm, AnswersFromTheMainThreadReachTheirSlotsAtTheNextFrameNotBefore) {
    std::vector<std::string> heard;
    Sdk().OnInitSDKSuccessful = [&] { heard.push_back("init"); };
    Sdk().OnLoginSuccess = [&] { heard.push_back("login"); };
    Sdk().OnRewardVideo = [&](const std::string& code) { heard.push_back("video " + code); };
    Sdk().OnPayResult = [&](int code, const std::string& product, const std::string& order) {
        heard.push_back("pay " + std::to_string(code) + " " + product + " " + order);
    };
    // The type may come as a number or as a string: 7 and "7" both end in the reward slot. A
    // payment's msg is itself JSON inside a string, hence the escaped quotes, and has to be parsed
    // a second time.
    for (const char* answer : {R"({"type":0,"msg":""})", R"({"type":2,"msg":""})", R"({"type":7,"msg":"1"})",
                               R"({"type":"7","msg":"0"})",
                               R"({"type":5,"msg":"{\"payResult\":0,\"productId\":\"P\",\"orderId\":\"O\"}"})"})
        (void)testActivity->CallStatic("answer", {answer});
    // Even answers sent from the main thread wait in the queue, so game code is not called back in
    // the middle of its own call into Java.
    EXPECT_TRUE(heard.empty());
    // InitCallback hands back the object set up by the fixture, whose login state changes with the
    // delivered answer, not when it is sent.
    EXPECT_FALSE(VelaSDKCallback::InitCallback().IsLogin);
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"init", "login", "video 1", "video 0", "pay 0 P O"}));
    EXPECT_TRUE(VelaSDKCallback::InitCallback().IsLogin);
    // A second frame must add nothing: delivered answers have left the queue.
    Frame();
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(AndroidBridgeOnAVm, AnswersFromSeveralJavaThreadsAtOnceAreEachDeliveredOnceOnTheMainThreadInTheirOrder) {
    constexpr int kThreads = 8, kEach = 200;
    std::vector<std::string> heard;
    std::set<std::thread::id> threads;
    // The slot writes to both containers without a lock, which holds because delivery happens on
    // the thread that runs the frame; the recorded ids check just that.
    Sdk().OnResourceResult = [&](const std::string& msg) {
        heard.push_back(msg);
        threads.insert(std::this_thread::get_id());
    };
    ASSERT_TRUE(testActivity->CallStatic("answerFromThreads", {kThreads, kEach}));
    // One frame has to deliver everything that was waiting: 8 * 200 = 1600 messages.
    Frame();
    ASSERT_EQ(heard.size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    std::map<int, int> nextOf;   // each thread's messages in the order it sent them, none twice
    for (const std::string& msg : heard) {
        // Each message reads "thread-index": "3-17" is thread 3 with index 17.
        const int thread = std::stoi(msg.substr(0, msg.find('-')));
        const int index = std::stoi(msg.substr(msg.find('-') + 1));
        // A thread's counter starts at 0 when first looked up and grows by one per message, so a
        // lost, repeated or swapped message breaks the match. Messages of different threads may
        // interleave freely.
        EXPECT_EQ(index, nextOf[thread]++) << msg;
    }
    // Together with the total and the unbroken counting, this shows that every sender was heard.
    EXPECT_EQ(nextOf.size(), static_cast<size_t>(kThreads));
}
