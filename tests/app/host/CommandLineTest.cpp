// The tools' one option parser: each option means the same in every command, bad values are
// refused with the reason, --help anywhere shows the usage, and a named data folder must serve.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/host/CommandLine.h"
#include "app/host/DataFolder.h"
#include "app/host/RaceSetup.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "support/EngineFixture.h"

using namespace host;
using ::testing::HasSubstr;

namespace {

// Feeds argument lists to ParseCommandLine and checks the parsed options, the stop code and the
// printed text, then checks the folder helpers on real temporary folders. Most parser tests go
// through Parse, with this spec as the default; others build a small spec of their own to try
// plain words, required options or help lines. The folder tests cover which paths can serve, that
// a temporary folder is removed with its contents, and how the folder asked for decides whether a
// race's saves reach the disk.
const CommandSpec kRaceLike{"race", "a race", "",
                            {Option::Level, Option::Set, Option::Seed, Option::Bot, Option::MaxSeconds, Option::After,
                             Option::Json}};

struct Parsed {
    // Empty means the command may go on; otherwise it holds the exit code, 0 after help and 2
    // after a refusal.
    std::optional<int> stop;
    CommandOptions options;
    std::string out, err;
};

Parsed Parse(const std::vector<std::string>& args, const CommandSpec& spec = kRaceLike) {
    Parsed p;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Only this call runs between capture start and end. Both streams must be collected before
    // returning, since GoogleTest allows one capture per stream at a time.
    p.stop = ParseCommandLine(spec, args, p.options);
    p.out = ::testing::internal::GetCapturedStdout();
    p.err = ::testing::internal::GetCapturedStderr();
    return p;
}

} // namespace

TEST(CommandLine, GoodOptionsAreReadAndMissingOnesKeepTheirDefaults) {
    const Parsed p = Parse({"--level", "3", "--set", "winter", "--bot", "idle", "--seed", "0", "--after", "1.5", "--json"});
    ASSERT_FALSE(p.stop);
    EXPECT_EQ(p.options.level, 3);
    EXPECT_EQ(p.options.set, "winter");
    EXPECT_EQ(p.options.bot, BotKind::Idle);
    // Zero is a seed like others, not a sign that none was given.
    EXPECT_EQ(p.options.seed, 0u);
    EXPECT_DOUBLE_EQ(p.options.after, 1.5);
    EXPECT_TRUE(p.options.json);
    // --max-seconds was not among the arguments, so this is the default.
    EXPECT_DOUBLE_EQ(p.options.maxSeconds, 300.0);
    EXPECT_FALSE(Parse({}).options.level) << "no --level: the stored level";
}

TEST(CommandLine, BadValuesAreRefusedWithTheReasonAndTheUsage) {
    // The parser tells three faults apart: a bad or missing value, a known option this spec does
    // not list (--size), and a word it does not know at all. A value may begin with a dash, so -2
    // is read as the level and then refused for its range. nan and inf need their own refusal
    // because the standard conversions accept them.
    const struct {
        std::vector<std::string> args;
        const char* why;
    } cases[] = {
        {{"--level", "0"}, "--level 0: levels start at 1"},
        {{"--level", "-2"}, "levels start at 1"},
        {{"--level", "x"}, "not a level number"},
        {{"--level"}, "--level needs a value"},
        {{"--after", "nan"}, "'nan' is not a number"},
        {{"--after", "inf"}, "'inf' is not a number"},
        {{"--max-seconds", "-inf"}, "'-inf' is not a number"},
        {{"--max-seconds", "0"}, "above 0"},
        {{"--seed", "1e3"}, "not a seed"},
        {{"--set", "moon"}, "normal, winter or free"},
        {{"--bot", "lazy"}, "smart, hold, idle or late"},
        {{"--size", "540x960"}, "not an option of this command"},
        {{"--frobnicate"}, "unknown argument '--frobnicate'"},
        {{"stray"}, "unknown argument 'stray'"},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.stop, 2) << c.why;
        EXPECT_THAT(p.err, HasSubstr(c.why));
        EXPECT_THAT(p.err, HasSubstr("usage: gallop race"));
    }
}

TEST(CommandLine, HelpAnywhereShowsTheUsageAndStopsWithSuccess) {
    // Help wins wherever it stands: `--level 0` alone stops with 2, but with -h after it the
    // result is 0 and nothing goes to stderr.
    for (const auto& args : {std::vector<std::string>{"--help"}, {"--level", "0", "-h"}, {"--frobnicate", "--help"}}) {
        const Parsed p = Parse(args);
        EXPECT_EQ(p.stop, 0);
        EXPECT_EQ(p.out, HelpText(kRaceLike));
        EXPECT_EQ(p.err, "");
    }
}

TEST(CommandLine, PlainWordsAreTakenUpToTheCommandsCount) {
    const CommandSpec set{"store set", "", "", {Option::DataDir}, {"KEY", "KIND", "VALUE"}};
    // -4 must count as the third word although it starts with a dash, and the option after the
    // words is still read.
    const Parsed p = Parse({"Level", "int", "-4", "--data-dir", "d"}, set);
    ASSERT_FALSE(p.stop);
    EXPECT_EQ(p.options.words, (std::vector<std::string>{"Level", "int", "-4"}));
    // The count is exact: two words or four are refused where the spec names three.
    EXPECT_EQ(Parse({"Level", "int"}, set).stop, 2);
    EXPECT_EQ(Parse({"Level", "int", "1", "more"}, set).stop, 2);
}

TEST(DataFolder, AFileOrAPathUnderAFileCannotServeEvenForRoot) {
    const engine::TemporaryFolder temp;
    const auto file = temp.Path() / "plain-file";
    std::ofstream(file) << "x";
    // Root writes through any permission bits, but nobody can make a folder inside a file.
    EXPECT_THAT(CheckWritableFolder(file).value_or(""), HasSubstr("is not a folder"));
    EXPECT_THAT(CheckWritableFolder(file / "sub").value_or(""), HasSubstr("cannot make the folder"));
    EXPECT_THAT(CheckFolderCanBeMade(file / "sub").value_or(""), HasSubstr("cannot make the folder"));
    EXPECT_THAT(CheckReadableFolder(temp.Path() / "missing").value_or(""), HasSubstr("there is no folder"));
    EXPECT_EQ(CheckWritableFolder(temp.Path() / "new" / "deeper"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "new" / "deeper"));
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path() / "new" / "deeper")) << "the write check leaves nothing behind";
}

TEST(DataFolder, ATemporaryFolderGoesWithEverythingInIt) {
    // Declared outside the block so the path can still be checked once the folder object is gone.
    std::filesystem::path path;
    {
        const TemporaryFolder folder;
        path = folder.Path();
        ASSERT_TRUE(std::filesystem::is_directory(path));
        // A file inside makes the folder non-empty, so removing just the folder itself would fail.
        std::ofstream(path / "settings.db") << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DataFolder, AScratchRaceStoreNeverWaitsForTheDiskWhileAPlayersFolderKeepsEverySave) {
    // The caller owns the scratch folder, so it outlives the engine, a temporary that is destroyed
    // at the end of each EXPECT statement. An empty path means no folder was asked for.
    const auto storeOf = [](const std::filesystem::path& asked, std::optional<TemporaryFolder>& scratch) {
        return std::make_unique<engine::Engine>(RaceEngineConfig(FolderOrScratch(asked, scratch), 1,
                                                                 std::make_shared<engine::ManualClock>(), nullptr,
                                                                 DurabilityOf(asked)));
    };
    std::optional<TemporaryFolder> scratch;
    EXPECT_FALSE(storeOf({}, scratch)->Store().SavesReachTheDisk()) << "no folder asked for: a scratch store";
    const TemporaryFolder player;
    std::optional<TemporaryFolder> none;
    EXPECT_TRUE(storeOf(player.Path(), none)->Store().SavesReachTheDisk());
    // Naming a folder must not create a scratch one as well.
    EXPECT_FALSE(none.has_value());
}

TEST(CommandLine, AScrollTakesWindowPixelsEitherWayAndRefusesWhatIsNoNumberOrFarTooMany) {
    const CommandSpec shot{"screenshot", "", "", {Option::Scene, Option::Scroll}};
    EXPECT_DOUBLE_EQ(Parse({"--scroll", "-250.5"}, shot).options.scroll, -250.5);
    EXPECT_DOUBLE_EQ(Parse({"--scene", "MainMenu"}, shot).options.scroll, 0.0) << "no --scroll: nothing scrolls";
    // 1e9 is a valid number but too large, and it gets the same message as a word.
    for (const char* bad : {"down", "nan", "1e9"}) {
        const Parsed p = Parse({"--scroll", bad}, shot);
        EXPECT_EQ(p.stop, 2) << bad;
        EXPECT_THAT(p.err, HasSubstr("is not a number of pixels")) << bad;
    }
}

TEST(CommandLine, ARequiredOptionMustBeNamedAndANamedOneIsToldFromItsDefault) {
    // The nullptr leaves out a help line of the command's own; the third value makes the option
    // compulsory.
    const CommandSpec map{"map", "", "", {Option::Set, {Option::Out, nullptr, Need::Required}}};
    const Parsed missing = Parse({"--set", "normal"}, map);
    EXPECT_EQ(missing.stop, 2);
    EXPECT_THAT(missing.err, HasSubstr("gallop map: --out FILE.png is required\n"));
    const Parsed named = Parse({"--set", "normal", "--out", "m.png"}, map);
    ASSERT_FALSE(named.stop);
    // Comparing values could not show this, so the parser has to record which options were named.
    EXPECT_TRUE(named.options.Given(Option::Set)) << "normal is also the default, but it was named";
    EXPECT_FALSE(Parse({"--out", "m.png"}, map).options.Given(Option::Set));
}

TEST(CommandLine, HelpGivesEachOptionTheCommandsOwnLineOrElseTheOptionsWrappedForATerminal) {
    const CommandSpec verify{"verify", "", "", {{Option::Set, "only this set"}, Option::Seeds, Option::Bot}};
    const std::string help = HelpText(verify);
    // Help text starts at column 32: two spaces, then the option padded to 30 characters (24 and 6
    // spaces here).
    EXPECT_THAT(help, HasSubstr("\n  --set normal|winter|free      only this set\n"));
    EXPECT_THAT(help, HasSubstr("\n  --seeds N                     race seeds 1..N"));
    EXPECT_THAT(help, HasSubstr("\n  --bot smart|hold|idle|late    the finger"));
    std::istringstream lines(help);
    // Each line is measured without its newline, in bytes.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
}
