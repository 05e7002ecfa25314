#pragma once

#include <string>
#include <variant>
#include <vector>

#include "protocol/bytes.h"

namespace railhead::protocol::voice {

inline constexpr std::size_t kMaxTokens = 16;
inline constexpr std::size_t kMaxTokenBytes = 64;
inline constexpr std::size_t kMaxFrameBytes = 400;

/// Replaces the client's tokens. Two players of a room hear each other when they share one.
struct SetTokens {
    std::vector<std::string> tokens;
};
/// 20 ms of Opus. Numbers rise by one per frame, so that a listener can tell what is missing.
struct Speak {
    int number = 0;
    Bytes frame;
};

/// From a client to the service.
using Request = std::variant<SetTokens, Speak>;

/// From the service to a client.
struct Speech {
    std::string speaker;
    int number = 0;
    Bytes frame;
};

}  // namespace railhead::protocol::voice
