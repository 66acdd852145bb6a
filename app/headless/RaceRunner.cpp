#include "app/headless/RaceRunner.h"

#include "app/headless/CommandLine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/headless/RaceSetup.h"
#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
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

// Watches one horse's flags and reports what changed since the last frame.
struct HorseWatch {
    std::string name;
    engine::Handle<SceneObject> horse;
    engine::Handle<game::PlayerManager> player;   // one of these two
    engine::Handle<game::AIPlayerManager> opponent;
    bool turning = false, jumping = false, killed = false, finished = false;
    int bar = -1;                       // its progress bar; none in the free run, which keeps no bars
    float best = 0.f;                   // the furthest it has got
    engine::Vec3 mark{0.f};             // where it stood when it last got further
    double bestSince = 0.0;             // game seconds
    HorseResult result;
};

constexpr float kProgressStep = 0.5f;   // units: what counts as getting further

// A horse gets further when its progress bar grows past its best, or, on a course that keeps no
// bars (the free run), when it stands well away from where it last got further.
void WatchProgress(HorseWatch& w, const game::TaskManager& tm, const SceneObject& horse, double now) {
    const auto* bar = w.bar >= 0 && w.bar < static_cast<int>(tm.sliderBar.size()) ? tm.sliderBar[static_cast<size_t>(w.bar)].Get() : nullptr;
    const engine::Vec3 at = horse.GetTransform().Position();
    bool further = false;
    if (bar) {
        further = bar->Value() > w.best + kProgressStep;
        if (further) w.best = bar->Value();
    } else {
        further = glm::length(at - w.mark) > 2.f * kProgressStep;
    }
    if (further) {
        w.mark = at;
        w.bestSince = now;
    }
    w.result.longestStall = std::max(w.result.longestStall, now - w.bestSince);
}

bool OpponentsDone(const std::vector<HorseWatch>& watches) {
    bool any = false;
    for (const HorseWatch& w : watches) {
        if (w.name == "Player" || !w.result.raced) continue;
        any = true;
        if (!w.finished) return false;
    }
    return any;
}

} // namespace

RaceResult RunRace(const RaceOptions& options, const std::function<void(const RaceEvent&)>& onEvent) {
    const auto wallStart = std::chrono::steady_clock::now();
    RaceResult result;

    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine(RaceEngineConfig(options.dataDir, options.seed, clock));
    content::RegisterScenes(engine);
    engine.LoadSceneNow(PrepareRace(engine, {options.level, options.set}));
    const bool free = options.set == "free";
    game::GameManager& gm = game::GameManager::Instance();

    auto step = [&] {
        clock->Advance(options.frameSeconds);
        engine.Tick();
    };
    step();   // the set-up runs in the first frame
    game::TaskManager* tm = OpenRace(engine, step);
    if (!tm) return result;
    engine::Handle<game::TaskManager> controller = *tm;
    result.level = tm->currentLevel;

    std::vector<HorseWatch> watches;
    int bar = 0;
    for (auto* h : {&tm->myPlayer, &tm->AIPlayer1, &tm->AIPlayer2}) {
        HorseWatch w;
        w.bar = free ? -1 : bar;
        ++bar;
        w.horse = *h;
        w.name = (*h) ? (*h)->Name() : "?";
        if (*h) {
            w.player = (*h)->GetComponent<game::PlayerManager>();
            w.opponent = (*h)->GetComponent<game::AIPlayerManager>();
        }
        w.result.horse = w.name;
        w.result.raced = (*h) && (*h)->ActiveInHierarchy();
        watches.push_back(w);
    }
    auto clockText = [&]() -> std::string {
        return controller && controller->uI_Elements.countDownTime ? controller->uI_Elements.countDownTime->GetText() : "";
    };
    auto emit = [&](const std::string& horse, const std::string& what) {
        RaceEvent e{engine.Time().GameSeconds(), clockText(), horse, what};
        result.events.push_back(e);
        if (onEvent) onEvent(e);
    };

    RaceBot bot(options.bot);
    bool wasPlaying = false;
    bool fingerDown = false;
    while (engine.Time().GameSeconds() < options.maxSeconds) {
        if (!controller) break;
        if (gm.startPlaying && !wasPlaying) {
            emit("Race", "start");
            for (HorseWatch& w : watches) w.bestSince = engine.Time().GameSeconds();
        }
        wasPlaying = gm.startPlaying;

        for (HorseWatch& w : watches) {
            SceneObject* horse = w.horse.Get();
            if (!horse || !w.result.raced) continue;
            bool turning = false, jumping = false, killed = false, finished = false;
            std::string turn;
            if (auto* p = w.player.Get()) {
                turning = p->rotateLeft || p->rotateRight;
                turn = p->rotateLeft ? "left" : "right";
                jumping = p->isJumping;
                killed = p->isKilled;
                finished = gm.finished && !p->isKilled && p->isDead && !p->isJumping && !turning;
            } else if (auto* a = w.opponent.Get()) {
                turning = a->rotateLeft || a->rotateRight;
                turn = a->rotateLeft ? "left" : "right";
                jumping = a->isJumping;
                killed = a->isKilled;
                finished = a->rb && a->rb->IsKinematic();
            }
            if (turning && !w.turning) emit(w.name, "corner " + turn);
            if (jumping && !w.jumping && !killed) emit(w.name, "jump");
            if (killed && !w.killed) {
                ++w.result.deaths;
                emit(w.name, "death");
            }
            if (!killed && w.killed) emit(w.name, "respawn");
            if (finished && !w.finished) {
                w.result.finished = true;
                w.result.place = gm.atPlace;
                emit(w.name, "finish " + std::to_string(gm.atPlace));
            }
            if (gm.startPlaying && !w.finished && !finished) WatchProgress(w, *controller, *horse, engine.Time().GameSeconds());
            w.turning = turning;
            w.jumping = jumping;
            w.killed = killed;
            w.finished = w.finished || finished;
        }
        if (controller->ResultsShown()) break;
        if (options.bot == BotKind::Idle && OpponentsDone(watches)) break;   // nothing more will happen

        const bool hold = tm->myPlayer && bot.WantsHold(engine, *tm->myPlayer);
        if (hold != fingerDown) {
            if (hold) engine.Input().PointerDown({270.f, 480.f});
            else engine.Input().PointerUp({270.f, 480.f});
            fingerDown = hold;
        }
        step();
    }

    // Finished means over the line: a free run can also end with the third death.
    result.finished = controller && controller->ResultsShown() && gm.finished;
    result.livesLost = controller && controller->ResultsShown() && !gm.finished;
    if (controller) {
        result.place = free ? 0 : controller->playerPlace;
        result.deaths = controller->killCount;
        result.clock = clockText();
        const game::UI_Elements& ui = controller->uI_Elements;
        for (const auto* label : {&ui.firstPlayerName, &ui.secondPlayerName, &ui.thirdPlayerName})
            if (*label) result.board.push_back((*label)->GetText());
    }
    for (const HorseWatch& w : watches) result.horses.push_back(w.result);
    result.simSeconds = engine.Time().GameSeconds();
    result.physicsSeconds = engine.Stats().physicsSeconds;
    result.bulletSeconds = engine.Physics().BulletSeconds();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

namespace {

constexpr const char* kUsage =
    "usage: gallop race --level N [--set normal|winter|free] [--seed S] [--data-dir DIR]\n"
    "                   [--bot smart|hold|idle] [--max-seconds T] [--json]\n";

int BadArguments(const std::string& why) {
    std::fprintf(stderr, "gallop race: %s\n%s", why.c_str(), kUsage);
    return 2;
}


} // namespace

int RaceCommand(const std::vector<std::string>& args) {
    RaceOptions options;
    bool json = false, levelGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--json") {
            json = true;
        } else if (a == "--level" || a == "--seed" || a == "--max-seconds") {
            auto v = value();
            if (!v) return BadArguments(a + " needs a value");
            auto n = ParseInteger(*v);
            if (!n || *n < (a == "--seed" ? 0 : 1) || *n > 1000000) return BadArguments(a + ": '" + *v + "' is not a valid number");
            if (a == "--level") options.level = static_cast<int>(*n), levelGiven = true;
            else if (a == "--seed") options.seed = static_cast<uint64_t>(*n);
            else options.maxSeconds = static_cast<double>(*n);
        } else if (a == "--set") {
            auto v = value();
            if (!v || (*v != "normal" && *v != "winter" && *v != "free")) return BadArguments("--set takes normal, winter or free");
            options.set = *v;
        } else if (a == "--bot") {
            auto v = value();
            if (!v || (*v != "smart" && *v != "hold" && *v != "idle")) return BadArguments("--bot takes smart, hold or idle");
            options.bot = *v == "hold" ? BotKind::Hold : *v == "idle" ? BotKind::Idle : BotKind::Smart;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v) return BadArguments("--data-dir needs a folder");
            options.dataDir = *v;
        } else {
            return BadArguments("unknown argument '" + a + "'");
        }
    }
    if (!levelGiven && options.set != "free") return BadArguments("--level is required");
    const char* botName = options.bot == BotKind::Hold ? "hold" : options.bot == BotKind::Idle ? "idle" : "smart";

    if (json) engine::Log::SetStderrEnabled(false);
    auto print = [&](const RaceEvent& e) {
        if (!json) std::printf("[%s | %7.2fs] %-9s %s\n", e.clock.c_str(), e.simSeconds, e.horse.c_str(), e.what.c_str());
    };
    const RaceResult r = RunRace(options, print);

    if (json) {
        nlohmann::ordered_json out;
        out["level"] = r.level;
        out["set"] = options.set;
        out["seed"] = options.seed;
        out["bot"] = botName;
        out["finished"] = r.finished;
        out["place"] = r.place;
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
        std::printf("%s\n", out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    } else {
        std::printf("board:");
        for (size_t i = 0; i < r.board.size(); ++i) std::printf(" %zu. %s", i + 1, r.board[i].c_str());
        std::printf("\nclock: %s\nsimulated: %.2f s   wall: %.3f s\n", r.clock.c_str(), r.simSeconds, r.wallSeconds);
        if (r.livesLost) std::printf("the free run ended with the third death before the finish\n");
        else if (!r.finished) std::printf("time ran out after %.0f s of game time before the player finished\n", options.maxSeconds);
    }
    return r.finished ? 0 : 1;
}

} // namespace headless
