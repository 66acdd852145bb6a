#include "game/foundation/GlobalObjectManager.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {

// A list that was never created reads as empty, so plain vectors serve.
std::vector<std::shared_ptr<IGlobalObject>>& GlobalObjects() {
    static std::vector<std::shared_ptr<IGlobalObject>> _globalObjects;
    return _globalObjects;
}

std::vector<engine::Handle<engine::SceneObject>>& GameObjects() {
    static std::vector<engine::Handle<engine::SceneObject>> _gameObjects;
    return _gameObjects;
}

// Release hooks may retain again; whatever they add belongs to the next round, so each
// round works on what was there when it started.
void ReleaseGlobalObjects() {
    std::vector<std::shared_ptr<IGlobalObject>> released;
    released.swap(GlobalObjects());
    for (auto& go : released) go->Release();
}

} // namespace

void GlobalObjectManager::Retain(std::shared_ptr<IGlobalObject> go) {
    if (go) GlobalObjects().push_back(std::move(go));
}

void GlobalObjectManager::Retain(engine::SceneObject& go) {
    go.GetEngine().DontDestroyOnLoad(go);
    GameObjects().emplace_back(go);
}

void GlobalObjectManager::Release() {
    ReleaseGlobalObjects();
    std::vector<engine::Handle<engine::SceneObject>> objects;
    objects.swap(GameObjects());
    for (auto& go : objects)
        if (go) go->GetEngine().Destroy(*go);
    ResourcesCleanUp();
}

void GlobalObjectManager::ResourcesCleanUp() {
    // Assets belong to the content layer and live as long as their scene; the game holds none
    // that could be left unreferenced.
    engine::Log::Info("ResourcesCleanUp: no unused assets to unload.");
}

int GlobalObjectManager::GlobalObjectCount() {
    return static_cast<int>(GlobalObjects().size());
}

int GlobalObjectManager::GameObjectCount() {
    return static_cast<int>(GameObjects().size());
}

const engine::ProcessState::Registrar GlobalObjectManager::processState(
    {.name = "GlobalObjectManager",
     .rank = engine::ProcessState::kRegistries + 1,
     .reset =
         [] {
             ReleaseGlobalObjects();
             GameObjects().clear();
         },
     .describe = []() -> std::string {
         return std::to_string(GlobalObjects().size()) + " global objects, " + std::to_string(GameObjects().size()) +
                " scene objects";
     }});

} // namespace game
