#pragma once

#include <fmt/core.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace railhead {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log of one client or service: names its lines and counts its errors.
class Logger {
public:
    /// Receives every line in place of standard error.
    using Sink = std::function<void(LogLevel level, std::string_view source, std::string_view line)>;

    explicit Logger(std::string name, Sink sink = {}) : name_(std::move(name)), sink_(std::move(sink)) {}

    /// How many of the latest lines it keeps for an on-screen console.
    static constexpr std::size_t kRecentLines = 40;

    void Write(LogLevel level, std::string_view line);
    int ErrorCount() const { return errorCount_; }
    /// From now on keeps the latest lines. Only for a logger that one thread writes and reads.
    void KeepRecent() { keepRecent_ = true; }
    /// The latest lines since `KeepRecent`, oldest first.
    const std::deque<std::string>& Recent() const { return recent_; }
    /// Of the lines kept so far; tells a reader of `Recent` whether there are new ones.
    std::uint64_t LineCount() const { return lineCount_; }

private:
    std::string name_;
    Sink sink_;
    std::atomic<int> errorCount_ = 0;
    bool keepRecent_ = false;
    std::deque<std::string> recent_;
    std::uint64_t lineCount_ = 0;
};

/// Sends this thread's log lines to `logger` for as long as it lives.
class LogScope {
public:
    explicit LogScope(Logger& logger);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    Logger* previous_;
};

namespace log {

/// Writes to this thread's current logger, or to standard error when there is none.
void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);

/// Prints one line on standard error, unless it is below the level named by RAILHEAD_LOG (default "info").
void Print(LogLevel level, std::string_view source, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
}

/// Something from outside was wrong, and has been dealt with.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}

/// Fails any test that does not expect it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace log
}  // namespace railhead
