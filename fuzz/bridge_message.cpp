// Messages from the native channel SDK arrive as JSON text on the receiver object: any text must
// be decoded into a handler call or dropped with an error line, never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/TemporaryFolder.h"
#include "game/platform/VelaSDKCallback.h"
#include "game/platform/VelaSDKInterface.h"

namespace {

engine::Engine& FuzzEngine() {
    static const engine::TemporaryFolder data{"fuzz-bridge"};   // made first, so it goes after the engine
    static std::unique_ptr<engine::Engine> engine = [] {
        engine::Log::SetStderrEnabled(false);
        engine::EngineConfig config;
        config.dataFolder = data.Path();
        config.clock = std::make_shared<engine::ManualClock>();
        auto e = std::make_unique<engine::Engine>(config);
        game::VelaSDKCallback::InitCallback();
        auto& sdk = game::VelaSDKInterface::Instance();
        sdk.OnRewardVideo = [](const std::string&) {};
        sdk.OnLoginSuccess = [] {};
        return e;
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = FuzzEngine();
    if (engine::SceneObject* receiver = engine.Find("OrvexReceive"))
        receiver->SendMessage("recieveMessageFromAndroid", std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
