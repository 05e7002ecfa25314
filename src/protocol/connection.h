#pragma once

#include <optional>
#include <variant>

#include "protocol/bytes.h"
#include "protocol/realtime.h"

namespace railhead::protocol {

/// A client's sealed and authenticated connection to one service. No call waits.
/// Destroying it closes it, as Close does.
class Connection {
public:
    /// The host has accepted the credentials.
    struct Opened {};
    struct Received {
        Bytes message;
        Delivery delivery = Delivery::Reliable;
    };
    /// Always the last event, also of a connection that never opened.
    struct Closed {
        DisconnectCause cause = DisconnectCause::ByClient;
    };
    using Event = std::variant<Opened, Received, Closed>;

    virtual ~Connection() = default;

    /// The next event, if any. Call it every frame until it gives nothing: that also keeps the connection
    /// alive.
    virtual std::optional<Event> Poll() = 0;

    /// Leaves with the next Poll or Flush. Reliable messages sent before Opened wait for it; other messages
    /// outside an open connection are dropped.
    virtual void Send(ByteView message, Delivery delivery = Delivery::Reliable) = 0;
    virtual void Flush() = 0;

    /// Delivers what was sent reliably, then hangs up. The next Poll gives Closed with this cause.
    virtual void Close(DisconnectCause cause = DisconnectCause::ByClient) = 0;

    virtual Time RoundTrip() const = 0;
    /// The silence after which this side gives up; kDefaultTimeout at first.
    virtual void SetTimeout(Time timeout) = 0;
};

}  // namespace railhead::protocol
