// TerminalLog: which of the engine's log lines reach the terminal while a command runs.
// Warnings and errors do; info lines (the simulated SDK's calls among them) only on request,
// so that a start is quiet. Put back as it was when this goes.
#pragma once

#include <memory>

namespace engine {
class LogSink;
}

namespace host {

enum class LogShown {
    Nothing,      // the output is one JSON object: nothing else on the terminal
    Problems,     // warnings and errors
    Everything,   // --verbose
};

class TerminalLog {
public:
    explicit TerminalLog(LogShown shown);
    ~TerminalLog();
    TerminalLog(const TerminalLog&) = delete;
    TerminalLog& operator=(const TerminalLog&) = delete;

private:
    std::shared_ptr<engine::LogSink> sink;
    bool stderrWasEnabled;
};

} // namespace host
