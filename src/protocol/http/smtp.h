#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

namespace railhead::protocol {

struct SmtpRelay {
    /// "smtp://host:port" or "smtps://host:port".
    std::string url;
    std::string sender;
    /// With a user, the relay must offer TLS.
    std::string user;
    std::string password;
};

/// A plain-text mail. The caller sees to it that `to` and `subject` are single lines.
struct Letter {
    std::string to;
    std::string subject;
    std::string body;
    std::chrono::sys_seconds date;
};

/// Waits until the relay has taken the letter, or until `stop`. Returns what went wrong, if anything.
std::optional<std::string> SendMail(const SmtpRelay& relay, const Letter& letter, std::stop_token stop);

}  // namespace railhead::protocol
