// GhostRecorder: keeps the player's run of the level as it is raced — the finger's moments and
// the horse's path — and, when the player wins, stores it as the level's best run if it is faster
// than the one kept. It only reads the race.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/track/BestRun.h"

namespace game {

class TaskManager;

class GhostRecorder final : public engine::Component {
public:
    // Scene data
    std::string set;      // "normal" or "winter"
    int level = 0;
    std::string course;   // the key of the course being raced
    engine::Handle<engine::SceneObject> player;
    engine::Handle<TaskManager> taskManager;

    // Hooks
    void Update() override;

    // Queries
    [[nodiscard]] const BestRun& Run() const { return run; }
    [[nodiscard]] bool Kept() const { return kept; }

private:
    void Sample(double raceSeconds);
    void Finish();

    BestRun run;
    bool started = false;
    bool done = false;
    bool kept = false;
    double startedAt = 0.0;   // game seconds
};

} // namespace game
