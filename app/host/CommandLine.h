// CommandLine: the one option parser of every gallop command. A command declares the options
// it takes, each with a line of help; an option reads and checks its value the same way in
// every command, and --help after any command prints the help made from that declaration.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/host/RaceBot.h"

namespace host {

enum class Option { Level, Set, Seed, Seeds, Bot, DataDir, MaxSeconds, After, Seconds, Size, Out, Json, Verbose, Scene, Press, Scroll, Wait, Courses, Balance, Record, Replay, Settle, Hold };

struct CommandOptions {
    std::optional<int> level;             // 1-based; empty: the level the store holds
    std::string set = "normal";           // normal, winter or free
    uint64_t seed = 1;
    int seeds = 3;                        // how many seeds a verification races, 1..N
    BotKind bot = BotKind::Smart;
    std::filesystem::path dataDir;        // empty: the command's own default folder
    double maxSeconds = 300.0;            // seconds of game time before a race gives up
    double after = 3.0;                   // seconds of game time before a screenshot
    double seconds = 10.0;                // seconds of wall time an fps run measures
    int width = 540;                      // window pixels
    int height = 960;                     // window pixels
    std::string out;                      // a file to write
    bool json = false;                    // one JSON object instead of lines
    bool verbose = false;                 // every log line on the terminal, the SDK's included
    std::string scene;                    // a scene to show by its name instead of a race
    std::vector<std::string> press;       // buttons to press by object name, in order
    double scroll = 0.0;                  // window pixels to scroll the view in the window's middle, after the presses
    double wait = 0.0;                    // seconds of game time a press waits for its button to show
    double settle = 1.0;                  // seconds the game runs after the last press before the picture
    std::string hold;                     // a button held down (not let go) in the picture; empty: none
    std::filesystem::path courses;        // a folder of course files in place of the built-in ones; empty: the built-in
    bool balance = false;                 // verify: also each bot's wins per level
    std::string record;                   // a file to write the race's run to
    std::string replay;                   // a run to race again
    std::vector<std::string> words;       // the plain words a command takes (store set: KEY KIND VALUE)
    std::vector<Option> given;            // the options the command line named, in its order

    // Whether the command line named the option, for a command whose default is no value at all
    // (a scene visit races with the bot only when one is named; verify takes every set).
    [[nodiscard]] bool Given(Option option) const;
};

enum class Need { Optional, Required };

// One option as a command declares it.
struct OptionUse {
    OptionUse(Option option, const char* help = nullptr, Need need = Need::Optional)
        : option(option), help(help), need(need) {}
    Option option;
    const char* help;   // what it does in this command; nullptr: the option's own line
    Need need;
};

// A command's declaration: everything its usage, its --help and its parsing come from.
struct CommandSpec {
    std::string name;                     // as typed: "race", "store set"
    std::string summary;                  // one line in gallop's own usage
    std::string about;                    // the lines under the usage in the command's --help, each ending in a newline
    std::vector<OptionUse> options;       // the options it takes, in the order its usage lists them
    std::vector<std::string> words = {};  // the plain words it takes, by what they are (KEY, int|float|text, VALUE)
};

// Reading: fills options from args. Returns an exit code when the command should stop here:
// 0 after --help (the help went to standard output), 2 for a bad argument (why in one line,
// then the usage, went to standard error). A missing option keeps its default.
[[nodiscard]] std::optional<int> ParseCommandLine(const CommandSpec& spec, const std::vector<std::string>& args,
                                                  CommandOptions& options);

// Refusals, each returning 2, the exit code for bad arguments. BadArguments reports a fault
// with the arguments the parser could not see (one line, then the usage); Refuse one that no
// other spelling of the command line mends, such as a data folder that cannot serve (one line).
int BadArguments(const CommandSpec& spec, const std::string& why);
int Refuse(const CommandSpec& spec, const std::string& why);

// Texts: the usage lines ("usage: gallop race [--level N] ...", lead first, lines wrapped under
// the command's name), and the whole help, which adds the command's own lines and a line for each
// option.
[[nodiscard]] std::string UsageText(const CommandSpec& spec, const std::string& lead = "usage: ");
[[nodiscard]] std::string HelpText(const CommandSpec& spec);
// As the option is typed and as a usage shows it: "--level", "--level N".
[[nodiscard]] const char* OptionFlag(Option option);
[[nodiscard]] std::string OptionWithValue(Option option);

// Numbers: a text that is not wholly a plain decimal number gives nothing — hex ("0x10") and
// surrounding spaces included — and so does a number that is not finite ("nan", "inf"): no
// option means anything by them, and a whole number and a fraction are read by the same rule.
[[nodiscard]] std::optional<long long> ParseInteger(const std::string& text);
[[nodiscard]] std::optional<double> ParseNumber(const std::string& text);

[[nodiscard]] const char* BotName(BotKind bot);

} // namespace host
