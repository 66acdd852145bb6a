/*
 * The first to wake takes the handle and survives scene loads; later ones leave it untouched.
 */
#include "game/progression/BgSoundController.h"

#include "engine/core/Engine.h"

namespace game {

void BgSoundController::Awake() {
    if (instance && instance.Get() != this) {
        GetEngine().Destroy(GetObject());
        return;
    }
    instance = *this;
    GetEngine().DontDestroyOnLoad(GetObject());
}

} // namespace game
