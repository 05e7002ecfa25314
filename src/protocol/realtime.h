#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace railhead::protocol {

/// Raised whenever a message changes shape; a client and a host of different versions refuse each other.
inline constexpr int kProtocolVersion = 1;

/// A span of time, or a moment as the time since some start (for services: since the host started).
using Time = std::chrono::microseconds;

inline double ToSeconds(Time time) {
    return std::chrono::duration<double>(time).count();
}

/// Tells the time since it was started.
using Stopwatch = std::function<Time()>;
/// Starts one on the computer's steady clock.
Stopwatch RealStopwatch();

/// The silence after which either side gives a connection up.
inline constexpr Time kDefaultTimeout = std::chrono::seconds(10);

/// The services that are reached over the realtime transport, each by a connection of its own.
enum class ServiceId : std::uint8_t { Rooms, Chat, Voice };
inline constexpr std::size_t kServiceCount = 3;

/// The two kinds keep no order between them: an unreliable message may overtake a reliable one.
enum class Delivery : std::uint8_t {
    Reliable,    ///< Arrives once and in order, or the connection ends.
    Unreliable,  ///< May be lost; never arrives twice, nor after a later one.
};

enum class DisconnectCause : std::uint8_t {
    ByClient,
    TimedOut,
    Unreachable,
    AuthenticationRefused,
    TicketExpired,
    ByServer,      ///< The host stopped, or the service sent the client away.
    Replaced,      ///< The same user connected again.
    Malformed,     ///< A message could not be opened or understood.
    OverLimit,     ///< Too many connections, or too much traffic.
    WrongServer,   ///< The host does not hold the key that its address promises.
    WrongVersion,  ///< See kProtocolVersion.
};

/// A few words for a log line or an error message.
std::string_view Describe(DisconnectCause cause);
/// The cause with this number; Malformed when a peer made the number up.
DisconnectCause CauseFromWire(std::uint32_t number);

/// What a client shows to be let in: its player id and the multiplayer token from the accounts service.
struct Credentials {
    std::string userId;
    std::string token;
};

}  // namespace railhead::protocol
