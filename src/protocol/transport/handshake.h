#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "protocol/bytes.h"
#include "protocol/realtime.h"

// How a connection opens:
//   1. The client fetches RealtimeInfo over HTTPS, which the address's fingerprint vouches for.
//   2. It connects; the host sends a random challenge.
//   3. The client sends a fresh public key, followed in the same packet by its sealed Hello.
//   4. The host answers with a sealed kWelcome, or hangs up with the cause.
// From then on every packet is one sealed message.

namespace railhead::protocol {

inline constexpr std::string_view kRealtimeInfoPath = "/v1/realtime";

/// Its shape must stay the same in every version, or a client could not tell that the versions differ.
struct RealtimeInfo {
    int version = kProtocolVersion;
    int port = 0;
    Bytes hostKey;
};

struct Hello {
    ServiceId service = ServiceId::Rooms;
    Credentials credentials;
};

// MessagePack never uses the byte 0xc1, so these cannot be mistaken for a service's message.
inline constexpr std::array<std::uint8_t, 2> kWelcome = {0xc1, 1};
/// A client's last message. Unlike the transport's own farewell it keeps its place behind the others, even if
/// the program ends right after sending it.
inline constexpr std::array<std::uint8_t, 2> kGoodbye = {0xc1, 2};

}  // namespace railhead::protocol
