// Players who come last: whoever crossed the line before them never keeps them from it (every
// shipped level with a late careful player is the course verifier's).
#include <gmock/gmock.h>

#include "app/headless/RaceRunner.h"
#include "engine/log/Log.h"

using namespace headless;
using namespace host;

namespace {

class LastToArrive : public ::testing::Test {
protected:
    LastToArrive() { engine::Log::SetStderrEnabled(false); }
    ~LastToArrive() override { engine::Log::SetStderrEnabled(true); }
};

} // namespace

// Level 10's bridge can carry a horse that runs on without waiting a little off its line, straight
// into the lane where an opponent stopped on the line.
TEST_F(LastToArrive, APlayerCarriedOffItsLineIsNotHeldShortOfTheLineByAFinishedOpponent) {
    for (uint64_t seed : {1u, 2u}) {
        RaceOptions o;
        o.level = 10;
        o.seed = seed;
        o.bot = BotKind::Hold;
        o.maxSeconds = 120.0;
        const RaceResult r = RunRace(o);
        EXPECT_TRUE(r.finished) << "seed " << seed << ": still short of the line at " << r.clock;
    }
}
