#pragma once

#include <optional>

#include "protocol/bytes.h"
#include "protocol/realtime.h"
#include "protocol/service.h"

namespace railhead::protocol {

/// One side of a realtime transport: it moves packets and knows nothing of what is in them. A host's endpoint
/// has a peer for each connection; a client's has the one peer kHostPeer. Destroying it tells the peers
/// nothing.
class Endpoint {
public:
    static constexpr ConnectionId kHostPeer = 1;
    static constexpr std::size_t kMaxUnacknowledgedBytes = 8 * 1024 * 1024;

    struct Event {
        enum class Kind { Connected, Received, Disconnected };

        Kind kind = Kind::Connected;
        ConnectionId peer = 0;
        Bytes packet;
        Delivery delivery = Delivery::Reliable;
        DisconnectCause cause = DisconnectCause::TimedOut;
    };

    virtual ~Endpoint() = default;

    /// Sends, receives and gives the next event, without waiting.
    virtual std::optional<Event> Poll() = 0;
    /// A peer that lets too much pile up unacknowledged is disconnected with OverLimit.
    virtual void Send(ConnectionId peer, Bytes packet, Delivery delivery) = 0;
    virtual void Flush() = 0;
    /// Delivers the reliable packets, then hangs up. No further event names the peer.
    virtual void Close(ConnectionId peer, DisconnectCause cause) = 0;
    /// No peer is left, not even a closed one whose last packets are under way.
    virtual bool Idle() const = 0;

    virtual Time RoundTrip(ConnectionId peer) const = 0;
    virtual void SetTimeout(ConnectionId peer, Time timeout) = 0;
};

}  // namespace railhead::protocol
