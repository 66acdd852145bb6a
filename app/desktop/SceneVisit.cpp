#include "app/desktop/SceneVisit.h"

#include "app/headless/RaceSetup.h"
#include "content/GameContent.h"
#include "game/race/TaskManager.h"

namespace desktop {

SceneVisit::SceneVisit(const SceneVisitOptions& options)
    : options(options), engine(headless::RaceEngineConfig(headless::FolderOrScratch(options.dataDir, scratch), options.seed, clock)) {
    content::RegisterScenes(engine);
    engine.LoadSceneNow(options.scene);
}

SceneVisit::~SceneVisit() { headless::EndCleanly(engine); }

void SceneVisit::Step() {
    MoveFinger();
    clock->Advance(options.frameSeconds);
    engine.Tick();
}

void SceneVisit::MoveFinger() {
    if (!options.bot) return;
    if (!race) {
        if (bot) bot->MoveFinger(engine, nullptr);   // the race's scene is gone: the finger comes up
        bot.reset();
        game::TaskManager* found = engine.FindObjectOfType<game::TaskManager>();
        if (!found) return;
        race = *found;
        bot.emplace(*options.bot);
    }
    if (!race->isDone) {
        // Not started yet: a player taps once the race will take the tap; the bot plays from then on.
        if (race->mCanStart && !race->isInstruction) engine.Input().PointerDown(headless::kFingerAt);
        return;
    }
    bot->MoveFinger(engine, race->myPlayer.Get());
}

void SceneVisit::RunSeconds(double seconds) {
    const double end = engine.Time().RealtimeSinceStartup() + seconds;
    while (engine.Time().RealtimeSinceStartup() < end - 1e-9) Step();
}

} // namespace desktop
