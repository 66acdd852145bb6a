// The program's commands as a player types them: each one's help shows every option it takes,
// gallop's own usage shows every command, and a bad command line is one clear line and exit 2 —
// all without a display, window commands included.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app/GallopCommands.h"
#include "engine/store/TemporaryFolder.h"
#include "support/RunCommand.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::CommandOutput;

namespace {

// No display at all: help and refusals come before any window.
CommandOutput RunWithoutDisplay(const std::string& args) {
    return testing_support::RunGallop(args, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

} // namespace

TEST(GallopCommands, EveryCommandsHelpSucceedsAndListsEveryOptionAndWordItTakes) {
    for (const host::Command& command : app::GallopCommands().Commands()) {
        const host::CommandSpec& spec = command.spec;
        const CommandOutput o = RunWithoutDisplay(spec.name + " --help");
        EXPECT_EQ(o.code, 0) << spec.name << ": " << o.text;
        EXPECT_THAT(o.text, StartsWith("usage: gallop " + spec.name)) << spec.name;
        for (const host::OptionUse& use : spec.options)
            EXPECT_THAT(o.text, HasSubstr("\n  " + host::OptionWithValue(use.option) + " ")) << spec.name;
        for (const std::string& word : spec.words) EXPECT_THAT(o.text, HasSubstr(" " + word + " ")) << spec.name;
    }
}

TEST(GallopCommands, GallopsOwnUsageShowsEveryCommandWithItsOptions) {
    const CommandOutput o = RunWithoutDisplay("--help");
    EXPECT_EQ(o.code, 0);
    for (const host::Command& command : app::GallopCommands().Commands())
        EXPECT_THAT(o.text, HasSubstr(host::UsageText(command.spec, "  "))) << command.spec.name;
    const CommandOutput unknown = RunWithoutDisplay("gallop-on");
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(FirstLine(unknown.text), "gallop: unknown command 'gallop-on'");
}

// A bad command line is refused in one line that names the fault, then the command's usage; help
// anywhere in a half-typed line still wins.
TEST(GallopCommands, AnUnknownOptionOrAMissingValueIsOneLineAndExitTwoInEveryCommand) {
    const struct {
        const char* command;
        const char* optionWithValue;   // left without its value at the end of the line
    } cases[] = {
        {"play", "--size"},           {"race", "--level"},         {"screenshot", "--out"}, {"fps", "--seconds"},
        {"store dump", "--data-dir"}, {"store set", "--data-dir"}, {"verify", "--set"},     {"map", "--level"},
        {"replay", "--record"},
    };
    std::set<std::string> covered;
    for (const auto& c : cases) {
        const std::string command = c.command;
        covered.insert(command);
        const CommandOutput unknown = RunWithoutDisplay(command + " --frobnicate");
        EXPECT_EQ(unknown.code, 2) << command << ": " << unknown.text;
        EXPECT_EQ(FirstLine(unknown.text), "gallop " + command + ": unknown argument '--frobnicate'");
        EXPECT_THAT(unknown.text, HasSubstr("\nusage: gallop " + command)) << command;

        const CommandOutput missing = RunWithoutDisplay(command + " " + c.optionWithValue);
        EXPECT_EQ(missing.code, 2) << command << ": " << missing.text;
        EXPECT_EQ(FirstLine(missing.text), "gallop " + command + ": " + c.optionWithValue + " needs a value");

        const CommandOutput help = RunWithoutDisplay(command + " " + c.optionWithValue + " --help");
        EXPECT_EQ(help.code, 0) << command << ": " << help.text;
    }
    for (const host::Command& command : app::GallopCommands().Commands())
        EXPECT_TRUE(covered.count(command.spec.name)) << command.spec.name << " has no row here";
}

// A group's name alone asks which of its commands; a word that is none of them is refused.
TEST(GallopCommands, TheStoreGroupAsksForItsCommandAndRefusesAnUnknownOne) {
    const CommandOutput bare = RunWithoutDisplay("store");
    EXPECT_EQ(bare.code, 2);
    EXPECT_EQ(FirstLine(bare.text), "gallop store: dump or set?");
    const CommandOutput unknown = RunWithoutDisplay("store fill");
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(FirstLine(unknown.text), "gallop store: unknown store command 'fill'");
    EXPECT_THAT(unknown.text, HasSubstr("gallop store set KEY int|float|text VALUE"));
}

// A designer's course folder that cannot serve is refused in one line before anything reads it,
// in every command that takes one.
TEST(GallopCommands, ACourseFolderThatIsMissingOrLacksASetsFileIsOneLineAndExitTwo) {
    const engine::TemporaryFolder partial{"courses"};
    std::filesystem::copy_file(GALLOP_CONTENT_DIR "/data/normal.json", partial.Path() / "normal.json");
    const std::string lines[] = {"play", "race", "verify", "fps", "screenshot --out x.png", "map --set normal --level 1 --out x.png"};
    std::set<std::string> covered;
    for (const std::string& line : lines) {
        const std::string command = line.substr(0, line.find(' '));
        covered.insert(command);
        const CommandOutput missing = RunWithoutDisplay(line + " --courses /no/such/folder");
        EXPECT_EQ(missing.code, 2) << line;
        EXPECT_EQ(missing.text, "gallop " + command + ": --courses: /no/such/folder is not a folder\n");
        const CommandOutput lacking = RunWithoutDisplay(line + " --courses " + partial.Path().string());
        EXPECT_EQ(lacking.code, 2) << line;
        EXPECT_EQ(lacking.text, "gallop " + command + ": --courses: " + partial.Path().string() + " has no winter.json\n");
    }
    for (const host::Command& command : app::GallopCommands().Commands()) {
        const auto& options = command.spec.options;
        const bool takesCourses = std::any_of(options.begin(), options.end(),
                                              [](const host::OptionUse& use) { return use.option == host::Option::Courses; });
        EXPECT_EQ(takesCourses, covered.count(command.spec.name) == 1) << command.spec.name;
    }
}
