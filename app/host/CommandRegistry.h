// CommandRegistry: every command of the gallop program by its name, and the one way from a command
// line to the command it names. gallop's own usage, a group's (store dump, store set) and each
// command's help all come from the commands' declarations, so none can drift from what is parsed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/host/CommandLine.h"

namespace host {

// A command: its declaration, and what it does once its options are read and checked.
struct Command {
    CommandSpec spec;
    int (*run)(const CommandOptions& options);
};

// Reads the options by the command's declaration and runs it: 0 after --help, 2 for bad
// arguments, else what the command returns.
int RunCommand(const Command& command, const std::vector<std::string>& args);

class CommandRegistry {
public:
    // intro: gallop's own lines above the commands' (what it is, what a bare "gallop" does).
    CommandRegistry(std::string intro, std::vector<std::reference_wrapper<const Command>> commands);

    // Running: args are the words after "gallop", the command's name first. An unknown name,
    // or a group's without the rest (store), is refused with 2; --help, -h or help alone print
    // the usage and give 0.
    int Run(const std::vector<std::string>& args) const;

    // Texts: gallop's own usage, every command with its options and its summary.
    [[nodiscard]] std::string UsageText() const;
    [[nodiscard]] const std::vector<std::reference_wrapper<const Command>>& Commands() const { return commands; }

private:
    // The commands whose name starts with this word: one for a plain command, more for a group.
    [[nodiscard]] std::vector<std::reference_wrapper<const Command>> Named(const std::string& word) const;
    int RunGroup(const std::string& group, const std::vector<std::reference_wrapper<const Command>>& members,
                 const std::vector<std::string>& rest) const;

    std::string intro;
    std::vector<std::reference_wrapper<const Command>> commands;
};

} // namespace host
