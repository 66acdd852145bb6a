/*
 * Runs one named scene on a hand-advanced clock; each step moves the clock first and then ticks
 * the engine.
 */
#include "app/desktop/SceneVisit.h"

#include "app/headless/RaceSetup.h"
#include "content/GameContent.h"

namespace desktop {

SceneVisit::SceneVisit(const SceneVisitOptions& options)
    : options(options), engine(headless::RaceEngineConfig(headless::FolderOrScratch(options.dataDir, scratch), options.seed, clock)) {
    content::RegisterScenes(engine);
    engine.LoadSceneNow(options.scene);
}

SceneVisit::~SceneVisit() { headless::EndCleanly(engine); }

void SceneVisit::Step() {
    clock->Advance(options.frameSeconds);
    engine.Tick();
}

void SceneVisit::RunSeconds(double seconds) {
    // The small slack keeps rounding in the summed frame times from adding an extra frame.
    const double end = engine.Time().RealtimeSinceStartup() + seconds;
    while (engine.Time().RealtimeSinceStartup() < end - 1e-9) Step();
}

} // namespace desktop
