/*
 * Runs shell commands, the game's binary among them, and returns their text and exit code. The
 * other helpers all go through RunCommand.
 */
#include "support/RunCommand.h"

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>

#include "engine/store/TemporaryFolder.h"

namespace testing_support {

CommandOutput RunCommand(const std::string& commandLine) {
    CommandOutput out;
    // The braces make the redirection cover the whole command line, so errors land in the same
    // text as the output.
    FILE* pipe = ::popen(("{ " + commandLine + "\n} 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.text.append(buffer, n);
    // A death by signal becomes 128 plus its number, as in a shell: signal 11 gives 139.
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) out.code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) out.code = 128 + WTERMSIG(status);
    return out;
}

CommandOutput RunGallop(const std::string& args, const std::string& prefix) {
    return RunCommand(prefix + GALLOP_BINARY + " " + args);
}

CommandOutput RunGallopInWindow(const std::string& args) {
    // Lives until the command has ended, so the authority file has its folder throughout.
    const engine::TemporaryFolder display{"display"};
    const char* lsan = std::getenv("GALLOP_WINDOW_LSAN_OPTIONS");
    const std::string env = lsan && *lsan ? std::string("LSAN_OPTIONS='") + lsan + "' " : std::string();
    return RunGallop(args, env + "xvfb-run -a -f '" + (display.Path() / "Xauthority").string() + "' ");
}

bool HaveProgram(const std::string& name) { return RunCommand("command -v " + name + " >/dev/null").code == 0; }

} // namespace testing_support
