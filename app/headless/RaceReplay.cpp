/*
 * Turns a run file into a fresh headless race and an exit code. The file is read and checked
 * first, and a refusal ends the command before a race starts. The race then takes frame times and
 * finger moves from the run instead of a bot, and its outcome is compared with the recorded one.
 */
#include "app/headless/RaceReplay.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/headless/RaceRunner.h"
#include "app/host/CommandRegistry.h"
#include "app/host/RaceRun.h"
#include "app/host/RaceSetup.h"
#include "app/host/TerminalLog.h"

namespace headless {

namespace {

int Replay(const host::CommandOptions& o) {
    const std::string& file = o.words.at(0);
    host::RunRead read = host::ReadRunFile(file);
    if (!read.run) return host::Refuse(kReplayCommand.spec, read.error);
    if (auto why = host::ReplayRefusal(*read.run)) return host::Refuse(kReplayCommand.spec, file + ": " + *why);

    host::TerminalLog terminal(o.verbose ? host::LogShown::Everything : host::LogShown::Problems);
    // Shared because the race options hold the run too, while its recorded outcome is still needed
    // below; read.run is moved from here on.
    auto run = std::make_shared<const host::RaceRun>(std::move(*read.run));
    auto print = [](const RaceEvent& e) {
        std::printf("[%s | %7.2fs] %-9s %s\n", e.clock.c_str(), e.simSeconds, e.horse.c_str(), e.what.c_str());
    };
    // The replay stops at the board or at the recorded frame count, so a race that drifts cannot
    // run on forever.
    const RaceResult r = RunRace(ReplayOptions(run), print);
    const host::RunOutcome& got = r.run.outcome;
    std::printf("board: %s\nclock: %s   deaths: %d   frames: %lld\n", host::BoardText(got.board).c_str(), got.clock.c_str(), got.deaths,
                static_cast<long long>(got.frames));
    // Written before the comparison, so a replay that differs is still kept; a failed write
    // returns without a verdict.
    if (!o.record.empty())
        if (auto why = host::WriteRunFile(o.record, r.run)) return host::Refuse(kReplayCommand.spec, "--record: " + *why);
    if (auto differs = host::OutcomeDifference(run->outcome, got)) {
        std::printf("the replay differs from its record: %s\n", differs->c_str());
        return 1;
    }
    std::printf("the replay matches its record\n");
    return 0;
}

} // namespace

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
