#pragma once

#include <array>
#include <deque>
#include <map>

#include "protocol/service.h"
#include "protocol/transport/listener.h"
#include "services/allowance.h"

namespace railhead::services {

/// All are well above what the game needs. A player has up to three connections.
struct ConnectionLimits {
    std::size_t connections = 4000;
    /// From one network address.
    std::size_t perAddress = 256;
    /// Per connection. The bursts cover what piles up while a line is down for some seconds.
    Allowance::Rate messages{.perSecond = 1000, .burst = 10'000};
    Allowance::Rate bytes{.perSecond = 128 << 10, .burst = 2 << 20};
};

/// Lets clients in, holds them to their limits and connects each with the service it asked for.
class Switchboard : public protocol::Outbox {
public:
    Switchboard(protocol::Endpoint& endpoint, protocol::TokenCheck& tokens, ConnectionLimits limits,
                protocol::Entropy entropy);

    void Attach(protocol::ServiceId id, protocol::Service& service);
    const protocol::Key& PublicKey() const { return listener_.PublicKey(); }

    /// Hands the services what has arrived. True when it stopped early and there is more.
    bool Step(protocol::Time now);
    /// Hangs up on everybody, without telling the services.
    void CloseAll();
    std::size_t ConnectionCount() const { return callers_.size(); }

    void Send(protocol::ConnectionId to, protocol::ByteView message, protocol::Delivery delivery) override;
    void Close(protocol::ConnectionId connection, protocol::DisconnectCause cause) override;

private:
    struct Caller {
        protocol::Service* service;
        Allowance messages;
        Allowance bytes;
    };
    struct Departure {
        protocol::Service* service;
        protocol::ConnectionId connection;
        protocol::DisconnectCause cause;
    };

    void Handle(const protocol::Listener::Absorbed&) {}
    void Handle(const protocol::Listener::Knocked& knock);
    void Handle(const protocol::Listener::Received& received);
    void Handle(const protocol::Listener::Ended& ended);
    void Tick();
    void ReportDepartures();

    /// A fault in a service costs the client that ran into it its connection, and nobody else anything.
    template <class Action>
    void Guard(protocol::ConnectionId connection, const Action& action);

    protocol::Listener listener_;
    protocol::TokenCheck& tokens_;
    ConnectionLimits limits_;
    std::array<protocol::Service*, protocol::kServiceCount> services_{};
    std::map<protocol::ConnectionId, Caller> callers_;
    std::deque<Departure> departures_;
    protocol::Time now_{};
    protocol::Time nextTick_{};
};

}  // namespace railhead::services
