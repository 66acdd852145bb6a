// Races on the window's clock path: each display frame takes as long as a real display's would
// (30, 60 or 144 Hz, or a jittered mix with hitches), and the window's pacer turns that time into
// fixed game frames, as it does in the window. Whatever the display, a horse back from a death
// runs on from its checkpoint instead of turning again at the corner behind it, no horse (the
// player's, holding the button or playing carefully, and both opponents) is caught dying over and
// over at one checkpoint, and the careful player comes in where it does at 60 Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/headless/RaceRunner.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Strings.h"
#include "game/race/TaskManager.h"
#include "game/track/AIPlayerManager.h"
#include "game/track/PlayerManager.h"
#include "support/ShippedLevels.h"

using namespace headless;
using namespace host;
using testing_support::LevelCase;

namespace {

// In the window the free-skin offer's close button shows after 2 s, so no race there starts
// sooner; a player who then holds the button meets every door and mover at another phase than
// the runner's immediate tap does.
constexpr double kWindowStartSeconds = 2.5;
constexpr double kMaxSeconds = 120.0;        // of game time; a race caught in a loop ends here

struct Pace {
    const char* name;
    std::function<std::function<double()>()> make;   // a fresh frame-time source for each race
};

std::function<double()> Steady(double hz) {
    return [hz] { return 1.0 / hz; };
}

// Frames anywhere from 144 Hz to 30 Hz, and now and then a hitch such as a scene load or another
// program taking the processor; seeded, so a failure can be replayed.
std::function<double()> Jittered() {
    auto gen = std::make_shared<std::mt19937>(24);
    auto frames = std::make_shared<int>(0);
    return [gen, frames] {
        constexpr int kFramesBetweenHitches = 97;
        constexpr double kHitchSeconds = 0.05;
        if (++*frames % kFramesBetweenHitches == 0) return kHitchSeconds;
        return std::uniform_real_distribution<double>(1.0 / 144.0, 1.0 / 30.0)(*gen);
    };
}

const Pace kPaces[] = {{"60 Hz", [] { return Steady(60.0); }},
                       {"30 Hz", [] { return Steady(30.0); }},
                       {"144 Hz", [] { return Steady(144.0); }},
                       {"jittered", Jittered}};

// Where one horse died, and the checkpoint that death sent it back to.
struct Death {
    std::string horse;
    double seconds = 0.0;   // of game time
    engine::Vec3 at{0.f};
    engine::Vec3 checkpoint{0.f};
};

// What a race showed: the centre of each corner post the player's horse turned at, every horse's
// deaths, and for each horse the most deaths in a row it had at one checkpoint (a checkpoint
// passed starts the count afresh).
struct PacedRace {
    RaceResult result;
    std::vector<engine::Vec3> turnsAt;
    std::vector<Death> deaths;
    std::map<std::string, int> deathsAtOneCheckpoint;   // by horse
    int playerDeathsAtOneCheckpoint = 0;
};

// One horse's deaths in a row at one checkpoint.
class DeathStreak {
public:
    int Died(const engine::Vec3& spawn) {
        constexpr float kSameCheckpoint = 0.5f;   // units; checkpoints stand further apart
        streak = streak > 0 && glm::distance(spawn, checkpoint) < kSameCheckpoint ? streak + 1 : 1;
        checkpoint = spawn;
        return streak;
    }

private:
    engine::Vec3 checkpoint{0.f};   // the one the last death sent the horse back to
    int streak = 0;                 // deaths in a row there
};

class RaceWatch {
public:
    explicit RaceWatch(PacedRace& race) : race(race) {}
    void Look(engine::Engine& engine) {
        if (!controller) {
            engine::SceneObject* o = engine.Find(game::Strings::taskManager);
            if (!o || !(controller = o->GetComponent<game::TaskManager>())) return;
        }
        const double now = engine.Time().GameSeconds();
        if (const game::PlayerManager* p = Component<game::PlayerManager>(controller->myPlayer)) {
            const bool turning = p->rotateLeft || p->rotateRight;
            if (turning && !wasTurning) race.turnsAt.push_back(p->constantPosition);
            wasTurning = turning;
            Watch(horses[0], "Player", *p, now);
        }
        if (const auto* a = Component<game::AIPlayerManager>(controller->AIPlayer1)) Watch(horses[1], "Opponent 1", *a, now);
        if (const auto* a = Component<game::AIPlayerManager>(controller->AIPlayer2)) Watch(horses[2], "Opponent 2", *a, now);
    }

private:
    struct Horse {
        bool wasKilled = false;
        DeathStreak streak;
    };

    template <class T>
    static const T* Component(const engine::Handle<engine::SceneObject>& o) {
        return o ? o->GetComponent<T>() : nullptr;
    }

    template <class H>
    void Watch(Horse& h, const std::string& name, const H& horse, double now) {
        if (horse.isKilled && !h.wasKilled) {
            race.deaths.push_back({name, now, horse.GetTransform().Position(), horse.spawnPoint});
            int& worst = race.deathsAtOneCheckpoint[name];
            worst = std::max(worst, h.streak.Died(horse.spawnPoint));
            if (name == "Player") race.playerDeathsAtOneCheckpoint = worst;
        }
        h.wasKilled = horse.isKilled;
    }

    PacedRace& race;
    engine::Handle<game::TaskManager> controller;
    bool wasTurning = false;
    Horse horses[3];
};

PacedRace RunPaced(const LevelCase& level, BotKind bot, const Pace& pace) {
    engine::ProcessState::ResetAll();
    PacedRace race;
    auto watch = std::make_shared<RaceWatch>(race);
    RaceOptions o;
    o.set = level.set;
    o.level = level.level;
    o.bot = bot;
    o.maxSeconds = kMaxSeconds;
    o.startAfterSeconds = kWindowStartSeconds;
    o.framePace = pace.make();
    o.onFrame = [watch](engine::Engine& engine) { watch->Look(engine); };
    race.result = RunRace(o);
    engine::ProcessState::ResetAll();
    return race;
}

// Two turns in a row about one post are one corner taken twice; a loop's corners come round
// again only after the others.
int TurnsInARowAtOnePost(const std::vector<engine::Vec3>& turnsAt) {
    constexpr float kSamePost = 0.5f;   // units; posts stand lanes apart, wider than this
    int worst = turnsAt.empty() ? 0 : 1, run = 1;
    for (size_t i = 1; i < turnsAt.size(); ++i) {
        run = glm::distance(turnsAt[i], turnsAt[i - 1]) < kSamePost ? run + 1 : 1;
        worst = std::max(worst, run);
    }
    return worst;
}

const char* BotName(BotKind bot) { return bot == BotKind::Hold ? "holding" : "careful"; }

// Each race is run once and read by every test that asks for it.
class FrameRateRaces : public ::testing::TestWithParam<LevelCase> {
protected:
    FrameRateRaces() { engine::Log::SetStderrEnabled(false); }
    ~FrameRateRaces() override { engine::Log::SetStderrEnabled(true); }

    const PacedRace& Race(BotKind bot, const Pace& pace) {
        static std::map<std::string, PacedRace> raced;
        const std::string key = GetParam().set + std::to_string(GetParam().level) + BotName(bot) + pace.name;
        auto it = raced.find(key);
        if (it == raced.end()) it = raced.emplace(key, RunPaced(GetParam(), bot, pace)).first;
        return it->second;
    }
};

} // namespace

// A horse that comes back at the checkpoint after a corner must not take that corner again: a
// second turn there sends it off the track, and from then on every respawn sends it off again.
TEST_P(FrameRateRaces, AHorseBackFromADeathNeverTurnsAgainAtACornerItTookAtAnyFrameRate) {
    for (const BotKind bot : {BotKind::Hold, BotKind::Smart})
        for (const Pace& pace : kPaces) {
            const PacedRace& race = Race(bot, pace);
            EXPECT_LE(TurnsInARowAtOnePost(race.turnsAt), 1) << BotName(bot) << " at " << pace.name << ": "
                                                       << race.result.deaths << " deaths in " << race.result.simSeconds << " s";
        }
}

// The careful player's own horse: a death loop would show as many deaths at one checkpoint.
TEST_P(FrameRateRaces, TheCarefulPlayerNeverDiesMoreThanTwiceAtOneCheckpointAtAnyFrameRate) {
    for (const Pace& pace : kPaces) {
        const PacedRace& race = Race(BotKind::Smart, pace);
        EXPECT_LE(race.playerDeathsAtOneCheckpoint, 2) << "at " << pace.name;
    }
}

std::string DeathsText(const PacedRace& race) {
    std::string text;
    for (const Death& d : race.deaths) {
        char line[160];
        std::snprintf(line, sizeof line, "\n  %s at %.2f s at (%.1f, %.1f), back to (%.1f, %.1f)", d.horse.c_str(), d.seconds,
                      d.at.x, d.at.z, d.checkpoint.x, d.checkpoint.z);
        text += line;
    }
    return text;
}

// Every horse, the holding player's and the opponents as well as the careful player's: a door or
// a mover whose cycle lines up with the respawn and the run back would kill it at the same place
// every time; a horse that comes back and runs on must meet it at another moment by its third try.
TEST_P(FrameRateRaces, NoHorseDiesMoreThanTwiceAtOneCheckpointWithoutPassingItAtAnyFrameRate) {
    for (const BotKind bot : {BotKind::Hold, BotKind::Smart})
        for (const Pace& pace : kPaces) {
            const PacedRace& race = Race(bot, pace);
            for (const auto& [horse, deaths] : race.deathsAtOneCheckpoint)
                EXPECT_LE(deaths, 2) << horse << " with the " << BotName(bot) << " player at " << pace.name << DeathsText(race);
        }
}

// The free run has no place; there the outcome itself must not change with the rate.
TEST_P(FrameRateRaces, TheCarefulPlayerComesInWhereItDoesAt60HzAtEveryFrameRate) {
    const PacedRace& reference = Race(BotKind::Smart, kPaces[0]);
    if (GetParam().set != "free") {
        ASSERT_TRUE(reference.result.finished) << "at " << kPaces[0].name;
    }
    for (const Pace& pace : kPaces) {
        const PacedRace& race = Race(BotKind::Smart, pace);
        EXPECT_EQ(race.result.finished, reference.result.finished) << "at " << pace.name;
        EXPECT_EQ(race.result.place, reference.result.place) << "at " << pace.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FrameRateRaces, ::testing::ValuesIn(testing_support::ShippedLevels()),
                         testing_support::LevelCaseName());
