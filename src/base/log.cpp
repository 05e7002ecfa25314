/*
 * Routes each formatted line to the logger of the calling thread, or straight to standard error
 * when it has none. A logger counts and optionally keeps the line, then passes it to its sink or
 * prints it. Scopes nest by remembering the previous logger, so they must end in reverse order, on
 * the thread that began them.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace railhead {
namespace {

// Not owned: the logger must outlive its scope. A new thread starts without one.
thread_local Logger* currentLogger = nullptr;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    // Indexed by `LogLevel`, so the order must match that enum.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err};
    return kLevels[static_cast<std::size_t>(level)];
}

std::shared_ptr<spdlog::logger> OpenStandardError() {
    auto output = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    output->set_pattern("%T.%e %l %v");
    const char* chosen = std::getenv("RAILHEAD_LOG");
    // spdlog turns a name it does not know into "off", which silences all output.
    output->set_level(chosen ? spdlog::level::from_str(chosen) : spdlog::level::info);
    return output;
}

}  // namespace

void Logger::Write(LogLevel level, std::string_view line) {
    // Counted even if `Print` later drops the line for its level.
    if (level == LogLevel::Error) ++errorCount_;
    if (keepRecent_) {
        ++lineCount_;
        recent_.emplace_back(line);
        if (recent_.size() > kRecentLines) recent_.pop_front();
    }
    if (sink_) {
        sink_(level, name_, line);
    } else {
        log::Print(level, name_, line);
    }
}

LogScope::LogScope(Logger& logger) : previous_(std::exchange(currentLogger, &logger)) {}

LogScope::~LogScope() {
    currentLogger = previous_;
}

void log::Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    if (currentLogger) {
        currentLogger->Write(level, line);
    } else {
        Print(level, "railhead", line);
    }
}

void log::Print(LogLevel level, std::string_view source, std::string_view line) {
    // Opened by the first call, so later changes to the environment have no effect.
    static const std::shared_ptr<spdlog::logger> output = OpenStandardError();
    if (!output->should_log(ToSpdlog(level))) return;

    // Lines quote other people's text, which must not forge a line or steer the terminal.
    std::string text = fmt::format("[{}] {}", source, line);
    // With a signed char, the bytes of non-ASCII UTF-8 would be negative and turn into spaces.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' ' || c == 0x7F; }, ' ');
    output->log(ToSpdlog(level), spdlog::string_view_t(text));
}

}  // namespace railhead
