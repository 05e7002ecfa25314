#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace railhead::test {

/// Collects log lines. An error that the test has not claimed by the time this goes fails the test.
class LoggedLines {
public:
    ~LoggedLines();

    Logger::Sink Sink();

    /// Claims the errors that contain `text`, and says how many there were.
    int TakeErrors(std::string_view text = "");
    bool Has(LogLevel level, std::string_view text) const;
    /// Of any level.
    int Count(std::string_view text) const;
    std::string Text() const;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace railhead::test
