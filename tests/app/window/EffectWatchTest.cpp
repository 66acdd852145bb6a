// The effects watching real races: they see each coin the player takes, each fall, the win and
// the horses galloping on the ground — and a race they watch ends exactly as one they do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/BotRace.h"
#include "app/headless/RaceRunner.h"
#include "app/window/EffectLayer.h"
#include "app/window/EffectWatch.h"
#include "app/window/SceneView.h"
#include "content/horses/HorseBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Animations.h"
#include "game/foundation/Tags.h"
#include "game/track/PlayerManager.h"

using namespace desktop;

namespace {

// What the watch saw of the player's horse over a race, against what the horse itself says.
struct Seen {
    // The sum of what the watch reported frame by frame; it must end equal to the horse's own
    // count.
    int coinsTaken = 0;
    int coinsPicked = 0;        // the horse's own count at the last frame
    int falls = 0;              // the player seen going down
    int dustFrames = 0;         // frames with the player among the gallopers
    int dustInTheAir = 0;       // of which with the horse jumping or not galloping
    // Last frame's state, so that a fall lasting many frames is counted once.
    bool wasDown = false;
};

// Gives null when no object has the player's tag or the first one lacks the component, so callers
// must check before use.
const game::PlayerManager* PlayerOf(engine::Engine& engine) {
    const auto players = engine.FindGameObjectsWithTag(game::Tags::playerTag);
    return players.empty() ? nullptr : players.front()->GetComponent<game::PlayerManager>();
}

// Called once a frame, after the watch has observed it. Coins and falls are noted before the horse
// is looked up, so they count even in a frame that has no player.
void Note(engine::Engine& engine, const EffectObservations& seen, Seen& notes) {
    notes.coinsTaken += static_cast<int>(seen.coinsTaken.size());
    if (seen.playerDown && !notes.wasDown) ++notes.falls;
    notes.wasDown = seen.playerDown;
    const game::PlayerManager* player = PlayerOf(engine);
    if (!player) return;
    // Overwritten, not added: the horse keeps a running total.
    notes.coinsPicked = player->coinsPicked;
    const engine::SceneObject& horse = player->GetObject();
    // The horse's position is its centre, so its hooves are half its height below.
    const engine::Vec3 hooves = horse.GetTransform().Position() - engine::Vec3{0.f, content::kHorseSize.y / 2.f, 0.f};
    bool among = false;
    // A sighting does not say whose it is, so the player's is told from the other horses' by its
    // place, to within a thousandth of a unit.
    for (const RunnerSighting& r : seen.runners) among = among || glm::distance(r.hooves, hooves) < 1e-3f;
    if (!among) return;
    ++notes.dustFrames;
    const auto* animator = horse.GetComponent<engine::Animator>();
    // A horse without an animator counts as wrong too, since nothing shows it to be galloping.
    if (player->isJumping || !animator || !animator->IsPlaying(game::Animations::runAnim)) ++notes.dustInTheAir;
}

struct RaceCase {
    const char* name;
    int level;
    host::BotKind bot;
    int leastCoins, leastFalls;   // so that the counts compared are not nothing against nothing
};

class WatchedRace : public ::testing::TestWithParam<RaceCase> {
protected:
    WatchedRace() {
        // This state and the log switch belong to the whole process, so they are put back after
        // the test as well, or they would carry over into the next one.
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(false);
    }
    ~WatchedRace() override {
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(true);
    }
    headless::RaceOptions Options() const {
        headless::RaceOptions o;
        o.level = GetParam().level;
        // A fixed seed, so that the two runs of a case differ in nothing but the watching.
        o.seed = 11;
        o.bot = GetParam().bot;
        return o;
    }
};

} // namespace

TEST_P(WatchedRace, EndsAsAnUnwatchedOneWhileTheWatchSeesEachCoinFallAndGallop) {
    const headless::RaceResult plain = headless::RunRace(Options());
    // The fixture resets only before and after the whole test; without this the second race would
    // start from what the first one left behind.
    engine::ProcessState::ResetAll();

    // These live outside the callback because they carry state from frame to frame. The callback
    // holds them by reference, so they must also outlast the race.
    EffectWatch watch;
    EffectLayer effects;
    SceneView view;
    Seen notes;
    headless::RaceOptions watched = Options();
    watched.onFrame = [&](engine::Engine& engine) {
        // The observation comes first, as both the effects and the notes read this frame's
        // sightings from it.
        const EffectObservations& seen = watch.Observe(engine);
        effects.Update(engine.Time().DeltaTime(), seen);
        view.Gather(engine, 540.f / 960.f);   // the picture's own reading of the scene, shadows' rays included
        Note(engine, seen, notes);
    };
    const headless::RaceResult r = headless::RunRace(watched);

    // Two races that both broke off early could agree and prove nothing.
    ASSERT_TRUE(plain.finished);
    EXPECT_EQ(r.board, plain.board);
    // Compared exactly, with no tolerance: watching may not shift the race by even one frame or
    // one random draw.
    EXPECT_EQ(r.clock, plain.clock);
    EXPECT_EQ(r.deaths, plain.deaths);
    EXPECT_EQ(r.earnedCoins, plain.earnedCoins);
    // Must stop the test on a mismatch, as the loop indexes both lists by the length of one.
    ASSERT_EQ(r.events.size(), plain.events.size());
    for (size_t i = 0; i < r.events.size(); ++i) {
        EXPECT_EQ(r.events[i].simSeconds, plain.events[i].simSeconds) << r.events[i].what;
        EXPECT_EQ(r.events[i].horse + r.events[i].what, plain.events[i].horse + plain.events[i].what);
    }

    EXPECT_GE(notes.coinsPicked, GetParam().leastCoins);
    EXPECT_EQ(notes.coinsTaken, notes.coinsPicked);
    EXPECT_GE(r.deaths, GetParam().leastFalls);
    EXPECT_EQ(notes.falls, r.deaths);
    // More than sixty frames of dust, so that finding none of them in the air means something.
    EXPECT_GT(notes.dustFrames, 60);
    EXPECT_EQ(notes.dustInTheAir, 0);
}

// The first picks up coins among pieces that move at random pauses; the second holds on into
// its dangers and falls.
INSTANTIATE_TEST_SUITE_P(Levels, WatchedRace,
                         ::testing::Values(RaceCase{"CoinsAndMovingDangers", 9, host::BotKind::Smart, 3, 0},
                                           RaceCase{"Falls", 5, host::BotKind::Hold, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EffectWatch, SeesTheWinOnTheResultsAndNoWinAfterALoss) {
    const struct { int level; host::BotKind bot; bool win; } races[] = {
        {1, host::BotKind::Smart, true}, {5, host::BotKind::Hold, false}};
    for (const auto& race : races) {
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(false);
        bool won = false;
        size_t confetti = 0;
        {
            // The inner block ends the race, the watch and the effects before the process state is
            // reset below.
            BotRaceOptions options;
            options.choice = {race.level, "normal"};
            options.bot = race.bot;
            BotRace bot(options);
            ASSERT_TRUE(bot.Ready());
            EffectWatch watch;
            EffectLayer effects;
            // A win ends the loop at once. A loss never sets the flag, so that race runs its full
            // 45 game seconds, giving a false win time to appear.
            while (!won && bot.GameSeconds() < 45.0) {
                bot.Step();
                const EffectObservations& seen = watch.Observe(bot.GetEngine());
                effects.Update(bot.GetEngine().Time().DeltaTime(), seen);
                won = seen.winShowing;
                // Read after the update of the same frame, so the frame that first shows the win
                // already includes its burst.
                confetti = effects.Confetti().size();
            }
        }
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(true);
        EXPECT_EQ(won, race.win) << "level " << race.level;
        EXPECT_EQ(confetti > 0, race.win) << "level " << race.level;
    }
}

TEST(EffectWatch, SeesEachCheckpointReachedOnceFallsIncludedAndOnlyTheWinsPayFlying) {
    const struct { int level; host::BotKind bot; bool win; } races[] = {
        {1, host::BotKind::Smart, true}, {5, host::BotKind::Hold, false}};
    for (const auto& race : races) {
        SCOPED_TRACE("level " + std::to_string(race.level));
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(false);
        std::vector<engine::Vec3> checkpoints;
        size_t checkpointVolumes = 0;
        int paid = 0, picked = 0, falls = 0;
        {
            BotRaceOptions options;
            options.choice = {race.level, "normal"};
            options.bot = race.bot;
            BotRace bot(options);
            ASSERT_TRUE(bot.Ready());
            // Each checkpoint volume may be reported once at most, which makes their number the
            // upper limit for the sightings.
            checkpointVolumes = bot.GetEngine().FindGameObjectsWithTag(game::Tags::spawnPointTag).size();
            EffectWatch watch;
            bool down = false;
            // Runs on after the win on purpose: a payment or checkpoint reported a second time
            // would be caught only in the later frames.
            while (bot.GameSeconds() < 45.0) {
                bot.Step();
                const EffectObservations& seen = watch.Observe(bot.GetEngine());
                checkpoints.insert(checkpoints.end(), seen.checkpoints.begin(), seen.checkpoints.end());
                // Added up over all frames, so a payment seen twice would double the sum and fail
                // the exact check below.
                paid += seen.paid.coins;
                falls += seen.playerDown && !down ? 1 : 0;
                down = seen.playerDown;
                // Keeps the last count known if the player can no longer be found.
                if (const game::PlayerManager* player = PlayerOf(bot.GetEngine())) picked = player->coinsPicked;
            }
        }
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(true);
        EXPECT_GE(checkpoints.size(), 1u);
        EXPECT_LE(checkpoints.size(), checkpointVolumes) << "a checkpoint seen twice (a respawn comes back to one)";
        for (size_t i = 1; i < checkpoints.size(); ++i)
            EXPECT_GE(glm::distance(checkpoints[i], checkpoints[i - 1]), EffectWatch::kCheckpointApart);
        if (race.win) {
            EXPECT_GT(picked, 0) << "level 1's coins lie on the bot's way";
            // For level 1 this is exactly 20. As at least one coin was picked up, adding those to
            // the flying pay would give 21 or more.
            EXPECT_EQ(paid, 20 * race.level) << "the coins picked up have their own sparkle; only the win's pay flies";
        } else {
            // Without a fall the losing race would never test that coming back to a checkpoint is
            // not reported as reaching it.
            EXPECT_GE(falls, 1);
            EXPECT_EQ(paid, 0);
        }
    }
}
