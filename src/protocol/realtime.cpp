/*
 * Gives a steady stopwatch, a phrase for each disconnect cause and the way from a received number
 * back to a cause. The functions share no state; CauseFromWire bounds the number first, so its
 * result has a phrase in Describe.
 */
#include "protocol/realtime.h"

namespace railhead::protocol {

Stopwatch RealStopwatch() {
    using Clock = std::chrono::steady_clock;
    // The start is captured by value, so copies of the stopwatch count from the same moment; 1999
    // ns reads as 1 microsecond.
    return [start = Clock::now()] { return std::chrono::duration_cast<Time>(Clock::now() - start); };
}

std::string_view Describe(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ByClient:
            return "closed by the client";
        case DisconnectCause::TimedOut:
            return "timed out";
        case DisconnectCause::Unreachable:
            return "the server cannot be reached";
        case DisconnectCause::AuthenticationRefused:
            return "the login was refused";
        case DisconnectCause::TicketExpired:
            return "the login has expired";
        case DisconnectCause::ByServer:
            return "closed by the server";
        case DisconnectCause::Replaced:
            return "the same player connected again";
        case DisconnectCause::Malformed:
            return "a message was malformed";
        case DisconnectCause::OverLimit:
            return "a limit of the server was exceeded";
        case DisconnectCause::WrongServer:
            return "the server's key does not match its address";
        case DisconnectCause::WrongVersion:
            return "the server runs another version";
    }
    return "closed for an unknown reason";
}

DisconnectCause CauseFromWire(std::uint32_t number) {
    // Compared before narrowing to a byte, or 256 would pass for 0, ByClient. WrongVersion (10)
    // must stay last in the enum; 11 gives Malformed.
    const bool known = number <= static_cast<std::uint32_t>(DisconnectCause::WrongVersion);
    return known ? static_cast<DisconnectCause>(number) : DisconnectCause::Malformed;
}

}  // namespace railhead::protocol
