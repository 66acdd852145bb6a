// Every shipped level raced on fixed seeds gives the board, clock and deaths recorded in
// race_records.json, so a change made for speed or tidiness that moves any race shows up here.
// GALLOP_RECORD_RACES=1 writes the records afresh, for a change that is meant to move races.
// The races come out the same with far pieces and boxes kept awake: sleeping saves time only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/headless/RaceRunner.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "support/ShippedLevels.h"

using namespace headless;
using namespace host;
using testing_support::LevelCase;

namespace {

constexpr const char* kRecords = GALLOP_TESTS_DIR "/app/headless/race_records.json";

// The careful bot plays the course as a player would; the standing one leaves it to the opponents.
const struct {
    const char* name;
    BotKind bot;
} kBots[] = {{"smart", BotKind::Smart}, {"idle", BotKind::Idle}};
constexpr uint64_t kSeeds[] = {7, 3};
// Every recorded race is over well within this; a horse left standing alone ends here.
constexpr double kMaxSeconds = 90.0;

nlohmann::json Outcome(const RaceResult& r) {
    nlohmann::json deaths = nlohmann::json::object();
    for (const HorseResult& h : r.horses)
        if (h.raced) deaths[h.horse] = h.deaths;
    return {{"board", r.board}, {"clock", r.clock}, {"deaths", deaths}, {"frames", static_cast<long>(r.simSeconds * 60.0 + 0.5)}};
}

nlohmann::json RaceLevel(const LevelCase& c, bool sleepFar = true) {
    nlohmann::json races = nlohmann::json::object();
    for (const auto& b : kBots)
        for (uint64_t seed : kSeeds) {
            engine::ProcessState::ResetAll();
            RaceOptions o;
            o.set = c.set;
            o.level = c.level;
            o.seed = seed;
            o.bot = b.bot;
            o.maxSeconds = kMaxSeconds;
            o.sleepFar = sleepFar;
            races[std::string(b.name) + " seed " + std::to_string(seed)] = Outcome(RunRace(o));
        }
    engine::ProcessState::ResetAll();
    return races;
}

std::string Key(const LevelCase& c) { return c.set + "_" + std::to_string(c.level); }

nlohmann::json ReadRecords() {
    std::ifstream in(kRecords);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json::object();
}

class RaceRecords : public ::testing::TestWithParam<LevelCase> {
protected:
    RaceRecords() { engine::Log::SetStderrEnabled(false); }
    ~RaceRecords() override { engine::Log::SetStderrEnabled(true); }

    static void ExpectAsRecorded(const nlohmann::json& raced) {
        const nlohmann::json records = ReadRecords();
        ASSERT_TRUE(records.contains(Key(GetParam()))) << "no record for " << Key(GetParam()) << " in " << kRecords;
        const nlohmann::json& recorded = records[Key(GetParam())];
        for (const auto& [race, outcome] : raced.items()) EXPECT_EQ(outcome, recorded.value(race, nlohmann::json())) << race;
    }
};

} // namespace

TEST_P(RaceRecords, EveryRaceEndsAsRecorded) {
    const nlohmann::json raced = RaceLevel(GetParam());
    if (std::getenv("GALLOP_RECORD_RACES")) {
        nlohmann::json records = ReadRecords();
        if (records.is_discarded()) records = nlohmann::json::object();
        records[Key(GetParam())] = raced;
        std::ofstream(kRecords) << records.dump(1) << "\n";
        GTEST_SKIP() << "recorded";
    }
    ExpectAsRecorded(raced);
}

TEST_P(RaceRecords, EveryRaceEndsAsRecordedWithNothingAsleep) {
    if (std::getenv("GALLOP_RECORD_RACES")) GTEST_SKIP() << "recording";
    ExpectAsRecorded(RaceLevel(GetParam(), false));
}

INSTANTIATE_TEST_SUITE_P(Shipped, RaceRecords, ::testing::ValuesIn(testing_support::ShippedLevels()),
                         testing_support::LevelCaseName());
