// CommandLine: the one option parser of every gallop subcommand. A command names the options
// it takes; an option reads and checks its value the same way in every command, and --help
// after any command prints that command's usage.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/host/RaceBot.h"

namespace host {

enum class Option { Level, Set, Seed, Bot, DataDir, MaxSeconds, After, Seconds, Size, Out, Json, Verbose, Scene, Press, Scroll, Wait };

struct CommandOptions {
    std::optional<int> level;             // 1-based; empty: the level the store holds
    std::string set = "normal";           // normal, winter or free
    uint64_t seed = 1;
    BotKind bot = BotKind::Smart;
    bool botChosen = false;               // --bot was given (a scene visit then races with it)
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
    std::vector<std::string> words;       // the plain words a command takes (store set: KEY KIND VALUE)
};

struct CommandSpec {
    std::string name;                     // as typed: "race", "store set"
    std::string usage;                    // the whole usage text, ending in a newline
    std::vector<Option> options;          // the options it takes
    size_t words = 0;                     // how many plain words it takes
};

// Reading: fills options from args. Returns an exit code when the command should stop here:
// 0 after --help (the usage went to standard output), 2 for a bad argument (why and the usage
// went to standard error). A missing option keeps its default.
[[nodiscard]] std::optional<int> ParseCommandLine(const CommandSpec& spec, const std::vector<std::string>& args,
                                                  CommandOptions& options);

// Reports a fault with the arguments the parser could not see (one line, then the usage);
// returns 2, the exit code for bad arguments.
int BadArguments(const CommandSpec& spec, const std::string& why);

// Numbers: a text that is not wholly a plain decimal number gives nothing — hex ("0x10") and
// surrounding spaces included — and so does a number that is not finite ("nan", "inf"): no
// option means anything by them, and a whole number and a fraction are read by the same rule.
[[nodiscard]] std::optional<long long> ParseInteger(const std::string& text);
[[nodiscard]] std::optional<double> ParseNumber(const std::string& text);

[[nodiscard]] const char* BotName(BotKind bot);

} // namespace host
