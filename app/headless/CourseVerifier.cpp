/*
 * Races the bots over each level of a course set and reports whether the levels can be finished
 * and how the opponents fare. Verify picks the sets, VerifySet loads one and hands its levels to
 * VerifyLevel, which runs several races per seed and gathers their events and results into a
 * LevelReport. Row, Json and PrintBalance only format those reports. Races run one after another
 * because each resets the process-wide state before it starts, and the order of the races within a
 * seed matters: the smart bot's result decides whether and how long the opponents race alone.
 */
#include "app/headless/CourseVerifier.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/headless/RaceRunner.h"
#include "app/host/CommandRegistry.h"
#include "content/course/CoursePlan.h"
#include "content/course/RouteFootprint.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "game/race/TaskManager.h"

namespace headless {

namespace {

constexpr const char* kSets[] = {"normal", "winter", "free"};
constexpr double kRaceSeconds = 300.0;   // game seconds the bot gets to finish

// Each race starts from fresh process-wide state, as a new start of the program would.
RaceResult Race(const std::string& set, int level, uint64_t seed, host::BotKind bot, double maxSeconds,
                std::function<void(engine::Engine&)> onFrame = {}) {
    // Must come before the race is set up: anything left from an earlier race could make a seed's
    // result depend on what ran before it.
    engine::ProcessState::ResetAll();
    RaceOptions o;
    o.set = set;
    o.level = level;
    o.seed = seed;
    o.bot = bot;
    o.maxSeconds = maxSeconds;
    o.onFrame = std::move(onFrame);
    return RunRace(o);
}

// Where each opponent stood in the last frame of a race: a finished one stays where it stopped.
struct Resting {
    engine::Vec3 ai1{0.f}, ai2{0.f};
    engine::Handle<game::TaskManager> controller;   // found in the first frame
    void Watch(engine::Engine& engine) {
        // The search runs only while the handle is unset; later frames go through the handle. When
        // either the controller or a horse is gone, the last position seen is kept.
        if (!controller)
            if (game::TaskManager* tm = engine.FindObjectOfType<game::TaskManager>()) controller = *tm;
        const game::TaskManager* tm = controller.Get();
        if (!tm) return;
        if (const engine::SceneObject* h = tm->AIPlayer1.Get()) ai1 = h->GetTransform().Position();
        if (const engine::SceneObject* h = tm->AIPlayer2.Get()) ai2 = h->GetTransform().Position();
    }
};

// How far across its own lane a horse stands at the finish line: the lanes run parallel from
// the last corner to the finish, each at its offset right of the centre line.
std::optional<float> OffItsLane(const content::LevelPlan& plan, const std::string& who, const engine::Vec3& at) {
    // A direction needs two waypoints, the last corner and the finish. With fewer, or with both on
    // the same ground point, there is no lane to measure against.
    if (plan.waypoints.size() < 2) return std::nullopt;
    const engine::Vec3 finish = plan.waypoints.back(), corner = plan.waypoints[plan.waypoints.size() - 2];
    engine::Vec3 ahead = finish - corner;
    ahead.y = 0.f;
    if (glm::length(ahead) <= 0.f) return std::nullopt;
    ahead = glm::normalize(ahead);
    // The right-hand side of the heading on the ground: riding towards +z gives +x.
    const engine::Vec3 right{ahead.z, 0.f, -ahead.x};
    for (const content::Lane& lane : plan.lanes)
        if (lane.who == who) return std::abs(glm::dot(at - finish, right) - lane.offset);
    return std::nullopt;
}

std::optional<double> EventTime(const RaceResult& r, const std::string& horse, const std::string& prefix) {
    for (const RaceEvent& e : r.events)
        if (e.horse == horse && e.what.rfind(prefix, 0) == 0) return e.simSeconds;
    return std::nullopt;
}

// A loop's laps are counted by the player's corners: when it took each one.
std::vector<double> PlayerCorners(const RaceResult& r) {
    std::vector<double> at;
    for (const RaceEvent& e : r.events)
        if (e.horse == "Player" && e.what.rfind("corner", 0) == 0) at.push_back(e.simSeconds);
    return at;
}

int Laps(const RaceResult& r, size_t lapCorners) {
    // Only whole laps count: 9 corners on a loop of 4 make 2 laps. A course that is not a loop
    // passes 0 corners and gets 0, which also avoids the division.
    return lapCorners ? static_cast<int>(PlayerCorners(r).size() / lapCorners) : 0;
}

// When the last corner of `laps` laps was taken, if it was.
std::optional<double> LapsRunAt(const RaceResult& r, size_t lapCorners, int laps) {
    const std::vector<double> at = PlayerCorners(r);
    const size_t last = lapCorners * static_cast<size_t>(laps);
    // Nothing when the player fell short of the laps. With 4 corners and 3 laps there must be 12
    // corner events, and the twelfth, at index 11, gives the time.
    if (last == 0 || at.size() < last) return std::nullopt;
    return at[last - 1];
}

void NoteStalls(LevelReport& report, const RaceResult& r, uint64_t seed, bool withPlayer) {
    for (const HorseResult& h : r.horses) {
        // withPlayer is false for the race in which the player stands still on purpose, as that
        // would be noted as a stall each time.
        if (!h.raced || (!withPlayer && h.horse == "Player") || h.longestStall < kStuckSeconds) continue;
        char line[96];
        std::snprintf(line, sizeof line, "%s, seed %llu: %.0f s", h.horse.c_str(), static_cast<unsigned long long>(seed),
                      h.longestStall);
        report.stuck.emplace_back(line);
    }
}

// Of sorted values.
double Median(const std::vector<double>& sorted) {
    // The list must not be empty; VerifyLevel checks that first. An even count takes the mean of
    // the middle two: 10, 20, 30, 40 gives 25.
    const size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

} // namespace

// Runs a smart and a late race for each seed, a hold race when balance is asked for on a course
// that is no loop, and an idle race when there are opponents. Counts add up over the seeds, while
// clock times are collected and summed up after the loop.
LevelReport VerifyLevel(const std::string& set, const content::LevelPlan& plan, int seeds, bool balance) {
    LevelReport report;
    report.set = set;
    report.level = plan.number;
    report.name = plan.name;
    report.seeds = seeds;
    report.length = plan.routeLength;
    // Dangers and props depend on the plan alone, so they are worked out once and not per seed.
    report.dangers = content::CountDangers(plan);
    report.propsOnRoute = content::PropsOnRoute(plan, content::PlanScenery(plan, set == "winter"));
    // Json and PrintBalance read a count of zero or more as measured, so it is set only when
    // balance was asked for.
    if (balance) report.holdWins = 0;
    const int level = plan.number;
    // On a loop the waypoints are the corners of one lap, which turns the player's corner events
    // into laps.
    const size_t lapCorners = plan.loop ? plan.waypoints.size() : 0;
    std::vector<double> clocks, opponentClocks;
    for (int s = 1; s <= seeds; ++s) {
        const auto seed = static_cast<uint64_t>(s);
        // The bot races; its finish stops the opponents where they stand, as the game does. On a
        // loop it runs until its lives or the time are gone, and its laps count.
        const RaceResult bot = Race(set, level, seed, host::BotKind::Smart, kRaceSeconds);
        const std::optional<double> start = EventTime(bot, "Race", "start");
        // A loop has no finish event to wait for, so the time of the corner that completes
        // kFreeLaps laps stands in for it.
        const std::optional<double> finish =
            plan.loop ? LapsRunAt(bot, lapCorners, kFreeLaps) : EventTime(bot, "Player", "finish");
        // The clock runs from the start event and not from the beginning of the simulation. A bot
        // that finishes without both events on record does not count.
        if ((plan.loop || bot.finished) && start && finish) {
            ++report.finishes;
            clocks.push_back(*finish - *start);
        }
        // Whoever crossed the line stands there; a careful player who comes after them finishes too.
        const RaceResult late = Race(set, level, seed, host::BotKind::Late, kRaceSeconds);
        // Adds 1 or 0. On a loop one full lap is enough for the late bot, where the smart bot
        // needs kFreeLaps.
        report.lateFinishes += plan.loop ? Laps(late, lapCorners) >= 1 : late.finished;
        report.deaths += bot.deaths;
        report.deathsMax = std::max(report.deathsMax, bot.deaths);
        // Only a race the bot finished can count as won by an opponent; one it failed to finish
        // shows up in the finishes instead.
        if (bot.finished && set != "free" && bot.place != 1) ++report.opponentWins;
        if (!plan.loop) report.smartWins += bot.won;
        if (balance && !plan.loop) report.holdWins += Race(set, level, seed, host::BotKind::Hold, kRaceSeconds).won;
        NoteStalls(report, bot, seed, true);

        // The same race with the player standing: the opponents run on to the line, given the
        // bot's race and the grace after it.
        int racing = 0;
        for (const HorseResult& h : bot.horses) racing += h.raced && h.horse != "Player";
        // Overwritten for each seed, so the last one stands. Row multiplies it by the number of
        // seeds, which relies on the same field of opponents for each seed.
        report.opponents = racing;
        // Without opponents the idle race would show nothing. This skips the rest of the loop
        // body, so work needed for each seed has to come before it.
        if (racing == 0) continue;
        // Captured by reference in the callback, so it has to live until Race returns; its
        // positions are then those of the last frame in which the horses were seen.
        Resting resting;
        const RaceResult alone = Race(set, level, seed, host::BotKind::Idle, bot.simSeconds + kOpponentGraceSeconds,
                                      [&resting](engine::Engine& e) { resting.Watch(e); });
        for (const HorseResult& h : alone.horses) {
            // Only opponents that crossed the line go on to the clock and the lane check; the
            // others lower the count of finishes.
            if (!h.raced || h.horse == "Player" || !h.finished) continue;
            ++report.opponentFinishes;
            const std::optional<double> started = EventTime(alone, "Race", "start");
            const std::optional<double> finished = EventTime(alone, h.horse, "finish");
            if (started && finished) opponentClocks.push_back(*finished - *started);
            // A finisher that stands off its own lane stands in another's way.
            const bool first = h.horse == "AIPlayer1";
            const std::optional<float> off = OffItsLane(plan, first ? "ai1" : "ai2", first ? resting.ai1 : resting.ai2);
            if (off && *off > kLaneSlack) {
                char line[96];
                std::snprintf(line, sizeof line, "%s, seed %llu: %.2f off its lane", h.horse.c_str(),
                              static_cast<unsigned long long>(seed), *off);
                report.offLane.emplace_back(line);
            }
        }
        NoteStalls(report, alone, seed, false);
    }
    if (!clocks.empty()) {
        // Sorting puts the extremes at the ends and is what Median requires. With no finish the
        // block is skipped and the clock fields keep their initial values.
        std::sort(clocks.begin(), clocks.end());
        report.clockMin = clocks.front();
        report.clockMax = clocks.back();
        report.clockMedian = Median(clocks);
    }
    if (!opponentClocks.empty()) {
        std::sort(opponentClocks.begin(), opponentClocks.end());
        report.opponentClock = Median(opponentClocks);
    }
    return report;
}

bool SetReport::Passed() const {
    // A set that could not be loaded has no levels, and all_of over an empty list is true, so the
    // error has to be tested first.
    if (!error.empty()) return false;
    return std::all_of(levels.begin(), levels.end(), [](const LevelReport& l) { return l.Passed(); });
}

// Returns a report with error filled in and no levels when the set is unknown or does not load.
// Otherwise the levels run in file order.
SetReport VerifySet(const std::string& set, int seeds, const std::function<void(const LevelReport&)>& onLevel,
                    bool balance) {
    SetReport report;
    report.set = set;
    const auto file = content::CourseSetFile(set);
    if (!file) {
        report.error = "no course set named '" + set + "'";
        return report;
    }
    const content::CourseLoad load = content::LoadCourseFile(content::CourseFolder() + "/" + file->first, file->second);
    if (!load.set) {
        report.error = load.error;
        return report;
    }
    for (const content::LevelPlan& level : load.set->levels) {
        report.levels.push_back(VerifyLevel(set, level, seeds, balance));
        // The callback runs right after each level, so progress shows during a long run. Its
        // reference points into the vector and holds only for the call, since the next push_back
        // may move the elements.
        if (onLevel) onLevel(report.levels.back());
    }
    return report;
}

namespace {

// The column titles are spaced by hand to fit the widths in Row's format; a change to one needs
// the same change in the other.
constexpr const char* kHeader =
    "set    lvl  name                      done     clock min/median/max  opp.clock  pace  deaths   opp.fin  opp.won   late"
    "  bale door move gap";

std::string OutOf(int count, int seeds) { return std::to_string(count) + "/" + std::to_string(seeds); }

// "-" where nothing was measured.
std::string Figure(double value, const char* format) {
    // Zero stands for no measurement, as when no opponent reached the line, so it is shown as a
    // dash and not as a time of 0.0.
    if (value <= 0.0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Row(const LevelReport& l) {
    char line[320];
    // Opponent finishes are set against all starts: 2 opponents over 5 seeds that finish 9 times
    // give "9/10".
    const std::string opponents = l.opponents == 0 ? "-" : OutOf(l.opponentFinishes, l.opponents * l.seeds);
    std::snprintf(line, sizeof line,
                  "%-6s %3d  %-24.24s %5s  %6.1f %6.1f %6.1f  %9s %5s  %4d %3d  %7s  %5d  %5s  %4d %4d %4d %3d  %s",
                  l.set.c_str(), l.level, l.name.c_str(), OutOf(l.finishes, l.seeds).c_str(), l.clockMin, l.clockMedian,
                  l.clockMax, Figure(l.opponentClock, "%.1f").c_str(), Figure(l.OpponentPace(), "%.2f").c_str(), l.deaths,
                  l.deathsMax, opponents.c_str(), l.opponentWins, OutOf(l.lateFinishes, l.seeds).c_str(), l.dangers.bales,
                  l.dangers.doors, l.dangers.moving, l.dangers.gaps,
                  l.Passed() ? (l.stuck.empty() ? "ok" : "ok, stuck") : "FAILS");
    // The details are appended to a string after the fixed line, so their number is not bound by
    // the size of the buffer.
    std::string row = line;
    for (const std::string& s : l.stuck) row += "\n             stuck: " + s;
    for (const std::string& s : l.offLane) row += "\n             finished off its lane: " + s;
    for (const std::string& s : l.propsOnRoute) row += "\n             prop on the route: " + s;
    return row;
}

nlohmann::ordered_json Json(const LevelReport& l) {
    nlohmann::ordered_json level = {{"set", l.set},
            {"level", l.level},
            {"name", l.name},
            {"seeds", l.seeds},
            {"finished", l.finishes},
            {"late_finished", l.lateFinishes},
            {"clock", {{"min", l.clockMin}, {"median", l.clockMedian}, {"max", l.clockMax}}},
            {"deaths", l.deaths},
            {"deaths_max", l.deathsMax},
            {"opponents", l.opponents},
            {"opponents_finished", l.opponentFinishes},
            {"opponent_wins", l.opponentWins},
            {"length", l.length},
            {"dangers",
             {{"bales", l.dangers.bales}, {"doors", l.dangers.doors}, {"moving", l.dangers.moving}, {"gaps", l.dangers.gaps},
              {"total", l.dangers.Total()}}},
            {"opponent_clock", l.opponentClock},
            {"opponent_pace", l.OpponentPace()},
            {"stuck", l.stuck},
            {"off_lane", l.offLane},
            {"props_on_route", l.propsOnRoute},
            {"passed", l.Passed()}};
    // The key is left out altogether when balance was not asked for, so a reader of the JSON must
    // treat it as optional.
    if (l.holdWins >= 0) level["wins"] = {{"smart", l.smartWins}, {"hold", l.holdWins}};
    return level;
}

// Both bots' wins per level, the levels with opponents only: a race nobody else runs is won by finishing.
void PrintBalance(const std::vector<LevelReport>& levels, int seeds) {
    // With no level that qualifies, a sentence replaces the table, so its heading never stands
    // over nothing. The loop below repeats the same test for each level.
    if (std::none_of(levels.begin(), levels.end(), [](const LevelReport& l) { return l.holdWins >= 0 && l.opponents > 0; })) {
        std::printf("\nno level here has opponents, so no wins to count\n");
        return;
    }
    std::printf("\nwins over seeds 1..%d, the smart bot's and the hold bot's (first place is a win)\n", seeds);
    std::printf("set    lvl  name                      smart   hold\n");
    for (const LevelReport& l : levels)
        if (l.holdWins >= 0 && l.opponents > 0)
            std::printf("%-6s %3d  %-24.24s %6s %6s\n", l.set.c_str(), l.level, l.name.c_str(),
                        OutOf(l.smartWins, l.seeds).c_str(), OutOf(l.holdWins, l.seeds).c_str());
}

int Verify(const host::CommandOptions& o) {
    const std::vector<std::string> sets = o.Given(host::Option::Set) ? std::vector<std::string>{o.set}
                                                                     : std::vector<std::string>(std::begin(kSets), std::end(kSets));
    const int seeds = o.seeds;
    const bool json = o.json;
    // Engine log lines would break into the progress line, which is rewritten in place on stderr.
    engine::Log::SetStderrEnabled(false);
    // Progress goes to stderr and only when that is a terminal, so a redirected stderr gets no
    // control characters and stdout holds just the results.
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    if (!json) std::printf("%s\n", kHeader);
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    bool passed = true, loaded = true;
    std::vector<LevelReport> raced;
    for (const std::string& set : sets) {
        const SetReport report = VerifySet(set, seeds, [&](const LevelReport& l) {
            if (terminal) std::fprintf(stderr, "\rverified %s level %d%s", set.c_str(), l.level, l.Passed() ? "   " : " FAILS\n");
            if (!json) {
                // Returns to the start of the line and erases it, so the finished row does not
                // land on top of the progress text when both streams share a terminal.
                if (terminal) std::fprintf(stderr, "\r\033[K");
                std::printf("%s\n", Row(l).c_str());
                std::fflush(stdout);
            }
        }, o.balance);
        if (!report.error.empty()) {
            std::fprintf(stderr, "gallop verify: %s\n", report.error.c_str());
            // A set that does not load is remembered and the others still run; the exit code tells
            // of it at the end.
            loaded = false;
            continue;
        }
        passed = passed && report.Passed();
        for (const LevelReport& l : report.levels) out.push_back(Json(l));
        raced.insert(raced.end(), report.levels.begin(), report.levels.end());
    }
    if (json) {
        nlohmann::ordered_json doc = {{"seeds", seeds}, {"passed", passed && loaded}, {"levels", out}};
        // With its default handler dump throws on invalid UTF-8; replace puts in a substitute
        // character, so one bad name cannot lose the whole report. An indent of -1 keeps the
        // document on a single line.
        std::printf("%s\n", doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    } else {
        std::printf("%s\n", passed && loaded ? "every level passed" : "some levels FAIL");
        if (o.balance) PrintBalance(raced, seeds);
    }
    // Tested before the race results, so a set that did not load gives 2 even when another set
    // also has a failing level.
    if (!loaded) return 2;
    return passed ? 0 : 1;
}

} // namespace

const host::Command kVerifyCommand{
    {"verify",
     "race every level of a set with the bots; exit 1 if one fails",
     "  races every level of a set (of every set without --set) with the smart bot for seeds 1..N,\n"
     "  again with the player standing, so that the opponents run on to the line, and again with the\n"
     "  late bot; one line per level, with the opponents' clock and pace (the course's length over\n"
     "  their clock) and the level's dangers: hay bales, bar doors, moving pieces, gaps. --balance adds\n"
     "  each bot's wins per level. A prop of the scenery standing on the route fails its level.\n"
     "  Exit 0: every level passes; 1: one does not; 2: bad arguments or a set that does not load.\n",
     {{host::Option::Set, "only this course set (default: every set)"}, host::Option::Seeds, host::Option::Balance,
      host::Option::Courses, host::Option::Json}},
    Verify};

int VerifyCommand(const std::vector<std::string>& args) { return host::RunCommand(kVerifyCommand, args); }

} // namespace headless
