#include "app/desktop/BotRace.h"

#include "content/GameContent.h"
#include "game/race/TaskManager.h"

namespace desktop {

namespace {

std::filesystem::path FolderFor(const BotRaceOptions& options, std::optional<headless::TemporaryFolder>& scratch) {
    if (!options.dataDir.empty()) return options.dataDir;
    scratch.emplace();
    return scratch->Path();
}

} // namespace

BotRace::BotRace(const BotRaceOptions& options)
    : options(options),
      engine(headless::RaceEngineConfig(FolderFor(options, scratch), options.seed, clock)),
      bot(options.bot) {
    content::RegisterScenes(engine);
    engine.LoadSceneNow(headless::PrepareRace(engine, options.choice));
    Tick();   // the set-up runs in the first frame
    controller = headless::OpenRace(engine, [this] { Tick(); });
}

BotRace::~BotRace() { headless::EndCleanly(engine); }

bool BotRace::Ready() const { return static_cast<bool>(controller); }

void BotRace::Tick() {
    clock->Advance(options.frameSeconds);
    engine.Tick();
}

void BotRace::Step() {
    if (controller && controller->myPlayer) {
        const bool hold = bot.WantsHold(engine, *controller->myPlayer);
        if (hold != fingerDown) {
            if (hold) engine.Input().PointerDown({270.f, 480.f});
            else engine.Input().PointerUp({270.f, 480.f});
            fingerDown = hold;
        }
    }
    Tick();
}

} // namespace desktop
