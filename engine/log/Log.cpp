/*
 * Sends each log line to standard error, when enabled, and then to the attached sinks in the order
 * they were added. The Log functions share one LogState and hold its lock while they touch it,
 * including during the sinks' own writes.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// Java's threads (the UI thread, an SDK's workers) write lines too: one line at a time. The
// lock is recursive because a sink may log or detach itself while it writes.
struct LogState {
    std::recursive_mutex lock;
    std::shared_ptr<LogSink> stderrSink = std::make_shared<StderrSink>();
    bool stderrEnabled = true;
    std::vector<std::shared_ptr<LogSink>> sinks;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

} // namespace

void StderrSink::Write(const LogLine& line) {
    std::fprintf(stderr, "%s%s\n", Prefix(line.level), line.text.c_str());
}

void MemorySink::Write(const LogLine& line) { lines.push_back(line); }

bool MemorySink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool MemorySink::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

// Counts matching lines, not occurrences: a line holding the fragment twice counts once, and an
// empty fragment matches every line.
int MemorySink::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Held until the last sink returns, so a slow sink makes other logging threads wait.
    const std::lock_guard guard(state.lock);
    LogLine line{level, std::string(text)};
    if (state.stderrEnabled) state.stderrSink->Write(line);
    // A sink may detach itself while writing; walk a copy.
    auto sinks = state.sinks;
    // The copy shares ownership, so a sink removed during the walk stays alive and still gets this
    // line if its turn has not come. One added meanwhile starts with the next line.
    for (auto& sink : sinks) sink->Write(line);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    const std::lock_guard guard(State().lock);
    // Duplicates are not filtered: a sink added twice receives each line twice.
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    const std::lock_guard guard(State().lock);
    auto& sinks = State().sinks;
    // Removes every entry for this sink; one that is not attached changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

bool Log::StderrEnabled() {
    const std::lock_guard guard(State().lock);
    return State().stderrEnabled;
}

void Log::SetStderrEnabled(bool enabled) {
    const std::lock_guard guard(State().lock);
    State().stderrEnabled = enabled;
}

} // namespace engine
