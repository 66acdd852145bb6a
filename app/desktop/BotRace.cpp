/*
 * Runs one race on a manual clock, with either a bot or a recorded run moving the finger. The
 * constructor ticks the engine until the race is open; after that each Step settles the finger
 * first and then ticks, so input counts in the same frame. A replay also keeps two counts, one for
 * frame times and one for the finger.
 */
#include "app/desktop/BotRace.h"

#include "content/GameContent.h"
#include "engine/ui/Text.h"
#include "game/race/TaskManager.h"

namespace desktop {

BotRaceOptions BotRace::FromRun(BotRaceOptions options) {
    if (const auto& run = options.replay) {
        options.choice = {run->level, run->set};
        options.seed = run->seed;
    }
    return options;
}

// Members are made in the header's order, so options, scratch and clock exist before the engine's
// configuration uses them.
BotRace::BotRace(const BotRaceOptions& given)
    : options(FromRun(given)),
      engine(host::RaceEngineConfig(host::FolderOrScratch(options.dataDir, scratch), options.seed, clock, nullptr,
                                     host::DurabilityOf(options.dataDir))),
      bot(options.bot) {
    content::RegisterScenes(engine);
    engine.LoadSceneNow(host::PrepareRace(engine, options.choice));
    Tick();   // the set-up runs in the first frame
    if (options.replay) {
        // A replay's frames are the race runner's: each closes a covering ad first, as its frames do.
        controller = host::OpenRace(engine, [this] { host::CloseCoveringAd(engine); Tick(); }, options.replay->startAfterSeconds);
        return;
    }
    controller = host::OpenRace(engine, [this] { Tick(); });
}

BotRace::~BotRace() { host::EndCleanly(engine); }

bool BotRace::Ready() const { return static_cast<bool>(controller); }

bool BotRace::ResultsShown() const { return controller && controller->ResultsShown(); }

bool BotRace::ReplayOver() const {
    return options.replay && !ResultsShown() && raceFrames >= options.replay->outcome.frames;
}

void BotRace::Tick() {
    if (!options.replay) {
        clock->Advance(options.frameSeconds);
        engine.Tick();
        return;
    }
    // Counts every tick, those that open the race included, so it runs ahead of raceFrames.
    const double seconds = options.replay->frameTimes.At(hostFrames++, engine::FramePacer::kFrameSeconds);
    if (options.replay->paced) (void)pacer.Run(engine::SecondsToTicks(seconds), *clock, [this] { engine.Tick(); });
    else {
        clock->Advance(seconds);
        engine.Tick();
    }
}

void BotRace::ReplayFinger() {
    const bool down = !ResultsShown() && options.replay->FingerDownAt(raceFrames);
    // Only changes reach the input: a finger down for frames 10 to 12 gives one press at 10 and
    // one release at 13.
    if (down != fingerDown) {
        if (down) engine.Input().PointerDown(host::kFingerAt);
        else engine.Input().PointerUp(host::kFingerAt);
    }
    fingerDown = down;
}

void BotRace::Step() {
    host::CloseCoveringAd(engine);
    if (options.replay) {
        // A race frame is one begun before the board showed, as the race runner counts them.
        const bool before = !ResultsShown();
        ReplayFinger();
        Tick();
        // Raised after the tick, so the first race frame asks for finger index 0, and the frame
        // that brings up the board still counts.
        if (before) ++raceFrames;
        return;
    }
    if (controller) bot.MoveFinger(engine, controller->myPlayer.Get());
    Tick();
}

// A bot race reports 0 frames, as only replay steps are counted; with no controller the rest keeps
// its defaults.
host::RunOutcome BotRace::Outcome() const {
    host::RunOutcome outcome;
    outcome.frames = raceFrames;
    const game::TaskManager* tm = controller.Get();
    if (!tm) return outcome;
    outcome.deaths = tm->killCount;
    if (tm->uI_Elements.countDownTime) outcome.clock = tm->uI_Elements.countDownTime->GetText();
    // The board's labels, as the race runner reads them, shown or not.
    const game::UI_Elements& ui = tm->uI_Elements;
    for (const auto* label : {&ui.firstPlayerName, &ui.secondPlayerName, &ui.thirdPlayerName})
        if (*label) outcome.board.push_back((*label)->GetText());
    return outcome;
}

} // namespace desktop
