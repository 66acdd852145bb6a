/*
 * Either answer stores isFirsttime as 1, saves the store and then loads the scene named by
 * SplashScreen; Yes simply forwards to No.
 */
#include "game/platform/ConsentScript.h"

#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/StoredKeys.h"

namespace game {

void ConsentScript::Yes() { No(); }

void ConsentScript::No() {
    engine::Engine& engine = GetEngine();
    engine.Store().SetInt(StoredKeys::isFirsttime, 1);
    engine.Store().Save();
    engine.Scenes().LoadScene(SplashScreen);
}

} // namespace game
