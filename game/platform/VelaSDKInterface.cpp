/*
 * Holds the one native SDK object of the process: Instance builds the class the preprocessor
 * picked whenever the holder is empty, and a replacement, a drop or a process-state reset destroys
 * what was held.
 */
#include "game/platform/VelaSDKInterface.h"

#include <utility>

#if defined(__ANDROID__)
#include "game/platform/SDKInterfaceAndroid.h"
#elif defined(__APPLE__)
#include "game/platform/SDKInterfaceIOS.h"
#else
#include "game/platform/SDKInterfaceDefault.h"
#endif

namespace game {

namespace {

// The build decides, never a run-time test: an Android build has only its channel SDK.
std::unique_ptr<VelaSDKInterface> MakeBuildsInterface() {
#if defined(__ANDROID__)
    return std::make_unique<SDKInterfaceAndroid>();
#elif defined(__APPLE__)
    return std::make_unique<SDKInterfaceIOS>();
#else
    return std::make_unique<SDKInterfaceDefault>();
#endif
}

} // namespace

VelaSDKInterface& VelaSDKInterface::Instance() {
    if (!_instance) _instance = MakeBuildsInterface();
    return *_instance;
}

void VelaSDKInterface::ReplaceInstance(std::unique_ptr<VelaSDKInterface> instance) {
    // The old object is destroyed here together with the handlers in its slots, so references from
    // earlier Instance calls dangle. A null argument makes the next Instance build the default.
    _instance = std::move(instance);
}

void VelaSDKInterface::DropInstance() { _instance.reset(); }

std::unique_ptr<VelaSDKInterface> VelaSDKInterface::_instance;

const engine::ProcessState::Registrar VelaSDKInterface::processState(
    {.name = "VelaSDKInterface",
     .rank = engine::ProcessState::kServices + 6,
     .reset = &DropInstance,
     .describe = []() -> std::string { return _instance ? "an instance" : "no instance"; }});

} // namespace game
