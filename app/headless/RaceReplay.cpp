#include "app/headless/RaceReplay.h"

#include <cstdio>

#include "app/headless/RaceRunner.h"
#include "app/host/CommandRegistry.h"
#include "app/host/RaceSetup.h"
#include "app/host/TerminalLog.h"
#include "content/scenes/RaceScene.h"

namespace headless {

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text;
}

// The first way the replay's outcome parts from the recorded one, or nothing.
std::optional<std::string> Difference(const host::RunOutcome& recorded, const host::RunOutcome& replayed) {
    if (replayed.board != recorded.board) return "board " + Joined(replayed.board) + " against " + Joined(recorded.board);
    if (replayed.clock != recorded.clock) return "clock " + replayed.clock + " against " + recorded.clock;
    if (replayed.deaths != recorded.deaths)
        return std::to_string(replayed.deaths) + " deaths against " + std::to_string(recorded.deaths);
    if (replayed.frames != recorded.frames)
        return std::to_string(replayed.frames) + " frames against " + std::to_string(recorded.frames);
    return std::nullopt;
}

int Replay(const host::CommandOptions& o) {
    const std::string& file = o.words.at(0);
    host::RunRead read = host::ReadRunFile(file);
    if (!read.run) return host::Refuse(kReplayCommand.spec, read.error);
    if (auto why = ReplayRefusal(*read.run)) return host::Refuse(kReplayCommand.spec, file + ": " + *why);

    host::TerminalLog terminal(o.verbose ? host::LogShown::Everything : host::LogShown::Problems);
    auto run = std::make_shared<const host::RaceRun>(std::move(*read.run));
    auto print = [](const RaceEvent& e) {
        std::printf("[%s | %7.2fs] %-9s %s\n", e.clock.c_str(), e.simSeconds, e.horse.c_str(), e.what.c_str());
    };
    const RaceResult r = RunRace(ReplayOptions(run), print);
    const host::RunOutcome& got = r.run.outcome;
    std::printf("board: %s\nclock: %s   deaths: %d   frames: %lld\n", Joined(got.board).c_str(), got.clock.c_str(), got.deaths,
                static_cast<long long>(got.frames));
    if (!o.record.empty())
        if (auto why = host::WriteRunFile(o.record, r.run)) return host::Refuse(kReplayCommand.spec, "--record: " + *why);
    if (auto differs = Difference(run->outcome, got)) {
        std::printf("the replay differs from its record: %s\n", differs->c_str());
        return 1;
    }
    std::printf("the replay matches its record\n");
    return 0;
}

} // namespace

std::optional<std::string> ReplayRefusal(const host::RaceRun& run) {
    const content::CourseKind kind = host::CourseKindOf(run.set);
    const int count = content::CourseLevelCount(kind);
    if (count == 0) return "the " + run.set + " course set does not load";
    if (run.level > count) return "the " + run.set + " course set has no level " + std::to_string(run.level);
    if (content::CourseKey(kind, run.level) != run.course)
        return "recorded on another course: " + run.set + " level " + std::to_string(run.level) + " has changed since";
    return std::nullopt;
}

const host::Command kReplayCommand{
    {"replay",
     "race a recorded run again headless and check it against its record",
     "  races the run in FILE (written by gallop race --record) again headless, with its seed, frame\n"
     "  times and finger, and checks the board, clock, deaths and frame count against its record.\n"
     "  Exit 0: they match; 1: they differ; 2: the file is not a run, or its course has changed since.\n",
     {{host::Option::Record, "write the replayed race's own run to FILE, as gallop race --record does"}, host::Option::Verbose},
     {"FILE"}},
    Replay};

} // namespace headless
