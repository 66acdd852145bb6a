#include "app/host/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <cstdio>

namespace host {

namespace {

constexpr long long kMaxLevel = 1000000;      // far above any course set; the set's own count is checked later
constexpr double kMaxGameSeconds = 1000000.0;
constexpr double kMaxWallSeconds = 3600.0;
constexpr int kMinWindowSide = 64;            // pixels
constexpr int kMaxWindowSide = 8192;          // pixels
constexpr double kMaxScrollPixels = 100000.0; // window pixels; far beyond the longest document

struct Named {
    Option option;
    const char* flag;
    bool takesValue;
};

constexpr Named kOptions[] = {
    {Option::Level, "--level", true},       {Option::Set, "--set", true},
    {Option::Seed, "--seed", true},         {Option::Bot, "--bot", true},
    {Option::DataDir, "--data-dir", true},  {Option::MaxSeconds, "--max-seconds", true},
    {Option::After, "--after", true},       {Option::Seconds, "--seconds", true},
    {Option::Size, "--size", true},         {Option::Out, "--out", true},
    {Option::Json, "--json", false},        {Option::Verbose, "--verbose", false},
    {Option::Scene, "--scene", true},       {Option::Press, "--press", true},
    {Option::Scroll, "--scroll", true},     {Option::Wait, "--wait", true},
};

const Named* Find(const std::string& flag) {
    for (const Named& n : kOptions)
        if (flag == n.flag) return &n;
    return nullptr;
}

// Checks one option's value and stores it; returns why it is wrong, or nothing.
std::optional<std::string> Apply(Option option, const std::string& flag, const std::string& v, CommandOptions& o) {
    const std::string quoted = flag + ": '" + v + "'";
    switch (option) {
        case Option::Level: {
            const auto n = ParseInteger(v);
            if (!n || *n > kMaxLevel) return quoted + " is not a level number";
            if (*n < 1) return flag + " " + v + ": levels start at 1";
            o.level = static_cast<int>(*n);
            return std::nullopt;
        }
        case Option::Seed: {
            const auto n = ParseInteger(v);
            if (!n || *n < 0) return quoted + " is not a seed (a whole number, 0 or more)";
            o.seed = static_cast<uint64_t>(*n);
            return std::nullopt;
        }
        case Option::Set:
            if (v != "normal" && v != "winter" && v != "free") return flag + " takes normal, winter or free";
            o.set = v;
            return std::nullopt;
        case Option::Bot:
            if (v != "smart" && v != "hold" && v != "idle" && v != "late") return flag + " takes smart, hold, idle or late";
            o.bot = v == "hold" ? BotKind::Hold : v == "idle" ? BotKind::Idle : v == "late" ? BotKind::Late : BotKind::Smart;
            o.botChosen = true;
            return std::nullopt;
        case Option::DataDir:
            if (v.empty()) return flag + " needs a folder";
            o.dataDir = v;
            return std::nullopt;
        case Option::MaxSeconds: {
            const auto n = ParseNumber(v);
            if (!n || *n <= 0.0 || *n > kMaxGameSeconds) return quoted + " is not a number of seconds above 0";
            o.maxSeconds = *n;
            return std::nullopt;
        }
        case Option::After:
        case Option::Seconds:
        case Option::Wait: {
            const auto n = ParseNumber(v);
            if (!n || *n < 0.0 || *n > kMaxWallSeconds) return quoted + " is not a number of seconds from 0 to 3600";
            (option == Option::After ? o.after : option == Option::Seconds ? o.seconds : o.wait) = *n;
            return std::nullopt;
        }
        case Option::Size: {
            int w = 0, h = 0;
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
        case Option::Json: o.json = true; return std::nullopt;
        case Option::Verbose: o.verbose = true; return std::nullopt;
        case Option::Scene:
            if (v.empty()) return flag + " needs a scene name";
            o.scene = v;
            return std::nullopt;
        case Option::Scroll: {
            const auto n = ParseNumber(v);
            if (!n || std::abs(*n) > kMaxScrollPixels) return quoted + " is not a number of pixels from -100000 to 100000";
            o.scroll = *n;
            return std::nullopt;
        }
        case Option::Press: {
            // NAME[,NAME...]: a button's object name, pressed in the order given.
            size_t start = 0;
            while (start <= v.size()) {
                const size_t comma = std::min(v.find(',', start), v.size());
                if (comma == start) return quoted + " names an empty button";
                o.press.push_back(v.substr(start, comma - start));
                start = comma + 1;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

int BadArguments(const CommandSpec& spec, const std::string& why) {
    std::fprintf(stderr, "gallop %s: %s\n%s", spec.name.c_str(), why.c_str(), spec.usage.c_str());
    return 2;
}

std::optional<int> ParseCommandLine(const CommandSpec& spec, const std::vector<std::string>& args, CommandOptions& options) {
    // Help wins wherever it stands, so that a half-typed command line still shows the way.
    if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        std::printf("%s", spec.usage.c_str());
        return 0;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Named* named = Find(a);
        if (!named) {
            if (a.rfind("--", 0) == 0 || options.words.size() >= spec.words)
                return BadArguments(spec, "unknown argument '" + a + "'");
            options.words.push_back(a);
            continue;
        }
        if (std::find(spec.options.begin(), spec.options.end(), named->option) == spec.options.end())
            return BadArguments(spec, a + " is not an option of this command");
        std::string value;
        if (named->takesValue) {
            if (i + 1 >= args.size()) return BadArguments(spec, a + " needs a value");
            value = args[++i];
        }
        if (auto why = Apply(named->option, a, value, options)) return BadArguments(spec, *why);
    }
    if (options.words.size() < spec.words) return BadArguments(spec, "too few arguments");
    return std::nullopt;
}

namespace {

// Plain decimal only, for whole numbers and fractions alike: from_chars takes no hex, no
// leading space and no locale. A leading '+' is allowed, as people write it.
std::string_view Digits(const std::string& text) {
    std::string_view digits = text;
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-' && digits[1] != '+') digits.remove_prefix(1);
    return digits;
}

} // namespace

std::optional<long long> ParseInteger(const std::string& text) {
    const std::string_view digits = Digits(text);
    long long v = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return v;
    return std::nullopt;   // out of range, no digits, or more than a number
}

std::optional<double> ParseNumber(const std::string& text) {
    const std::string_view digits = Digits(text);
    double v = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::general);
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && std::isfinite(v)) return v;
    return std::nullopt;
}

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
