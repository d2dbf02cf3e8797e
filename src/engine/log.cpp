/*
 * Sends a line to stderr when its level reaches a threshold, and keeps it in a bounded in-memory
 * deque whatever its level. One shared state holds the mutex, threshold, capacity and lines; the
 * Logger methods lock that mutex before touching it, except Console(), which returns a reference
 * to the deque unlocked.
 */
#include "engine/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Lines may come from any thread; the lock keeps the console whole.
struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Warning;
    std::size_t capacity = 2000;
    std::deque<LogLine> console;
};

LogState& State() {
    // Built on first use, so a static initializer in another source file can already log.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Logger::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level >= state.stderrLevel) {
        // The precision carries the length, since a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                     text.data());
    }
    state.console.push_back({level, std::string(text)});
    // With a capacity of 0 even the line just added goes.
    while (state.console.size() > state.capacity)
        state.console.pop_front();
}

void Logger::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}
LogLevel Logger::StderrLevel() {
    std::lock_guard lock(State().mutex);
    return State().stderrLevel;
}
const std::deque<LogLine>& Logger::Console() {
    return State().console;
}
void Logger::ClearConsole() {
    std::lock_guard lock(State().mutex);
    State().console.clear();
}

void Logger::SetConsoleCapacity(std::size_t lines) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.capacity = lines;
    // A smaller capacity takes effect here, not at the next Write.
    while (state.console.size() > state.capacity)
        state.console.pop_front();
}

bool Logger::ConsoleContains(std::string_view fragment, LogLevel level) {
    std::lock_guard lock(State().mutex);
    for (const LogLine& line : State().console) {
        // An empty fragment matches any line that passes the level test.
        if (line.level >= level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
