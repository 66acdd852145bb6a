// GlobalObjectManager: the registry of process-wide objects and of scene objects that outlive
// scene loads, so that all of them can be released in one go.
#pragma once

#include <memory>

#include "engine/process/ProcessState.h"
#include "game/foundation/EngineForward.h"
#include "game/foundation/IGlobalObject.h"

namespace game {

class GlobalObjectManager {
public:
    // Retaining
    // No duplicate check: what is retained twice is released twice.
    static void Retain(std::shared_ptr<IGlobalObject> go);
    static void Retain(engine::SceneObject& go);   // also flags go to survive scene loads

    // Releasing
    // Releases every global object, then destroys every scene object (first retained
    // first), forgets both, and cleans up unused resources.
    static void Release();
    static void ResourcesCleanUp();

    // Queries
    [[nodiscard]] static int GlobalObjectCount();
    [[nodiscard]] static int GameObjectCount();

private:
    // Releases the global objects and forgets the scene objects, whose engine may be gone
    // already. Last of the process reset: the bus is a global object, and what goes before may
    // still dispatch on it.
    static const engine::ProcessState::Registrar processState;
};

} // namespace game
