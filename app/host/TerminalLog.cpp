/*
 * Stands a filtering sink in for the engine's own stderr output while a TerminalLog lives,
 * choosing line by line what gets through.
 */
#include "app/host/TerminalLog.h"

#include "engine/log/Log.h"

namespace host {

namespace {

class FilteredStderr final : public engine::LogSink {
public:
    explicit FilteredStderr(LogShown shown) : shown(shown) {}
    void Write(const engine::LogLine& line) override {
        if (shown == LogShown::Nothing) return;
        // Everything fails both tests, so info lines print too.
        if (shown == LogShown::Problems && line.level == engine::LogLevel::Info) return;
        terminal.Write(line);
    }

private:
    LogShown shown;
    engine::StderrSink terminal;
};

} // namespace

TerminalLog::TerminalLog(LogShown shown)
    : sink(std::make_shared<FilteredStderr>(shown)), stderrWasEnabled(engine::Log::StderrEnabled()) {
    // The initialisers have already saved the old state, which this call overwrites.
    engine::Log::SetStderrEnabled(false);
    // A caller that had silenced the terminal (a test) keeps it silent.
    if (stderrWasEnabled) engine::Log::AddSink(sink);
}

TerminalLog::~TerminalLog() {
    engine::Log::RemoveSink(sink);
    // Restores the saved value, not true, so a caller's silence outlasts this object.
    engine::Log::SetStderrEnabled(stderrWasEnabled);
}

} // namespace host
