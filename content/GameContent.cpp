#include "content/GameContent.h"

#include "engine/core/Engine.h"

namespace content {

void RegisterScenes(engine::Engine& engine) {
    (void)engine;   // the scene builders register here as they arrive
}

} // namespace content
