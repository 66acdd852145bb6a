// CourseVerifier: proves a course set playable — every level raced headless by the smart bot for
// a number of seeds, raced again with the player standing so the opponents show they can finish
// it too, and once more by a careful player who starts late, so that it arrives after whoever
// finished; each level gets one report of finishes, clocks, deaths, wins and stalls. The free
// course has no finish: it is run lap after lap, and passes on laps run within its three lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/course/CourseMeasure.h"

namespace host {
struct Command;
}

namespace headless {

inline constexpr double kOpponentGraceSeconds = 120.0;   // game seconds opponents get after the player's finish
inline constexpr double kStuckSeconds = 20.0;            // game seconds without getting further
// Units a finished opponent may stand off its own lane: lanes lie 1.2 apart and a horse is 0.6
// wide, so two horses this close to their lines never touch.
inline constexpr float kLaneSlack = 0.3f;
inline constexpr int kFreeLaps = 2;                      // laps the smart bot runs on the free course within its lives

struct LevelReport {
    std::string set;
    int level = 0;
    std::string name;
    int seeds = 0;
    int finishes = 0;                     // races the player finished (free run: kFreeLaps laps within its lives)
    int lateFinishes = 0;                 // races finished by the late careful player (free run: one lap)
    double clockMin = 0.0, clockMedian = 0.0, clockMax = 0.0;   // game seconds from the start to the finish (free: the laps)
    int deaths = 0;                       // the player's, over every seed
    int deathsMax = 0;                    // the most in one race
    int opponents = 0;                    // opponents racing on this level
    int opponentFinishes = 0;             // of opponents × seeds, those that finished
    int opponentWins = 0;                 // races an opponent won against the bot
    float length = 0.f;                   // units along the route's centre line (free: one lap)
    content::DangerCounts dangers;
    double opponentClock = 0.0;           // game seconds, the median opponent's from the start to its finish; 0: none finished
    int smartWins = 0;                    // races the smart bot won
    int holdWins = -1;                    // races the hold bot won; -1: not raced (only a balance check races it)
    std::vector<std::string> stuck;       // "AIPlayer1, seed 3: 24 s"
    std::vector<std::string> offLane;     // finishers resting off their own lane: "AIPlayer2, seed 1: 0.80 off its lane"
    std::vector<std::string> propsOnRoute;   // props standing where a horse may run: "tree (prop 2 of its scenery) at 3.0, 14.5 ..."

    // Units a second over the whole course: what the fixed running speed comes to with the corners,
    // the jumps and the waits; 0 when no opponent finished.
    [[nodiscard]] double OpponentPace() const { return opponentClock > 0.0 ? length / opponentClock : 0.0; }
    [[nodiscard]] bool PlayerFinishes() const { return finishes == seeds; }
    [[nodiscard]] bool OpponentsFinish() const { return opponentFinishes == opponents * seeds; }
    [[nodiscard]] bool LateFinishes() const { return lateFinishes == seeds; }
    [[nodiscard]] bool Passed() const {
        return PlayerFinishes() && OpponentsFinish() && LateFinishes() && offLane.empty() && propsOnRoute.empty();
    }
};

// Races one level of a set (normal, winter or free) for seeds 1..seeds, and looks for props that
// stand on its route; balance races the hold bot as well, for its wins.
LevelReport VerifyLevel(const std::string& set, const content::LevelPlan& level, int seeds, bool balance = false);

// Every level of a set in order; onLevel hears each report as it is done. Empty with error
// filled when the set's file does not load.
struct SetReport {
    std::string set;
    std::string error;
    std::vector<LevelReport> levels;
    [[nodiscard]] bool Passed() const;
};
SetReport VerifySet(const std::string& set, int seeds, const std::function<void(const LevelReport&)>& onLevel = {},
                    bool balance = false);

// The command "verify": without --set every set. Exit code 0 when every level passes, 1 when one
// cannot be finished by the smart bot or by an opponent, 2 for bad arguments or a set that does
// not load.
extern const host::Command kVerifyCommand;
int VerifyCommand(const std::vector<std::string>& args);

} // namespace headless
