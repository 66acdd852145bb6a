/*
 * Answers questions about the channel and the platform from two separate sources. The channel is a
 * compile-time constant picked by macro, which a test can override through one optional that the
 * channel predicates read by way of CurrentChannel. The platform is asked of the running engine at
 * each call. A process-state reset removes the override.
 */
#include "game/platform/Version.h"

#include <optional>
#include <string>

#include "engine/process/ProcessState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {

#if defined(GALLOP_CHANNEL_None) + defined(GALLOP_CHANNEL_XiaoMi) + defined(GALLOP_CHANNEL_Oppo) + \
        defined(GALLOP_CHANNEL_Vivo) + defined(GALLOP_CHANNEL_DouYin) + defined(GALLOP_CHANNEL_C233) > 1
#error "a build is made for one channel only"
#endif

constexpr Version::Channel kBuiltChannel =
#if defined(GALLOP_CHANNEL_XiaoMi)
    Version::Channel::XiaoMi;
#elif defined(GALLOP_CHANNEL_Oppo)
    Version::Channel::Oppo;
#elif defined(GALLOP_CHANNEL_Vivo)
    Version::Channel::Vivo;
#elif defined(GALLOP_CHANNEL_DouYin)
    Version::Channel::DouYin;
#elif defined(GALLOP_CHANNEL_C233)
    Version::Channel::C233;
#else
    Version::Channel::None;
#endif

// Test and frame-rate builds are made by adding the macro to the compiler's flags.
#if defined(GALLOP_TEST_BUILD)
constexpr bool kTestBuild = true;
#else
constexpr bool kTestBuild = false;
#endif
#if defined(GALLOP_SHOW_FPS)
constexpr bool kShowFps = true;
#else
constexpr bool kShowFps = false;
#endif

// Empty means that the built channel counts, which is not the same as holding None: on an Oppo
// build, storing None turns IsOppo false.
std::optional<Version::Channel> testChannel;   // set only by tests

const engine::ProcessState::Registrar kProcessState(
    {.name = "Version",
     .rank = engine::ProcessState::kServices + 9,
     .reset = &Version::UseBuiltChannel,
     .describe = []() -> std::string {
         // The number is the position in the enum, so Vivo shows as "test channel 3".
         return testChannel ? "test channel " + std::to_string(static_cast<int>(*testChannel)) : "built channel";
     }});

bool RunsOn(engine::RuntimePlatform platform) {
    // HasCurrent is tested first so that Current is not called without an engine.
    return engine::Engine::HasCurrent() && engine::Engine::Current().App().Platform() == platform;
}

} // namespace

bool Version::IsTest() { return kTestBuild; }
bool Version::IsShowFPS() { return kShowFps; }
bool Version::IsXiaoMi() { return CurrentChannel() == Channel::XiaoMi; }
bool Version::IsOppo() { return CurrentChannel() == Channel::Oppo; }
bool Version::IsVivo() { return CurrentChannel() == Channel::Vivo; }
bool Version::IsDouYin() { return CurrentChannel() == Channel::DouYin; }
bool Version::Is233() { return CurrentChannel() == Channel::C233; }

bool Version::IsEditor() { return RunsOn(engine::RuntimePlatform::Editor); }
bool Version::IsAndroid() { return RunsOn(engine::RuntimePlatform::Android); }
bool Version::IsIPhone() { return RunsOn(engine::RuntimePlatform::IPhone); }

// Ignores a test's override, unlike CurrentChannel.
Version::Channel Version::BuiltChannel() { return kBuiltChannel; }

Version::Channel Version::CurrentChannel() { return testChannel.value_or(kBuiltChannel); }

void Version::SetChannelForTests(Channel channel) { testChannel = channel; }

void Version::UseBuiltChannel() { testChannel.reset(); }

} // namespace game
