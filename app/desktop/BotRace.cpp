#include "app/desktop/BotRace.h"

#include "content/GameContent.h"
#include "game/race/TaskManager.h"

namespace desktop {

BotRace::BotRace(const BotRaceOptions& options)
    : options(options),
      engine(host::RaceEngineConfig(host::FolderOrScratch(options.dataDir, scratch), options.seed, clock, nullptr,
                                             host::DurabilityOf(options.dataDir))),
      bot(options.bot) {
    content::RegisterScenes(engine);
    engine.LoadSceneNow(host::PrepareRace(engine, options.choice));
    Tick();   // the set-up runs in the first frame
    controller = host::OpenRace(engine, [this] { Tick(); });
}

BotRace::~BotRace() { host::EndCleanly(engine); }

bool BotRace::Ready() const { return static_cast<bool>(controller); }

void BotRace::Tick() {
    clock->Advance(options.frameSeconds);
    engine.Tick();
}

void BotRace::Step() {
    host::CloseCoveringAd(engine);
    if (controller) bot.MoveFinger(engine, controller->myPlayer.Get());
    Tick();
}

} // namespace desktop
