#include "app/headless/RaceRunner.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <cstdio>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/headless/SdkCallRecorder.h"
#include "app/headless/StoredValueText.h"
#include "app/host/CommandRegistry.h"
#include "app/host/DataFolder.h"
#include "app/host/RaceSetup.h"
#include "app/host/TerminalLog.h"
#include "content/GameContent.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FramePacer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/race/TaskManager.h"
#include "game/track/AIPlayerManager.h"
#include "game/track/PlayerManager.h"

namespace headless {

using engine::SceneObject;

namespace {

// The results go on after the board shows: the save, the experience, the achievements and
// the closing ad come within this much game time of it.
constexpr double kResultsSeconds = 2.0;

// The keys a race changes, reported after it in this order.
constexpr std::string_view kReportedKeys[] = {
    game::Strings::gameLevel,       game::Strings::snowLevel,       game::Strings::totalCoins,
    game::Strings::playerScore,     game::Strings::winterModeUnlocked, game::Strings::totalExperience,
    game::Strings::questInProgress};

// What the game services were told, as their log lines say it.
constexpr std::string_view kAchievementCalls[] = {"GPG_Manager.UnlockAchievement(", "GPG_Manager.IncrementAchievement("};

// The player and the opponents keep their state in different components. Read brings both into
// this one shape, so ReportChanges can compare two frames without knowing which kind of horse it
// has.
struct HorseFlags {
    bool turning = false, jumping = false, killed = false, finished = false;
    const char* turn = "right";   // "left" or "right"; read every frame, so no string of its own
};

// Watches one horse's flags and reports what changed since the last frame.
struct HorseWatch {
    std::string name;
    engine::Handle<SceneObject> horse;
    engine::Handle<game::PlayerManager> player;   // one of these two
    engine::Handle<game::AIPlayerManager> opponent;
    HorseFlags seen;                              // as of the last frame
    int bar = -1;                                 // its progress bar; none in the free run, which keeps no bars
    float best = 0.f;                             // the furthest it has got
    engine::Vec3 mark{0.f};                       // where it stood when it last got further
    double bestSince = 0.0;                       // game seconds
    HorseResult result;
};

constexpr float kProgressStep = 0.5f;   // units: what counts as getting further

// A horse gets further when its progress bar grows past its best, or, on a course that keeps no
// bars (the free run), when it stands well away from where it last got further.
void WatchProgress(HorseWatch& w, const game::TaskManager& tm, const SceneObject& horse, double now) {
    // An index past the end or an empty handle gives no bar, and the horse is then judged by
    // distance like one in the free run.
    const auto* bar = w.bar >= 0 && w.bar < static_cast<int>(tm.sliderBar.size()) ? tm.sliderBar[static_cast<size_t>(w.bar)].Get() : nullptr;
    const engine::Vec3 at = horse.GetTransform().Position();
    bool further = false;
    if (bar) {
        // The best moves on only when beaten by more than the step, so slow progress adds up: from
        // a best of 10 the bar may creep through 10.2 and 10.4, and counts as further once it is
        // past 10.5.
        further = bar->Value() > w.best + kProgressStep;
        if (further) w.best = bar->Value();
    } else {
        // This is the straight line from the mark, more than 1 unit, so a horse going back and
        // forth within that distance is still stalled.
        further = glm::length(at - w.mark) > 2.f * kProgressStep;
    }
    if (further) {
        w.mark = at;
        w.bestSince = now;
    }
    // Taken on every call, not just when a stall ends, so one that lasts until the race stops is
    // counted too. A horse that got further in this frame adds 0.
    w.result.longestStall = std::max(w.result.longestStall, now - w.bestSince);
}

// One headless race from the engine's start to its clean end; RunRace calls its stages in order.
class RaceSession {
public:
    RaceSession(const RaceOptions& options, const std::function<void(const RaceEvent&)>& onEvent)
        : options(options), onEvent(onEvent), folder(host::FolderOrScratch(options.dataDir, scratch)),
          engine(host::RaceEngineConfig(folder, options.seed, clock, options.store, host::DurabilityOf(options.dataDir))) {
        engine::Log::AddSink(log);
    }
    ~RaceSession() { engine::Log::RemoveSink(log); }
    RaceSession(const RaceSession&) = delete;
    RaceSession& operator=(const RaceSession&) = delete;

    // Stages
    bool Open();
    void WatchHorses();
    void RaceToTheBoard();
    void PlayTheResultsOut();
    void CollectTheRace();
    RaceResult End();

private:
    void Step();
    void Emit(const std::string& horse, const std::string& what);
    [[nodiscard]] std::string ClockText() const;
    [[nodiscard]] HorseFlags Read(const HorseWatch& w) const;
    void ReportChanges();
    [[nodiscard]] bool OpponentsDone() const;
    void MoveFinger();
    void LiftFinger();
    [[nodiscard]] double NextFrameSeconds();

    const RaceOptions& options;
    const std::function<void(const RaceEvent&)>& onEvent;
    const std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    SdkCallRecording sdk;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::optional<host::TemporaryFolder> scratch;   // before the engine: the store closes first
    std::filesystem::path folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::FramePacer pacer;   // used only with a window's pace
    engine::Engine engine;
    host::RaceBot bot{options.bot};
    bool fingerDown = false;   // as the replayed run left it, or the bot
    int64_t hostFrames = 0;    // every Step so far
    int64_t raceFrames = 0;    // the Steps after the start tap, until the board
    engine::Handle<game::TaskManager> controller;
    std::vector<HorseWatch> watches;
    bool wasPlaying = false;
    int coinsBefore = 0;
    RaceResult result;
};

// One frame of the runner, or with a pace one frame of a window: the engine frames its time is worth.
void RaceSession::Step() {
    host::CloseCoveringAd(engine);
    const double seconds = NextFrameSeconds();
    result.run.frameTimes.Add(seconds);
    ++hostFrames;
    if (result.run.paced) {
        (void)pacer.Run(engine::SecondsToTicks(seconds), *clock, [this] { engine.Tick(); });
        return;
    }
    clock->Advance(seconds);
    engine.Tick();
}

double RaceSession::NextFrameSeconds() {
    if (options.replay) return options.replay->frameTimes.At(hostFrames, options.frameSeconds);
    return options.framePace ? options.framePace() : options.frameSeconds;
}

// The finger before a race frame: the replayed run's, or the bot's; each move is kept in the run.
void RaceSession::MoveFinger() {
    bool down = false;
    if (options.replay) {
        down = options.replay->FingerDownAt(raceFrames);
        if (down != fingerDown) {
            if (down) engine.Input().PointerDown(host::kFingerAt);
            else engine.Input().PointerUp(host::kFingerAt);
        }
    } else {
        bot.MoveFinger(engine, controller->myPlayer.Get());
        down = bot.FingerDown();
    }
    if (down != fingerDown) result.run.finger.push_back({raceFrames, down});
    fingerDown = down;
}

void RaceSession::LiftFinger() {
    bot.MoveFinger(engine, nullptr);
    if (fingerDown && options.replay) engine.Input().PointerUp(host::kFingerAt);
    fingerDown = false;
}

std::string RaceSession::ClockText() const {
    return controller && controller->uI_Elements.countDownTime ? controller->uI_Elements.countDownTime->GetText() : "";
}

void RaceSession::Emit(const std::string& horse, const std::string& what) {
    RaceEvent e{engine.Time().GameSeconds(), ClockText(), horse, what};
    // The event is kept in the result whether or not anyone listens. An empty std::function must
    // be skipped, since calling it throws.
    result.events.push_back(e);
    if (onEvent) onEvent(e);
}

// Set-up as the menu leaves it, the first frame, the offers closed and the start tap.
bool RaceSession::Open() {
    result.run.paced = options.replay ? options.replay->paced : static_cast<bool>(options.framePace);
    result.run.set = options.set;
    result.run.seed = options.seed;
    result.run.startAfterSeconds = options.startAfterSeconds;
    content::RegisterScenes(engine);
    engine.Physics().SetSleepFar(options.sleepFar);
    engine.LoadSceneNow(host::PrepareRace(engine, {options.level, options.set}));
    if (!options.trackLayersApart)
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) engine.Physics().IgnoreLayerCollision(a, b, false);
    coinsBefore = engine.Store().GetInt(game::Strings::totalCoins);
    Step();   // the set-up runs in the first frame
    game::TaskManager* tm = host::OpenRace(engine, [this] { Step(); }, options.startAfterSeconds);
    if (!tm) return false;
    controller = *tm;
    result.level = tm->currentLevel;
    result.run.level = result.level;
    result.run.course = content::CourseKey(host::CourseKindOf(options.set), result.level);
    return true;
}

void RaceSession::WatchHorses() {
    // The bar's index follows the order of this list: player 0, opponents 1 and 2. It moves on
    // even when a horse is missing, so the later ones keep their own bars.
    int bar = 0;
    for (auto* h : {&controller->myPlayer, &controller->AIPlayer1, &controller->AIPlayer2}) {
        HorseWatch w;
        w.bar = options.set == "free" ? -1 : bar;
        ++bar;
        w.horse = *h;
        // A missing horse still gets an entry, named "?" and marked as not raced, so the result
        // has three horses in a fixed order.
        w.name = (*h) ? (*h)->Name() : "?";
        if (*h) {
            w.player = (*h)->GetComponent<game::PlayerManager>();
            w.opponent = (*h)->GetComponent<game::AIPlayerManager>();
        }
        w.result.horse = w.name;
        // Read once, here: a horse that is inactive now is left out of the reports even if it
        // becomes active later.
        w.result.raced = (*h) && (*h)->ActiveInHierarchy();
        watches.push_back(w);
    }
}

HorseFlags RaceSession::Read(const HorseWatch& w) const {
    HorseFlags f;
    if (auto* p = w.player.Get()) {
        f.turning = p->rotateLeft || p->rotateRight;
        f.turn = p->rotateLeft ? "left" : "right";
        f.jumping = p->isJumping;
        f.killed = p->isKilled;
        // All of these must hold in the same frame. A player still jumping or turning when the
        // game sets finished is therefore reported as over the line only after that ends.
        f.finished = game::GameManager::Instance().finished && !p->isKilled && p->isDead && !p->isJumping && !f.turning;
    } else if (auto* a = w.opponent.Get()) {
        f.turning = a->rotateLeft || a->rotateRight;
        f.turn = a->rotateLeft ? "left" : "right";
        f.jumping = a->isJumping;
        f.killed = a->isKilled;
        // For an opponent the sign is its body: once the body is kinematic, the horse counts as
        // finished.
        f.finished = a->rb && a->rb->IsKinematic();
    }
    return f;
}

void RaceSession::ReportChanges() {
    game::GameManager& gm = game::GameManager::Instance();
    const double now = engine.Time().GameSeconds();
    if (gm.startPlaying && !wasPlaying) {
        Emit("Race", "start");
        // Without this the wait before the start would count as a stall: a race that starts at
        // second 4 would begin with a stall of 4 seconds.
        for (HorseWatch& w : watches) w.bestSince = now;
    }
    wasPlaying = gm.startPlaying;
    for (HorseWatch& w : watches) {
        if (!w.horse || !w.result.raced) continue;
        HorseFlags f = Read(w);
        // A reference to the last frame's flags, not a copy, so w.seen may be overwritten only
        // after all the comparisons below.
        const HorseFlags& was = w.seen;
        if (f.turning && !was.turning) Emit(w.name, std::string("corner ") + f.turn);
        // Events come from a flag that changes, so a jump lasting thirty frames is reported once.
        // A jump flag that rises while the horse is killed is not reported.
        if (f.jumping && !was.jumping && !f.killed) Emit(w.name, "jump");
        if (f.killed && !was.killed) {
            ++w.result.deaths;
            Emit(w.name, "death");
        }
        if (!f.killed && was.killed) Emit(w.name, "respawn");
        if (f.finished && !was.finished) {
            w.result.finished = true;
            w.result.place = gm.atPlace;
            Emit(w.name, "finish " + std::to_string(gm.atPlace));
        }
        // Stalls are measured between the start and the finish; standing still beyond the line is
        // not one.
        if (gm.startPlaying && !was.finished && !f.finished) WatchProgress(w, *controller, *w.horse, now);
        // Keeping the flag set also stops a second finish event, which would overwrite the place,
        // if the sign of finishing lapses and comes back.
        f.finished = f.finished || was.finished;   // once over the line, always
        w.seen = f;
    }
}

// False when no opponent raced. Otherwise an idle run without opponents would stop in its first
// frame.
bool RaceSession::OpponentsDone() const {
    bool any = false;
    for (const HorseWatch& w : watches) {
        if (w.name == "Player" || !w.result.raced) continue;
        any = true;
        if (!w.seen.finished) return false;
    }
    return any;
}

// Frame after frame until the board shows or the time is up.
void RaceSession::RaceToTheBoard() {
    while (engine.Time().GameSeconds() < options.maxSeconds && controller) {
        ReportChanges();
        if (controller->ResultsShown()) break;
        if (!options.replay && options.bot == host::BotKind::Idle && OpponentsDone()) break;   // nothing more will happen
        if (options.replay && raceFrames >= options.replay->outcome.frames) break;
        MoveFinger();
        Step();
        ++raceFrames;
        if (options.onFrame) options.onFrame(engine);
    }
}

// The board is up; the results' own save, experience and achievements follow it.
void RaceSession::PlayTheResultsOut() {
    if (!controller || !controller->ResultsShown()) return;
    LiftFinger();
    const double until = engine.Time().GameSeconds() + kResultsSeconds;
    while (controller && engine.Time().GameSeconds() < until) {
        Step();
        ReportChanges();
    }
}

void RaceSession::CollectTheRace() {
    const bool free = options.set == "free";
    const game::GameManager& gm = game::GameManager::Instance();
    // Finished means over the line: a free run can also end with the third death.
    const bool shown = controller && controller->ResultsShown();
    result.finished = shown && gm.finished;
    result.livesLost = shown && !gm.finished;
    if (controller) {
        result.place = free ? 0 : controller->playerPlace;
        result.deaths = controller->killCount;
        result.clock = ClockText();
        const game::UI_Elements& ui = controller->uI_Elements;
        for (const auto* label : {&ui.firstPlayerName, &ui.secondPlayerName, &ui.thirdPlayerName})
            if (*label) result.board.push_back((*label)->GetText());
    }
    result.won = result.finished && (free || result.place == 1);
    for (const HorseWatch& w : watches) result.horses.push_back(w.result);
    result.simSeconds = engine.Time().GameSeconds();
    result.physicsSeconds = engine.Physics().BusySeconds();
    result.stepSeconds = engine.Physics().StepSeconds();
    result.bulletSeconds = engine.Physics().BulletSeconds();
    for (const engine::LogLine& line : log->Lines())
        for (std::string_view call : kAchievementCalls)
            if (line.text.rfind(call, 0) == 0) result.achievements.push_back(line.text.substr(std::string_view("GPG_Manager.").size()));
    result.sdkCalls = sdk.Calls();
    result.run.outcome = {result.board, result.clock, result.deaths, raceFrames};
}

std::vector<StoredValue> Reported(const engine::SettingsStore& store) {
    std::vector<StoredValue> reported;
    for (std::string_view key : kReportedKeys) reported.push_back({std::string(key), store.Find(key)});
    return reported;
}

StoreState StateOf(const engine::SettingsStore& store) {
    StoreState state;
    state.file = store.FilePath();
    state.unusable = !store.Usable();
    state.readOnly = store.Usable() && !store.Writable();
    state.movedAside = store.MovedAside();
    state.saved = store.PendingChanges() == 0;
    state.problem = store.Problem();
    return state;
}

// The clean end: what is pending is saved, and the store is read as the next start will find it.
RaceResult RaceSession::End() {
    host::EndCleanly(engine);
    const engine::SettingsStore& store = engine.Store();
    result.store = StateOf(store);
    // A full save leaves the file holding what the store holds; otherwise only the file tells,
    // and it is read once the race has let go of it.
    if (result.store.saved) result.stored = Reported(store);
    result.earnedCoins = store.GetInt(game::Strings::totalCoins) - coinsBefore;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

} // namespace

RaceOptions ReplayOptions(std::shared_ptr<const host::RaceRun> run) {
    RaceOptions options;
    options.level = run->level;
    options.set = run->set;
    options.seed = run->seed;
    options.startAfterSeconds = run->startAfterSeconds;
    // The run's own frame count ends it, whatever limit it was raced under.
    options.maxSeconds = std::numeric_limits<double>::infinity();
    options.replay = std::move(run);
    return options;
}

RaceResult RunRace(const RaceOptions& options, const std::function<void(const RaceEvent&)>& onEvent) {
    RaceResult result;
    {
        RaceSession race(options, onEvent);
        if (race.Open()) {
            race.WatchHorses();
            race.RaceToTheBoard();
            race.PlayTheResultsOut();
            race.CollectTheRace();
        }
        result = race.End();
    }
    if (!result.store.saved) result.stored = Reported(*engine::SettingsStore::OpenToRead(result.store.file.parent_path()));
    return result;
}

namespace {

// The ordered type writes keys as they were added, so they come out in the order of kReportedKeys.
nlohmann::ordered_json StoredJson(const std::vector<StoredValue>& stored) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const StoredValue& v : stored) out[v.key] = v.value ? StoredValueJson(*v.value) : nullptr;
    return out;
}

nlohmann::ordered_json StoreJson(const StoreState& state) {
    nlohmann::ordered_json out;
    out["file"] = state.file.string();
    out["saved"] = state.saved;
    out["read_only"] = state.readOnly;
    out["unusable"] = state.unusable;
    out["moved_aside"] = state.movedAside.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(state.movedAside.string());
    out["problem"] = state.problem.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(state.problem);
    return out;
}

// The one line a failed save gets, whatever else the store said on the way.
void SayNotSaved(const StoreState& state) {
    const char* why = state.unusable ? "cannot be used" : state.readOnly ? "cannot be written" : "refused the save";
    std::fprintf(stderr, "gallop race: the race was not saved: %s %s%s%s%s\n", state.file.string().c_str(), why,
                 state.problem.empty() ? "" : " (", state.problem.c_str(), state.problem.empty() ? "" : ")");
}

void PrintJson(const host::CommandOptions& o, const RaceResult& r) {
    nlohmann::ordered_json out;
    out["level"] = r.level;
    out["set"] = o.set;
    out["seed"] = o.seed;
    out["bot"] = host::BotName(o.bot);
    out["finished"] = r.finished;
    out["won"] = r.won;
    out["place"] = r.place;
    out["earned_coins"] = r.earnedCoins;
    out["board"] = r.board;
    out["clock"] = r.clock;
    out["deaths"] = r.deaths;
    out["sim_seconds"] = r.simSeconds;
    out["wall_seconds"] = r.wallSeconds;
    nlohmann::ordered_json horses = nlohmann::ordered_json::array();
    for (const HorseResult& h : r.horses)
        horses.push_back({{"horse", h.horse}, {"raced", h.raced}, {"finished", h.finished}, {"place", h.place}, {"deaths", h.deaths}});
    out["horses"] = horses;
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const RaceEvent& e : r.events)
        events.push_back({{"t", e.simSeconds}, {"clock", e.clock}, {"horse", e.horse}, {"what", e.what}});
    out["events"] = events;
    out["stored"] = StoredJson(r.stored);
    out["store"] = StoreJson(r.store);
    out["achievements"] = r.achievements;
    out["sdk_calls"] = r.sdkCalls;
    std::printf("%s\n", out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

void PrintLines(const host::CommandOptions& o, const RaceResult& r) {
    std::printf("board:");
    for (size_t i = 0; i < r.board.size(); ++i) std::printf(" %zu. %s", i + 1, r.board[i].c_str());
    std::printf("\nclock: %s\nsimulated: %.2f s   wall: %.3f s\n", r.clock.c_str(), r.simSeconds, r.wallSeconds);
    std::printf("won: %s   earned coins: %d\n", r.won ? "yes" : "no", r.earnedCoins);
    for (const StoredValue& v : r.stored)
        std::printf("stored %s: %s\n", v.key.c_str(), v.value ? StoredValueText(*v.value).c_str() : "(none)");
    for (const std::string& a : r.achievements) std::printf("achievement: %s\n", a.c_str());
    std::printf("sdk calls:");
    for (const std::string& c : r.sdkCalls) std::printf(" %s", c.c_str());
    std::printf("\n");
    if (r.livesLost) std::printf("the free run ended with the third death\n");
    else if (o.set == "free") std::printf("time ran out after %g s of game time with the free run still going\n", o.maxSeconds);
    else if (!r.finished) std::printf("time ran out after %g s of game time before the player finished\n", o.maxSeconds);
}

int Race(const host::CommandOptions& o) {
    if (auto stop = host::CheckRaceOptions(kRaceCommand.spec, o)) return *stop;

    host::TerminalLog terminal(o.json ? host::LogShown::Nothing : o.verbose ? host::LogShown::Everything : host::LogShown::Problems);
    RaceOptions options;
    options.level = host::ChoiceOf(o).level;
    options.set = o.set;
    options.seed = o.seed;
    options.dataDir = o.dataDir;
    options.bot = o.bot;
    options.maxSeconds = o.maxSeconds;
    auto print = [&](const RaceEvent& e) {
        if (!o.json) std::printf("[%s | %7.2fs] %-9s %s\n", e.clock.c_str(), e.simSeconds, e.horse.c_str(), e.what.c_str());
    };
    const RaceResult r = RunRace(options, print);
    if (o.json) PrintJson(o, r);
    else PrintLines(o, r);
    if (!o.record.empty())
        if (auto why = host::WriteRunFile(o.record, r.run)) return host::Refuse(kRaceCommand.spec, "--record: " + *why);
    if (!r.store.saved) {
        std::fflush(stdout);
        SayNotSaved(r.store);
        return kNotSavedExit;
    }
    return r.finished ? 0 : 1;
}

} // namespace

const host::Command kRaceCommand{
    {"race",
     "race one level headless with a bot as the finger",
     "  races one level headless with a bot as the finger; without --level it plays the level the\n"
     "  store holds. Exit 0: the player finished; 1: not (time ran out, lives lost); 2: bad arguments;\n"
     "  3: what the race changed could not be saved (the store's file cannot be used or written).\n",
     {host::Option::Level, host::Option::Set, host::Option::Seed, host::Option::DataDir, host::Option::Bot,
      host::Option::MaxSeconds, host::Option::Courses, host::Option::Record, host::Option::Json, host::Option::Verbose}},
    Race};

int RaceCommand(const std::vector<std::string>& args) { return host::RunCommand(kRaceCommand, args); }

} // namespace headless
