/*
 * Finds the command that gallop's arguments name and runs it. Run looks at the first word and
 * either starts the one command of that name or hands over to RunGroup, which picks a member such
 * as "store set" by the second word. Either way RunCommand parses what is left and calls the
 * command's function, whose result is the exit code. Commands are held by reference, so they must
 * outlive the registry.
 */
#include "app/host/CommandRegistry.h"

#include <cstdio>

#include "app/host/CourseFolder.h"

namespace host {

namespace {

// Must not be less than 23, the length of the last help line in UsageText, which subtracts that
// length from it.
constexpr size_t kSummaryColumn = 25;   // where a command's summary starts in gallop's usage

// The bare word help counts too, so no command or group member can go by that name.
bool AsksForHelp(const std::string& word) { return word == "--help" || word == "-h" || word == "help"; }

// Without a space find gives npos and substr returns the whole name: "store set" gives "store",
// "race" gives "race".
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

std::string RestOfName(const std::string& name) {
    const size_t space = name.find(' ');
    return space == std::string::npos ? std::string() : name.substr(space + 1);
}

} // namespace

int RunCommand(const Command& command, const std::vector<std::string>& args) {
    CommandOptions options;
    if (auto stop = ParseCommandLine(command.spec, args, options)) return *stop;
    // Follows the parsing because it works from the options read, and comes before the run so that
    // a stop here keeps the command from starting.
    if (auto stop = UseCourseFolder(command.spec, options)) return *stop;
    return command.run(options);
}

CommandRegistry::CommandRegistry(std::string intro, std::vector<std::reference_wrapper<const Command>> commands)
    : intro(std::move(intro)), commands(std::move(commands)) {}

std::vector<std::reference_wrapper<const Command>> CommandRegistry::Named(const std::string& word) const {
    std::vector<std::reference_wrapper<const Command>> named;
    for (const Command& c : commands)
        if (FirstWord(c.spec.name) == word) named.push_back(c);
    return named;
}

int CommandRegistry::Run(const std::vector<std::string>& args) const {
    if (args.empty() || AsksForHelp(args.front())) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    const std::string& word = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    const auto named = Named(word);
    if (named.empty()) {
        std::fprintf(stderr, "gallop: unknown command '%s'\n%s", word.c_str(), UsageText().c_str());
        return 2;
    }
    // The full name must match as well. A group with a single member goes to RunGroup all the
    // same, or its second word would reach the parser as an argument.
    if (named.size() == 1 && named.front().get().spec.name == word) return RunCommand(named.front(), rest);
    return RunGroup(word, named, rest);
}

int CommandRegistry::RunGroup(const std::string& group, const std::vector<std::reference_wrapper<const Command>>& members,
                              const std::vector<std::string>& rest) const {
    std::string usage, choices;
    for (size_t i = 0; i < members.size(); ++i) {
        const CommandSpec& spec = members[i].get().spec;
        // The seven spaces are as wide as "usage: ", so the members' lines stand under each other.
        usage += host::UsageText(spec, i == 0 ? "usage: " : "       ");
        // Two members read "dump or set", three read "a, b or c".
        choices += (i == 0 ? "" : i + 1 == members.size() ? " or " : ", ") + RestOfName(spec.name);
    }
    usage += "  gallop " + group + " COMMAND --help  that command's options\n";
    if (!rest.empty() && AsksForHelp(rest.front())) {
        std::printf("%s", usage.c_str());
        return 0;
    }
    if (!rest.empty())
        for (const Command& c : members)
            if (RestOfName(c.spec.name) == rest.front()) return RunCommand(c, {rest.begin() + 1, rest.end()});
    // A bare gallop store asks "dump or set?" and returns 2 like any other bad argument.
    const std::string why = rest.empty() ? choices + "?" : "unknown " + group + " command '" + rest.front() + "'";
    std::fprintf(stderr, "gallop %s: %s\n%s", group.c_str(), why.c_str(), usage.c_str());
    return 2;
}

std::string CommandRegistry::UsageText() const {
    std::string text = intro;
    for (const Command& c : commands) {
        // The host:: is needed, since the member function of the same name hides the free one.
        text += host::UsageText(c.spec, "  ");
        text += std::string(kSummaryColumn, ' ') + c.spec.summary + "\n";
    }
    const std::string help = "  gallop COMMAND --help";
    return text + "\n" + help + std::string(kSummaryColumn - help.size(), ' ') + "that command's options\n";
}

} // namespace host
