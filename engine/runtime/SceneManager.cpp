/*
 * Checks each load request against the map of registered builders and only records it, leaving the
 * scene switch for later.
 */
#include "engine/runtime/SceneManager.h"

#include "engine/log/Log.h"

namespace engine {

void SceneManager::Register(std::string name, SceneBuilder builder) {
    // Must copy name before the next line moves it; a first scene already set is kept.
    if (firstScene.empty()) firstScene = name;
    builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (auto& [name, builder] : builders) names.push_back(name);
    return names;
}

const SceneBuilder* SceneManager::Builder(const std::string& name) const {
    auto it = builders.find(name);
    // Points into the map, so registering the name again changes the builder behind it.
    return it == builders.end() ? nullptr : &it->second;
}

bool SceneManager::CanLoad(const std::string& name) const {
    if (IsRegistered(name)) return true;
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return false;
}

void SceneManager::LoadScene(const std::string& name) {
    // Single slot: a later valid name replaces a waiting one; a refused name leaves it.
    if (CanLoad(name)) requested = name;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    if (!CanLoad(name)) {
        // Never queued, so it is marked done here or a caller polling isDone would wait forever.
        load->isDone = true;
        return load;
    }
    backgroundLoads.push_back(load);
    return load;
}

} // namespace engine
