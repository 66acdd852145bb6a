// The Java bridge over a real VM: members chosen by their arguments, statics, construction,
// texts, callbacks on Java's threads, and Java exceptions turned into failed calls.
#include <atomic>
#include <thread>

#include "tests/engine/jni/JavaVmTest.h"

using namespace jvm_tests;
using engine::JavaArgs;
using engine::JavaBridge;

// Calls Java classes through the bridge in a running VM and checks both the results and the log. A
// call looks up a member by name and arguments, converts the values both ways and returns an empty
// result with an error line when it fails. Many tests therefore check the log as well as the
// value. The fixture clears the message queue and installs a new activity for each test.
class JavaBridgeOnAVm : public JavaVmTest {};

TEST_F(JavaBridgeOnAVm, ThePlayerClassesStaticFieldIsTheActivityTheHostInstalled) {
    const auto current = JavaBridge::CurrentActivity();
    ASSERT_TRUE(current);
    EXPECT_TRUE(current->CallBool("equals", {javaActivity}));
    // A default JavaValue passes as Java's null, and no object equals null.
    EXPECT_FALSE(current->CallBool("equals", {engine::JavaValue()}));
}

TEST_F(JavaBridgeOnAVm, OverloadsAreChosenByWhatTheArgumentsAreAsJavaWouldChooseThem) {
    const auto intent = JavaBridge::FindClass("android.content.Intent")->New({"send"});
    ASSERT_TRUE(intent);
    // Uri.parse returns an object of a subclass, so matching the exact class name would find no
    // overload for it.
    const auto uri = JavaBridge::FindClass("android.net.Uri")->CallStatic("parse", {"file:///x.jpg"})->AsObject();
    ASSERT_TRUE(uri);
    // putExtra(String, Parcelable) takes the Uri's private subclass; putExtra(String, String) the text.
    EXPECT_TRUE(intent->CallObject("putExtra", {"stream", uri}));
    EXPECT_TRUE(intent->CallObject("putExtra", {"text", "ShareText"}));
    EXPECT_EQ(intent->Call("getExtra", {"stream"})->AsObject()->Call("toString")->AsString(), "file:///x.jpg");
    EXPECT_EQ(intent->Call("getExtra", {"text"})->AsString(), "ShareText");
    // A CharSequence parameter takes a text.
    EXPECT_TRUE(JavaBridge::FindClass("android.content.Intent")->CallStatic("createChooser", {intent, "Share"}));
    // An overload that did not fit would have left an error line here.
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(JavaBridgeOnAVm, StaticFieldsOfEveryKindTheGameReads) {
    const auto toast = JavaBridge::FindClass("android.widget.Toast");
    EXPECT_EQ(toast->GetStatic("LENGTH_LONG")->AsInt(), 1);
    EXPECT_EQ(JavaBridge::FindClass("android.content.Intent")->GetStatic("ACTION_SEND")->AsString(),
              "android.intent.action.SEND");
    // A missing field gives an empty result and a log line with its name, not an exception.
    EXPECT_FALSE(toast->GetStatic("NO_SUCH_FIELD"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "NO_SUCH_FIELD"));
}

TEST_F(JavaBridgeOnAVm, TextsOutsideTheBmpAndInvalidBytesCrossAsUtf16) {
    // The emoji lies outside the BMP and needs two UTF-16 units, while the first character needs
    // one.
    javaActivity->Call("receiveGameMessage", {6, "礼😀"});
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    javaActivity->Call("receiveGameMessage", {6, std::string("a\xff" "b")});
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{"6:礼😀", "6:a\uFFFDb"}));
}

TEST_F(JavaBridgeOnAVm, MissingMembersAndArgumentsThatFitNowhereFailWithOneErrorLineEach) {
    struct Case {
        const char* name;
        // Tells whether the call produced a result, so methods, classes and constructors fit one
        // table.
        std::function<bool()> call;
        const char* logged;
    };
    const Case cases[] = {
        {"no such method", [&] { return javaActivity->Call("noSuchMethod").has_value(); }, "noSuchMethod"},
        {"wrong argument kinds", [&] { return javaActivity->Call("receiveGameMessage", {"1", 2}).has_value(); },
         "receiveGameMessage"},
        {"an instance method called as static", [&] { return testActivity->CallStatic("takeMessages").has_value(); },
         "takeMessages"},
        {"no such class", [&] { return JavaBridge::FindClass("android.no.Such") != nullptr; }, "android.no.Such"},
        {"no fitting constructor", [&] { return JavaBridge::FindClass("android.content.Intent")->New({1}) != nullptr; },
         "<init>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets each case count its own lines.
        log->Clear();
        EXPECT_FALSE(c.call());
        // An assertion that ends the test, because the next line indexes the first entry.
        ASSERT_EQ(log->Lines().size(), 1u);
        EXPECT_EQ(log->Lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log->Contains(c.logged));
    }
    // The VM is in a clean state afterwards: an ordinary call still works.
    EXPECT_TRUE(javaActivity->Call("receiveGameMessage", {1, ""}));
}

TEST_F(JavaBridgeOnAVm, AJavaExceptionIsOneErrorLineAndAFailedCallNeverAPendingException) {
    // Makes the test activity throw from the named method when it is next called.
    javaActivity->Call("throwFrom", {"getVideoFlag"});
    log->Clear();
    EXPECT_FALSE(javaActivity->Call("getVideoFlag"));
    ASSERT_EQ(log->Lines().size(), 1u);
    // The line carries the Java exception's class and message, and the check after it looks for
    // the method that threw.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "IllegalStateException: the SDK is not ready: getVideoFlag"));
    EXPECT_TRUE(log->Contains("org.gallop.testhost.TestActivity.getVideoFlag"));
    // The next calls find nothing pending.
    EXPECT_FALSE(javaActivity->CallBool("getIntersFlag"));
    javaActivity->Call("raiseFlag", {"getIntersFlag"});
    EXPECT_TRUE(javaActivity->CallBool("getIntersFlag"));
    // Still the one line from the exception: neither of the flag reads that followed added
    // another.
    EXPECT_EQ(log->Lines().size(), 1u);
}

TEST_F(JavaBridgeOnAVm, ACallbackRunsOnTheJavaThreadThatInvokesItAndOnlyOnce) {
    // Atomic because the callback counts on Java's thread while the test reads on its own.
    std::atomic<int> runs{0};
    std::thread::id ranOn;
    // The lambda captures locals by reference, so it has to run before the test returns; draining
    // the UI thread below sees to that. Runnable's method takes no arguments, hence the empty
    // list.
    const auto runnable = JavaBridge::NewCallback("java.lang.Runnable", [&](const std::vector<int>& values) {
        EXPECT_TRUE(values.empty());
        ranOn = std::this_thread::get_id();
        ++runs;
    });
    ASSERT_TRUE(runnable);
    javaActivity->Call("runOnUiThread", {runnable});
    // Java is free to invoke the same object twice, but the second run must not reach the C++
    // function.
    javaActivity->Call("runOnUiThread", {runnable});
    DrainUiThread();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(JavaBridgeOnAVm, AnObjectsReferencesOutliveTheCallThatMadeIt) {
    // Made on one thread, used and dropped on another: global references work anywhere.
    auto intent = JavaBridge::FindClass("android.content.Intent")->New({"x"});
    std::thread other([&] {
        EXPECT_EQ(intent->Call("getAction")->AsString(), "x");
        // Lets go of the object on this thread, not on the one that made it.
        intent.reset();
    });
    // Joining first means that the other thread's calls are finished when the log is read.
    other.join();
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(JavaBridgeOnAVm, MessagesFromJavaAreQueuedNotDelivered) {
    testActivity->CallStatic("answer", {R"({"type":7,"msg":"1"})"});
    // TestHost emptied the queue at the start, so the single entry found here comes from this
    // call.
    const auto queued = engine::MessageQueue::TakeAll();
    ASSERT_EQ(queued.size(), 1u);
    // The object, method and argument arrive as Java sent them, spelling included.
    EXPECT_EQ(queued[0].objectName, "OrvexReceive");
    EXPECT_EQ(queued[0].message, "recieveMessageFromAndroid");
    EXPECT_EQ(queued[0].argument, R"({"type":7,"msg":"1"})");
}
