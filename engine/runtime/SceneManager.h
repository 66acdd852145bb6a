// SceneManager: scenes registered by name as builder functions, and the loads asked of it.
// A load never happens in the middle of a frame: it is carried out at the frame's end.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Scene;

using SceneBuilder = std::function<void(Engine& engine, Scene& scene)>;

// A background load. It reports progress 0.9 once the scene could be shown and waits there
// while allowSceneActivation is false; once allowed, the switch happens at the end of a frame.
struct SceneLoad {
    std::string sceneName;
    bool allowSceneActivation = true;
    float progress = 0.f;
    bool isDone = false;
};

class SceneManager {
public:
    // Registry
    void Register(std::string name, SceneBuilder builder);
    [[nodiscard]] bool IsRegistered(const std::string& name) const { return builders.count(name) > 0; }
    [[nodiscard]] std::vector<std::string> RegisteredNames() const;
    [[nodiscard]] const SceneBuilder* Builder(const std::string& name) const;
    // The first scene of the game's flow; hosts start there.
    void SetFirstScene(std::string name) { firstScene = std::move(name); }
    [[nodiscard]] const std::string& FirstScene() const { return firstScene; }

    // Loading: an unknown name is refused at once, with one error line, and the current scene
    // stays as it is. Ask CanLoad before tearing anything down for a load (a fade, a panel).
    [[nodiscard]] bool CanLoad(const std::string& name) const;
    void LoadScene(const std::string& name);   // replaces the scene at the end of this frame
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    [[nodiscard]] const std::string& ActiveSceneName() const { return activeName; }

private:
    friend class Engine;

    std::map<std::string, SceneBuilder> builders;
    std::string firstScene;
    std::string activeName;
    std::optional<std::string> requested;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads;
};

} // namespace engine
