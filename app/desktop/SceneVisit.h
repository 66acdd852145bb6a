// SceneVisit: any scene of the game shown by name on a manual clock, for pictures of the menu,
// the store, the splash or a panel — the screenshot tool's way past the race. With a bot, every
// race the visit reaches (from the menu's buttons, or the board's next) is played by it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/host/DataFolder.h"
#include "app/host/RaceBot.h"
#include "engine/runtime/Engine.h"

namespace game {
class TaskManager;
}

namespace desktop {

struct SceneVisitOptions {
    std::string scene;
    uint64_t seed = 1;
    std::filesystem::path dataDir;            // empty: a temporary folder, gone with the visit
    double frameSeconds = 1.0 / 60.0;         // game and real time per frame
    std::optional<host::BotKind> bot;     // the finger in the races reached; none: left alone
};

class SceneVisit {
public:
    explicit SceneVisit(const SceneVisitOptions& options);
    ~SceneVisit();
    SceneVisit(const SceneVisit&) = delete;
    SceneVisit& operator=(const SceneVisit&) = delete;

    // Frames
    void Step();
    // Whole frames until that much time passed, each followed by afterFrame when given.
    void RunSeconds(double seconds, const std::function<void()>& afterFrame = {});
    [[nodiscard]] double GameSeconds() { return engine.Time().GameSeconds(); }

    [[nodiscard]] engine::Engine& GetEngine() { return engine; }

private:
    void MoveFinger();

    SceneVisitOptions options;
    std::optional<host::TemporaryFolder> scratch;   // declared before the engine: it outlives the store
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine;
    std::optional<host::RaceBot> bot;          // a new one for each race: it learns its course once
    engine::Handle<game::TaskManager> race;        // the race the bot plays; gone with its scene
};

} // namespace desktop
