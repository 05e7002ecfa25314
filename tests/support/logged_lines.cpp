#include "support/logged_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace railhead::test {

LoggedLines::~LoggedLines() {
    for (const Line& line : lines_) {
        if (line.level == LogLevel::Error) ADD_FAILURE() << "Unexpected error: " << line.text;
    }
}

Logger::Sink LoggedLines::Sink() {
    return [this](LogLevel level, std::string_view source, std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back({level, fmt::format("[{}] {}", source, line)});
    };
}

int LoggedLines::TakeErrors(std::string_view text) {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::erase_if(lines_, [&](const Line& line) {
        return line.level == LogLevel::Error && line.text.find(text) != std::string::npos;
    }));
}

bool LoggedLines::Has(LogLevel level, std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

int LoggedLines::Count(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count_if(
        lines_, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

std::string LoggedLines::Text() const {
    const std::lock_guard lock(mutex_);
    std::string text;
    for (const Line& line : lines_) text += line.text + "\n";
    return text;
}

}  // namespace railhead::test
