#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace railhead::protocol::api {

enum class ErrorCode {
    NoSuchAccount = 1001,
    Banned = 1002,
    WrongUserNamePassword = 1003,
    DisplayNameTaken = 1058,
    WrongEmailPassword = 1142,
    Profanity = 1234,

    InvalidInput = 2001,
    InvalidTicket = 2002,
    Forbidden = 2003,
    NotFound = 2004,
    AlreadyExists = 2005,
    TooFewCoins = 2006,
    WrongPrice = 2007,
    TooManyRequests = 2008,
    StoreUnavailable = 2009,

    // Found by the client. The server may have acted on the request all the same.
    NoConnection = 3001,
    WrongFingerprint = 3002,
    UnreadableAnswer = 3003,
};

/// A ban's expiry when it has none.
inline constexpr std::string_view kIndefinite = "Indefinite";

struct Error {
    ErrorCode code = ErrorCode::UnreadableAnswer;
    std::string message;
    /// Of a ban: its reason, with the expiry (ISO 8601 or kIndefinite) as the only item of the list.
    std::map<std::string, std::vector<std::string>> details;

    /// One line for the log.
    std::string Report() const { return message + " (error " + std::to_string(static_cast<int>(code)) + ")"; }

    void Members(auto& member) {
        member("code", code);
        member("message", message);
        member("details", details);
    }
};

}  // namespace railhead::protocol::api
