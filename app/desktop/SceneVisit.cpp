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
    // The visit's own clock: under an ad the game's clocks stand still until it is closed.
    const int64_t end = clock->Now() + engine::SecondsToTicks(seconds);
    while (clock->Now() < end) Step();
}

} // namespace desktop
