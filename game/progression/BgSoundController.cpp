/*
 * Keeps the first background-sound object alive across scene loads and lets static calls reach its
 * music through a handle that reads as empty once the object is gone.
 */
#include "game/progression/BgSoundController.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"

namespace game {

void BgSoundController::Awake() {
    if (instance && instance.Get() != this) {
        GetEngine().Destroy(GetObject());
        // Returning here keeps the copy from taking over the handle or being marked to survive
        // scene loads.
        return;
    }
    instance = *this;
    GetEngine().DontDestroyOnLoad(GetObject());
}

engine::Handle<engine::AudioSource> BgSoundController::Music() {
    return instance ? instance->music : engine::Handle<engine::AudioSource>{};
}

engine::Handle<BgSoundController> BgSoundController::instance;

const engine::ProcessState::Registrar BgSoundController::processState(
    {.name = "BgSoundController",
     .rank = engine::ProcessState::kServices + 1,
     .reset = [] { instance.Reset(); },
     .describe = []() -> std::string { return instance ? "a controller" : "no controller"; }});

void BgSoundController::StopMusic() {
    if (engine::AudioSource* source = Music().Get()) source->Stop();
}

} // namespace game
