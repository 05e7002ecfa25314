#pragma once

#include <map>
#include <optional>
#include <variant>

#include "protocol/entropy.h"
#include "protocol/transport/endpoint.h"
#include "protocol/transport/handshake.h"
#include "protocol/transport/seal.h"

namespace railhead::protocol {

/// The host's half of the handshake, and of the sealed connections after it.
class Listener {
public:
    /// A client asks to be let in. Answer with Accept or Close before the next Poll.
    struct Knocked {
        ConnectionId connection = 0;
        Hello hello;
    };
    struct Received {
        ConnectionId connection = 0;
        Bytes message;
        Delivery delivery = Delivery::Reliable;
    };
    /// An accepted connection has ended, other than by Close.
    struct Ended {
        ConnectionId connection = 0;
        DisconnectCause cause = DisconnectCause::ByClient;
    };
    /// A packet that concerns nobody further up.
    struct Absorbed {};
    using Event = std::variant<Absorbed, Knocked, Received, Ended>;

    /// The endpoint must outlive the listener.
    Listener(Endpoint& endpoint, Entropy entropy);

    /// Made anew for each listener and never stored.
    const Key& PublicKey() const { return keys_.publicKey; }

    /// Deals with one event of the endpoint; nothing when there is none.
    std::optional<Event> Poll(Time now);
    /// Hangs up on those who connected and then never said who they are.
    void DropStragglers(Time now);

    void Accept(ConnectionId connection);
    void Send(ConnectionId connection, ByteView message, Delivery delivery);
    void Close(ConnectionId connection, DisconnectCause cause);
    void CloseAll(DisconnectCause cause);

private:
    struct Stranger {
        Key challenge{};
        Time since{};
    };

    void Challenge(ConnectionId connection, Time now);
    Event OnHello(ConnectionId connection, Key challenge, ByteView packet);
    Event OnPacket(const Endpoint::Event& event);

    Endpoint& endpoint_;
    Entropy entropy_;
    KeyPair keys_;
    std::map<ConnectionId, Stranger> strangers_;
    std::map<ConnectionId, Seal> seals_;
};

}  // namespace railhead::protocol
