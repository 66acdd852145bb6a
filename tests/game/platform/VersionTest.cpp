// Version: one channel answer per channel build, none otherwise, and the platform as the
// engine reports it.
#include <gtest/gtest.h>

#include <array>

#include "engine/process/ProcessState.h"
#include "engine/runtime/Application.h"
#include "game/platform/Version.h"
#include "support/EngineFixture.h"

using namespace game;
using Channel = Version::Channel;

namespace {

// XiaoMi, Oppo, Vivo, DouYin, 233, in the order of Channel after None.
std::array<bool, 5> ChannelAnswers() {
    return {Version::IsXiaoMi(), Version::IsOppo(), Version::IsVivo(), Version::IsDouYin(), Version::Is233()};
}

std::array<bool, 5> OnlyAnswer(Channel channel) {
    // Starts with every answer false. Subtracting 1 puts the first channel after None at index 0,
    // so None must be kept out: its index would wrap round to a huge value.
    std::array<bool, 5> answers{};
    if (channel != Channel::None) answers[static_cast<size_t>(channel) - 1] = true;
    return answers;
}

class VersionTest : public ::testing::Test {
protected:
    // Process-wide state is reset before and after each test, so that a channel forced by one test
    // does not reach the next.
    VersionTest() { engine::ProcessState::ResetAll(); }
    ~VersionTest() override { engine::ProcessState::ResetAll(); }
};

} // namespace

TEST_F(VersionTest, TheBuildAnswersForTheChannelItWasMadeForAndForNoOther) {
#if defined(GALLOP_CHANNEL_XiaoMi)
    EXPECT_EQ(Version::BuiltChannel(), Channel::XiaoMi);
#elif defined(GALLOP_CHANNEL_C233)
    EXPECT_EQ(Version::BuiltChannel(), Channel::C233);
#elif defined(GALLOP_CHANNEL_None)
    EXPECT_EQ(Version::BuiltChannel(), Channel::None);
#endif
    // Holds for any build, including one whose channel has no branch above.
    EXPECT_EQ(ChannelAnswers(), OnlyAnswer(Version::BuiltChannel()));
    EXPECT_FALSE(Version::IsTest());
    EXPECT_FALSE(Version::IsShowFPS());
}

TEST_F(VersionTest, EachChannelAnswersTrueAloneAndNoneAnswersNothing) {
    for (Channel channel : {Channel::None, Channel::XiaoMi, Channel::Oppo, Channel::Vivo, Channel::DouYin,
                            Channel::C233}) {
        SCOPED_TRACE(static_cast<int>(channel));
        Version::SetChannelForTests(channel);
        // All five answers are compared together, so a channel that also answers for another one
        // fails.
        EXPECT_EQ(ChannelAnswers(), OnlyAnswer(channel));
    }
    // Drops the forced channel; the current one must then be the built one again.
    Version::UseBuiltChannel();
    EXPECT_EQ(Version::CurrentChannel(), Version::BuiltChannel());
}

TEST_F(VersionTest, WithNoEngineRunningItRunsOnNoPlatform) {
    // The test means nothing with an engine running, so it stops here if one is. That is why it
    // uses a fixture that creates none.
    ASSERT_FALSE(engine::Engine::HasCurrent());
    EXPECT_FALSE(Version::IsEditor() || Version::IsAndroid() || Version::IsIPhone());
}

// A separate fixture, because these questions need a running engine.
class VersionPlatform : public testing_support::EngineFixture {};

TEST_F(VersionPlatform, ThePlatformAnswersFollowWhatTheEngineReportsAtEachQuestion) {
    struct Case {
        engine::RuntimePlatform platform;
        bool editor, android, iphone;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Editor, true, false, false},
        {engine::RuntimePlatform::Desktop, false, false, false},
        {engine::RuntimePlatform::Android, false, true, false},
        {engine::RuntimePlatform::IPhone, false, false, true},
    };
    // The platform changes within one run, so an answer remembered from the first question would
    // fail in a later row. Desktop expects false from all three.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        GetEngine().App().SetPlatform(c.platform);
        EXPECT_EQ(Version::IsEditor(), c.editor);
        EXPECT_EQ(Version::IsAndroid(), c.android);
        EXPECT_EQ(Version::IsIPhone(), c.iphone);
    }
}
