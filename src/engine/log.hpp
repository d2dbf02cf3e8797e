#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's debug log. Lines go to stderr (at or above the stderr threshold) and to an
// in-memory console that keeps the most recent lines for the on-device log view and for tests.
// Any thread may write; Console() is read while no other thread writes.
class Logger {
  public:
    static void Write(LogLevel level, std::string_view text);

    static void SetStderrLevel(LogLevel level);
    static LogLevel StderrLevel();

    // The in-memory console, oldest first.
    static const std::deque<LogLine>& Console();
    static void ClearConsole();
    static void SetConsoleCapacity(std::size_t lines);

    // True when a console line at `level` or above contains `fragment`.
    static bool ConsoleContains(std::string_view fragment, LogLevel level = LogLevel::Debug);
};

inline void LogDebug(std::string_view text) {
    Logger::Write(LogLevel::Debug, text);
}
inline void LogInfo(std::string_view text) {
    Logger::Write(LogLevel::Info, text);
}
inline void LogWarning(std::string_view text) {
    Logger::Write(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
    Logger::Write(LogLevel::Error, text);
}

}  // namespace engine
