// BotRace: a race the desktop tools play with a bot as the finger, on a manual clock at a fixed
// frame rate, set up as the race runner sets up its races.
#pragma once

#include <memory>
#include <string>

#include "app/headless/RaceBot.h"
#include "app/headless/RaceSetup.h"
#include "engine/core/Engine.h"

namespace game {
class TaskManager;
}

namespace desktop {

struct BotRaceOptions {
    headless::RaceChoice choice{1, "normal"};
    uint64_t seed = 1;
    std::string dataDir;                      // empty: a fresh temporary folder
    headless::BotKind bot = headless::BotKind::Smart;
    double frameSeconds = 1.0 / 60.0;         // game time per frame
};

class BotRace {
public:
    explicit BotRace(const BotRaceOptions& options);

    // Frames: the bot decides, then the engine runs one frame.
    void Step();
    [[nodiscard]] bool Ready() const;   // the race scene is up
    [[nodiscard]] double GameSeconds() { return engine.Time().GameSeconds(); }
    [[nodiscard]] engine::Engine& GetEngine() { return engine; }

private:
    void Tick();

    BotRaceOptions options;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine;
    headless::RaceBot bot;
    engine::Handle<game::TaskManager> controller;
    bool fingerDown = false;
};

} // namespace desktop
