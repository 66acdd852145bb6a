// JavaVmTest: the shared Java VM's bridge installed for one test, with the test host's activity and a memory log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MessageQueue.h"
#include "engine/device/JavaBridge.h"
#include "engine/jni/JniHost.h"
#include "engine/log/Log.h"

namespace jvm_tests {

extern std::shared_ptr<engine::jni::JniHost> host;   // made once by the program's environment

// Splits a text Java joined with line breaks; "" is no lines.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The VM's bridge installed, with a fresh test activity in the player class; gone with it.
struct TestHost {
    TestHost() {
        engine::JavaBridge::SetHost(host);
        engine::MessageQueue::Clear();
        testActivity = engine::JavaBridge::FindClass("org.gallop.testhost.TestActivity");
        javaActivity = testActivity->CallStatic("install")->AsObject();
    }
    ~TestHost() {
        engine::MessageQueue::Clear();
        engine::JavaBridge::SetHost(nullptr);
    }

    // The test host's helpers.
    [[nodiscard]] std::string Recorded(const char* what, const engine::JavaArgs& args = {}) {
        return engine::JavaBridge::FindClass("org.gallop.testhost.HostRecords")->CallStatic(what, args)->AsString();
    }
    [[nodiscard]] std::vector<std::string> TakeMessages() { return LinesOf(javaActivity->Call("takeMessages")->AsString()); }
    void DrainUiThread() { ASSERT_TRUE(javaActivity->Call("drainUiThread")); }

    std::shared_ptr<engine::JavaClass> testActivity;
    std::shared_ptr<engine::JavaObject> javaActivity;
};

class JavaVmTest : public ::testing::Test, public TestHost {
protected:
    JavaVmTest() {
        engine::Log::AddSink(log);
        engine::Log::SetStderrEnabled(false);
    }
    ~JavaVmTest() override {
        engine::Log::RemoveSink(log);
        engine::Log::SetStderrEnabled(true);
    }

    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

} // namespace jvm_tests
