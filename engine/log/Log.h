// Log: info, warning and error lines (UTF-8) sent to every attached sink.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// Writes "[info] text" and friends to standard error.
class StderrSink final : public LogSink {
public:
    void Write(const LogLine& line) override;
};

// Keeps every line in memory, for tests and tools that read what was logged.
class MemorySink final : public LogSink {
public:
    void Write(const LogLine& line) override;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines; }
    [[nodiscard]] bool Contains(std::string_view fragment) const;              // any level
    [[nodiscard]] bool Contains(LogLevel level, std::string_view fragment) const;
    [[nodiscard]] int Count(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
};

// Process-wide, like the standard streams: static game code logs without an engine at hand.
// The standard-error sink is attached from the start; tests attach a memory sink too.
class Log {
public:
    // Writing
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Sinks: a sink stays attached until removed; the log shares its ownership meanwhile.
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void SetStderrEnabled(bool enabled);   // off in quiet tools and tests
    [[nodiscard]] static bool StderrEnabled();
};

} // namespace engine
