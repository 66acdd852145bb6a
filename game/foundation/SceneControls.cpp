/*
 * Logs a missing control once per name and instance; the names kept for this also feed
 * MissingCount.
 */
#include "game/foundation/SceneControls.h"

#include "engine/log/Log.h"

namespace game {

void SceneControls::Missing(std::string_view name) {
    if (reported.contains(name)) return;
    reported.emplace(name);
    engine::Log::Error(owner + ": the scene has no control '" + std::string(name) + "'");
}

} // namespace game
