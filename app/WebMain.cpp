// gallop in the browser: the game's window on the page's canvas, sized to the page, with the
// settings store in /data, which the page's script (app/web/pre.js) keeps in IndexedDB.
//
// The browser calls each frame from its own loop, long after main has gone; what the frames use
// lives on the heap for as long as the page, never on main's stack.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <emscripten.h>

#include "app/host/RaceSetup.h"
#include "app/host/TerminalLog.h"
#include "app/window/DesktopHost.h"
#include "content/GameContent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Clock.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr const char* kDataFolder = "/data";   // mounted on IndexedDB by app/web/pre.js

// The page's game: what the window's frames need, for the page's whole life.
struct PageGame {
    host::TerminalLog log{host::LogShown::Problems};
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    desktop::DesktopHost host;
    engine::FramePacer pacer;
    Steady::time_point last = Steady::now();
};

engine::EngineConfig ConfigOf(const PageGame& game) {
    engine::EngineConfig config;
    config.dataFolder = kDataFolder;
    config.seed = static_cast<uint64_t>(Steady::now().time_since_epoch().count());
    config.clock = game.clock;   // whole game frames, as many as real time is worth (FramePacer)
    return config;
}

} // namespace

int main() {
    static PageGame* const game = new PageGame();   // lives as long as the page
    game->engine = std::make_unique<engine::Engine>(ConfigOf(*game));
    engine::Engine& engine = *game->engine;
    content::RegisterScenes(engine);
    (void)host::PrepareRace(engine, {});   // a first visit's defaults; the stored level stays

    desktop::WindowOptions window;
    window.width = EM_ASM_INT({ return Math.max(1, Math.round(window.innerWidth)); });
    window.height = EM_ASM_INT({ return Math.max(1, Math.round(window.innerHeight)); });
    std::string error;
    if (!game->host.Open(window, true, error)) {
        std::fprintf(stderr, "gallop: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    engine.App().GetScreen().SetSize(game->host.GetWindow().Width(), game->host.GetWindow().Height());
    engine.LoadSceneNow(engine.Scenes().FirstScene());
    game->last = Steady::now();
    game->host.Run(engine, {[] {
                               const auto now = Steady::now();
                               (void)game->pacer.Run(std::chrono::duration_cast<std::chrono::nanoseconds>(now - game->last).count(),
                                                     *game->clock, [] { game->engine->Tick(); });
                               game->last = now;
                               return true;
                           },
                           {}, false});
    return 0;
}
