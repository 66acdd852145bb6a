#include "app/desktop/SceneVisit.h"

#include "app/host/RaceSetup.h"
#include "content/GameContent.h"
#include "game/race/TaskManager.h"

namespace desktop {

SceneVisit::SceneVisit(const SceneVisitOptions& options)
    : options(options), engine(host::RaceEngineConfig(host::FolderOrScratch(options.dataDir, scratch), options.seed, clock, nullptr,
                                                            host::DurabilityOf(options.dataDir))) {
    content::RegisterScenes(engine);
    engine.LoadSceneNow(options.scene);
}

SceneVisit::~SceneVisit() { host::EndCleanly(engine); }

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
        if (race->mCanStart && !race->isInstruction) engine.Input().PointerDown(host::kFingerAt);
        return;
    }
    bot->MoveFinger(engine, race->myPlayer.Get());
}

void SceneVisit::RunSeconds(double seconds, const std::function<void()>& afterFrame) {
    // The visit's own clock: under an ad the game's clocks stand still until it is closed.
    const int64_t end = clock->Now() + engine::SecondsToTicks(seconds);
    while (clock->Now() < end) {
        Step();
        if (afterFrame) afterFrame();
    }
}

} // namespace desktop
