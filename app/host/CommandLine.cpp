/*
 * Reads a command's arguments into CommandOptions and makes its usage and help texts, both from
 * the command's own declaration and one table of options. ParseCommandLine walks the arguments,
 * finds each flag in the table, checks that the command takes it and lets Apply convert and store
 * the value. Faults leave through BadArguments, which prints the reason and the usage and gives
 * exit code 2. A new option needs its enumerator, a row in the table, a field to hold it and a
 * case in Apply.
 */
#include "app/host/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <cstdio>

#include "engine/compat/LibraryFallbacks.h"

namespace host {

namespace {

constexpr long long kMaxLevel = 1000000;      // far above any course set; the set's own count is checked later
// Bounds --max-seconds alone.
constexpr double kMaxGameSeconds = 1000000.0;
// Bounds --seconds, and also --after, --wait and --settle, which count game time but share its
// case in Apply.
constexpr double kMaxWallSeconds = 3600.0;
constexpr int kMinWindowSide = 64;            // pixels
// The help row and the error message for --size spell out these limits as text, so a change here
// needs both changed too.
constexpr int kMaxWindowSide = 8192;          // pixels
constexpr double kMaxScrollPixels = 100000.0; // window pixels; far beyond the longest document

// Also written out as text, 1 to 100, in the help row and the error message of --seeds.
constexpr int kMinSeeds = 1, kMaxSeeds = 100;    // seeds a verification races
constexpr size_t kUsageWidth = 100;           // characters a usage line wraps at
constexpr size_t kHelpColumn = 32;            // where an option's help starts in its line

// Every option once: how it is typed, what its value is called in a usage (nullptr: it takes
// none), and what it means wherever a command takes it.
struct Named {
    Option option;
    const char* flag;
    // Decides parsing as well as the usage: with a name here the parser takes the next argument as
    // the value, with nullptr it takes none.
    const char* value;
    const char* help;
};

// The defaults named in these texts repeat the starting values in CommandOptions, and nothing ties
// the two together but care. Each flag must be unique, since Find returns the first row that
// matches.
constexpr Named kOptions[] = {
    {Option::Level, "--level", "N", "the level, from 1 (default: the level the store holds)"},
    {Option::Set, "--set", "normal|winter|free", "the course set (default normal)"},
    {Option::Seed, "--seed", "S", "the seed of the race's random numbers (default 1): the same seed and bot give the same race"},
    {Option::Seeds, "--seeds", "N", "race seeds 1..N, N from 1 to 100 (default 3)"},
    {Option::Bot, "--bot", "smart|hold|idle|late",
     "the finger: smart plays carefully, hold keeps it down, idle only taps to start, late stands 20 s "
     "and then plays as smart (default smart)"},
    {Option::DataDir, "--data-dir", "DIR", "where the settings store lives (default: a temporary folder, removed at the end)"},
    {Option::MaxSeconds, "--max-seconds", "T", "seconds of game time before the race gives up (default 300)"},
    {Option::After, "--after", "SECONDS", "seconds of game time before the picture (default 3)"},
    {Option::Seconds, "--seconds", "T", "seconds of wall time to measure (default 10)"},
    {Option::Size, "--size", "WxH", "the window's size in pixels, from 64x64 to 8192x8192 (default 540x960)"},
    {Option::Out, "--out", "FILE.png", "the picture to write"},
    {Option::Json, "--json", nullptr, "one JSON object instead of lines"},
    {Option::Verbose, "--verbose", nullptr, "every log line on the terminal, the simulated SDK's included"},
    {Option::Scene, "--scene", "NAME",
     "show this scene instead of a race (ConsentScene, SplashScreen, MainMenu, MainScene, FreeModeScene)"},
    {Option::Press, "--press", "BUTTON[,BUTTON...]",
     "then click each button by its object name, in turn, and let the game settle a second after each"},
    {Option::Scroll, "--scroll", "PIXELS",
     "then turn the wheel over the window's middle by that many pixels (positive: further down) and let it settle"},
    {Option::Wait, "--wait", "SECONDS", "how long of game time each press waits for its button to show (default 0)"},
    {Option::Settle, "--settle", "SECONDS",
     "how long the game runs after the last press before the picture (default 1; less catches an effect midway)"},
    {Option::Hold, "--hold", "BUTTON", "then hold this button down, not letting go, for the picture"},
    {Option::Courses, "--courses", "DIR",
     "read the course files (normal.json, winter.json, free.json, quests.json) from this folder in place of the "
     "built-in ones"},
    {Option::Balance, "--balance", nullptr, "add a table of the smart and the hold bot's wins per level over the seeds"},
    {Option::Record, "--record", "FILE", "write the race's run (seed, frame times, the finger's moments) to FILE"},
    {Option::Replay, "--replay", "FILE", "race the run in FILE again, as gallop race --record wrote it"},
};

const Named& Of(Option option) {
    for (const Named& n : kOptions)
        if (n.option == option) return n;
    // An enumerator added without a row would show up here as --level, with no error.
    return kOptions[0];   // every option has its row above
}

// Compares the whole argument, so --seed and --seeds stay apart, and a form such as --seeds=5 is
// not found and ends as an unknown argument.
const Named* Find(const std::string& flag) {
    for (const Named& n : kOptions)
        if (flag == n.flag) return &n;
    return nullptr;
}

// The pointer goes into spec.options and is good only as long as the spec is; nullptr means the
// command does not take the option.
const OptionUse* UseOf(const CommandSpec& spec, Option option) {
    for (const OptionUse& use : spec.options)
        if (use.option == option) return &use;
    return nullptr;
}

// Words after the column they start at, broken into lines that end by kUsageWidth; a line
// goes on under its first word.
std::string Wrapped(const std::string& words, size_t column) {
    std::string text;
    // Here at is the column the current line has reached and start is where the next word begins.
    size_t at = column, start = 0;
    while (start < words.size()) {
        // For the last word find gives npos, which min brings back to the text's length.
        const size_t end = std::min(words.find(' ', start), words.size());
        const std::string word = words.substr(start, end - start);
        // From column 95 a word of 4 letters ends at 100 and stays, while one of 5 would end at
        // 101 and moves down. The first test keeps a word longer than the whole line from leaving
        // an empty line before it.
        if (at > column && at + 1 + word.size() > kUsageWidth) {
            text += "\n" + std::string(column, ' ');
            at = column;
        } else if (at > column) {
            text += ' ';
            ++at;
        }
        text += word;
        at += word.size();
        start = end + 1;
    }
    return text;
}

// "[--level N]", or "--out FILE.png" for one the command needs.
std::string Synopsis(const OptionUse& use) {
    const std::string text = OptionWithValue(use.option);
    return use.need == Need::Required ? text : "[" + text + "]";
}

// Checks one option's value and stores it; returns why it is wrong, or nothing.
std::optional<std::string> Apply(Option option, const std::string& flag, const std::string& v, CommandOptions& o) {
    // The quotes make an empty or blank value visible in the message, as in --level: ''.
    const std::string quoted = flag + ": '" + v + "'";
    switch (option) {
        case Option::Level: {
            const auto n = ParseInteger(v);
            // The upper bound comes first and the lower one next, so the cast to int below always
            // fits. 2000000 is called no level number, while 0 and -3 are told that levels start
            // at 1.
            if (!n || *n > kMaxLevel) return quoted + " is not a level number";
            if (*n < 1) return flag + " " + v + ": levels start at 1";
            o.level = static_cast<int>(*n);
            return std::nullopt;
        }
        case Option::Seed: {
            const auto n = ParseInteger(v);
            // ParseInteger reads a long long, so the greatest seed is 9223372036854775807; with
            // negatives refused here, the cast to unsigned keeps the number as typed.
            if (!n || *n < 0) return quoted + " is not a seed (a whole number, 0 or more)";
            o.seed = static_cast<uint64_t>(*n);
            return std::nullopt;
        }
        case Option::Seeds: {
            const auto n = ParseInteger(v);
            if (!n || *n < kMinSeeds || *n > kMaxSeeds) return flag + " takes a whole number from 1 to 100";
            o.seeds = static_cast<int>(*n);
            return std::nullopt;
        }
        case Option::Set:
            if (v != "normal" && v != "winter" && v != "free") return flag + " takes normal, winter or free";
            o.set = v;
            return std::nullopt;
        case Option::Bot:
            if (v != "smart" && v != "hold" && v != "idle" && v != "late") return flag + " takes smart, hold, idle or late";
            // Smart is what remains after the check above, so a new bot name must be added in both
            // lines, and in BotName.
            o.bot = v == "hold" ? BotKind::Hold : v == "idle" ? BotKind::Idle : v == "late" ? BotKind::Late : BotKind::Smart;
            return std::nullopt;
        case Option::DataDir:
            // An empty path in dataDir stands for the command's default folder, so an empty value
            // would otherwise pass unnoticed as if the option had not been given. The other names
            // and paths below are refused when empty for the same reason.
            if (v.empty()) return flag + " needs a folder";
            o.dataDir = v;
            return std::nullopt;
        case Option::MaxSeconds: {
            const auto n = ParseNumber(v);
            // Zero is refused here, unlike for --after and its neighbours, since a race needs some
            // time to run in.
            if (!n || *n <= 0.0 || *n > kMaxGameSeconds) return quoted + " is not a number of seconds above 0";
            o.maxSeconds = *n;
            return std::nullopt;
        }
        case Option::After:
        case Option::Seconds:
        case Option::Wait:
        case Option::Settle: {
            // One check serves four options. The chain of conditions below yields the field
            // itself, not a copy, so the single assignment at its end writes to the option's own
            // field.
            const auto n = ParseNumber(v);
            if (!n || *n < 0.0 || *n > kMaxWallSeconds) return quoted + " is not a number of seconds from 0 to 3600";
            (option == Option::After     ? o.after
             : option == Option::Seconds ? o.seconds
             : option == Option::Wait    ? o.wait
                                         : o.settle) = *n;
            return std::nullopt;
        }
        case Option::Size: {
            int w = 0, h = 0;
            // The fourth item, rest, is there to catch anything after the height: 540x960 fills
            // three items and passes, 540x960p fills four and is refused, 540x fills only two.
            char x = 0, rest = 0;
            if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') ||
                w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide)
                return flag + " takes WxH from 64x64 to 8192x8192, e.g. 540x960";
            o.width = w;
            o.height = h;
            return std::nullopt;
        }
        case Option::Out:
            if (v.empty()) return flag + " needs a file name";
            o.out = v;
            return std::nullopt;
        case Option::Courses:
            if (v.empty()) return flag + " needs a folder";
            o.courses = v;
            return std::nullopt;
        case Option::Balance: o.balance = true; return std::nullopt;
        case Option::Record:
        case Option::Replay:
            if (v.empty()) return flag + " needs a file name";
            (option == Option::Record ? o.record : o.replay) = v;
            return std::nullopt;
        case Option::Json: o.json = true; return std::nullopt;
        case Option::Verbose: o.verbose = true; return std::nullopt;
        case Option::Scene:
            if (v.empty()) return flag + " needs a scene name";
            o.scene = v;
            return std::nullopt;
        case Option::Hold:
            if (v.empty()) return flag + " needs a button's name";
            o.hold = v;
            return std::nullopt;
        case Option::Scroll: {
            const auto n = ParseNumber(v);
            // The sign is kept, as a positive number scrolls further down and a negative one back
            // up.
            if (!n || std::abs(*n) > kMaxScrollPixels) return quoted + " is not a number of pixels from -100000 to 100000";
            o.scroll = *n;
            return std::nullopt;
        }
        case Option::Press: {
            // NAME[,NAME...]: a button's object name, pressed in the order given.
            size_t start = 0;
            // The loop also runs when start equals the length, which is how a trailing comma is
            // caught. For A,B it takes A, then B, and stops at start 4; for A, it comes round with
            // start 2 and comma 2 and refuses the empty name. An empty value is refused in the
            // first round.
            while (start <= v.size()) {
                const size_t comma = std::min(v.find(',', start), v.size());
                if (comma == start) return quoted + " names an empty button";
                // A second --press adds its buttons after the first one's, whereas the other
                // options with a value keep the last one given.
                o.press.push_back(v.substr(start, comma - start));
                start = comma + 1;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

// Tells an option that was typed from one left out even when the value is the same: after --set
// normal this is true for Option::Set, though the field still holds its default.
bool CommandOptions::Given(Option option) const { return std::find(given.begin(), given.end(), option) != given.end(); }

const char* OptionFlag(Option option) { return Of(option).flag; }

std::string OptionWithValue(Option option) {
    const Named& n = Of(option);
    return n.value ? std::string(n.flag) + " " + n.value : std::string(n.flag);
}

std::string UsageText(const CommandSpec& spec, const std::string& lead) {
    const std::string start = lead + "gallop " + spec.name;
    // The plain words come before the options in the usage; the parser itself takes them in
    // between options as well.
    std::vector<std::string> parts(spec.words.begin(), spec.words.end());
    for (const OptionUse& use : spec.options) parts.push_back(Synopsis(use));
    // The whole result gathers in text, while line repeats only the current line, to measure it.
    std::string text = start, line = start;
    for (const std::string& part : parts) {
        // Each part moves down whole, so a flag is never split from its value. The second test
        // leaves a part that is too long by itself on the line it has, as a fresh line would be no
        // wider.
        if (line.size() + 1 + part.size() > kUsageWidth && line.size() > start.size()) {
            // The indent is as wide as the lead and the command's name together: for "usage:
            // gallop race" it is 18 spaces, and the next part adds its own space.
            line = std::string(start.size(), ' ');
            text += "\n" + line;
        }
        line += " " + part;
        text += " " + part;
    }
    return text + "\n";
}

std::string HelpText(const CommandSpec& spec) {
    std::string text = UsageText(spec) + spec.about;
    if (!spec.options.empty()) text += "options:\n";
    for (const OptionUse& use : spec.options) {
        std::string line = "  " + OptionWithValue(use.option);
        // "  --level N" has 11 characters and gets 21 spaces, so its help starts at 32. When fewer
        // than two spaces would be left, the help starts two spaces after the option instead, and
        // Wrapped is given that column so that the lines below still line up.
        line += line.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : "  ";
        // The command's own help text wins over the table's, for an option whose default or
        // meaning differs there.
        const std::string help = std::string(use.help ? use.help : Of(use.option).help) +
                                 (use.need == Need::Required ? " (required)" : "");
        text += line + Wrapped(help, line.size()) + "\n";
    }
    return text;
}

int BadArguments(const CommandSpec& spec, const std::string& why) {
    std::fprintf(stderr, "gallop %s: %s\n%s", spec.name.c_str(), why.c_str(), UsageText(spec).c_str());
    return 2;
}

int Refuse(const CommandSpec& spec, const std::string& why) {
    std::fprintf(stderr, "gallop %s: %s\n", spec.name.c_str(), why.c_str());
    return 2;
}

// An empty result means carry on; a number is the exit code to stop with. Options are stored as
// they are read, so after a stop the options may be half filled and should not be used.
std::optional<int> ParseCommandLine(const CommandSpec& spec, const std::vector<std::string>& args, CommandOptions& options) {
    // Help wins wherever it stands, so that a half-typed command line still shows the way.
    if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        std::printf("%s", HelpText(spec).c_str());
        return 0;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Named* named = Find(a);
        if (!named) {
            // Two dashes are refused even where a word is still due, so that a mistyped option is
            // reported and not stored as a word. One dash passes, which lets store set take -5 as
            // its VALUE.
            if (a.rfind("--", 0) == 0 || options.words.size() >= spec.words.size())
                return BadArguments(spec, "unknown argument '" + a + "'");
            options.words.push_back(a);
            continue;
        }
        // Told apart from an unknown argument, because the flag is right but belongs to other
        // commands.
        if (!UseOf(spec, named->option)) return BadArguments(spec, a + " is not an option of this command");
        std::string value;
        if (named->value) {
            if (i + 1 >= args.size()) return BadArguments(spec, a + " needs a value");
            // Taken as it stands, dashes included, so --scroll -200 works. Moving i on keeps the
            // value from being read as an argument of its own.
            value = args[++i];
        }
        if (auto why = Apply(named->option, a, value, options)) return BadArguments(spec, *why);
        // Noted only once the value was accepted; an option given twice is listed twice.
        options.given.push_back(named->option);
    }
    // Too many words were refused in the loop, so past this line the count is exact and a command
    // may index its words without checking.
    if (options.words.size() < spec.words.size()) return BadArguments(spec, "too few arguments");
    for (const OptionUse& use : spec.options)
        if (use.need == Need::Required && !options.Given(use.option))
            return BadArguments(spec, OptionWithValue(use.option) + " is required");
    return std::nullopt;
}

namespace {

// Plain decimal only, for whole numbers and fractions alike: from_chars takes no hex, no
// leading space and no locale. A leading '+' is allowed, as people write it.
std::string_view Digits(const std::string& text) {
    std::string_view digits = text;
    // "+5" becomes "5". In "+-5" the plus stays and makes the number fail; dropping it would let
    // the text pass as -5.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-' && digits[1] != '+') digits.remove_prefix(1);
    return digits;
}

} // namespace

std::optional<long long> ParseInteger(const std::string& text) {
    const std::string_view digits = Digits(text);
    long long v = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // Reading stops at the first character that does not fit, so the end must be the end of the
    // text: "12abc" and "1.5" both start with a number and are refused here.
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return v;
    return std::nullopt;   // out of range, no digits, or more than a number
}

std::optional<double> ParseNumber(const std::string& text) {
    const std::string_view digits = Digits(text);
    double v = 0.0;
    // The general format takes fractions and exponents alike, so 0.5 and 1e3 are both numbers;
    // "0x10" reads as 0, stops at the x and fails the end check.
    const auto [end, error] = engine::FromChars(digits.data(), digits.data() + digits.size(), v, std::chars_format::general);
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && std::isfinite(v)) return v;
    return std::nullopt;
}

// The reverse of the --bot case in Apply: each name returned here is one the option accepts.
const char* BotName(BotKind bot) {
    switch (bot) {
        case BotKind::Hold: return "hold";
        case BotKind::Idle: return "idle";
        case BotKind::Smart: return "smart";
        case BotKind::Late: return "late";
    }
    return "smart";
}

} // namespace host
