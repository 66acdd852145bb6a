// RunCommand: runs a program through the shell as a player's terminal would, and hands back how
// it ended and everything it wrote, so a test can tell a refusal from a crash.
#pragma once

#include <string>

namespace testing_support {

struct CommandOutput {
    int code = -1;      // the exit code; 128 + the signal's number when a signal ended it, as a shell says
    std::string text;   // standard output and standard error together, in the order written
};

// A redirection in the line itself still applies: "... >file" leaves only standard error in text.
CommandOutput RunCommand(const std::string& commandLine);

// The game's own binary with these arguments; prefix goes first on the line: settings of the
// environment ("NAME=value "), a wrapper ("xvfb-run -a "), or both.
CommandOutput RunGallop(const std::string& args, const std::string& prefix = "");

// The game's binary in a window on a virtual display of its own, with the leak settings the test
// script hands the window's process (Mesa's driver leaks at exit). The display's key file lives in
// a folder of ours: xvfb-run's own temporary folder can fail to go at exit on a busy machine, and
// xvfb-run then ends with its own code in place of the game's.
CommandOutput RunGallopInWindow(const std::string& args);

// Whether the shell finds the program (xvfb-run, sqlite3): the tests that need one skip without it.
bool HaveProgram(const std::string& name);

} // namespace testing_support
