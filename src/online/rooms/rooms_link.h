#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "base/random.h"
#include "online/rooms/client_settings.h"
#include "online/rooms/server_clock.h"
#include "protocol/connection.h"
#include "protocol/rooms/messages.h"

namespace railhead {

/// One connection to the rooms service: the greeting, the shared clock, the pace of sending and simulated
/// lag.
class RoomsLink {
public:
    /// A notice, or the cause of the connection's end.
    using Arrival = std::variant<protocol::rooms::Notice, protocol::DisconnectCause>;

    /// `clock` gives steady seconds.
    RoomsLink(std::unique_ptr<protocol::Connection> connection, const RoomsClientSettings& settings,
              std::function<double()> clock);

    /// Takes in what has come. Call it every frame, also while nothing is dispatched.
    void Receive();
    std::optional<Arrival> Next();

    void Queue(const protocol::rooms::Request& request);
    void Flush();
    /// Flushes unless that would exceed the send rate.
    void FlushIfDue();

    double ServerTime() const { return serverClock_.Read(clock_()); }
    int RoundTripMs() const;

private:
    /// What simulated lag holds back until `due`.
    template <class Content>
    struct Delayed {
        double due;
        Content content;
    };
    struct Outgoing {
        protocol::Bytes message;
        protocol::Delivery delivery;
    };

    void Take(const protocol::Connection::Event& event);
    void Take(protocol::rooms::Notice notice);
    void PingIfDue();
    double SimulateDueTime();
    bool SimulateLoss(protocol::Delivery delivery);

    std::unique_ptr<protocol::Connection> connection_;
    const RoomsClientSettings& settings_;
    std::function<double()> clock_;
    Random random_{0};
    std::deque<Delayed<Outgoing>> outgoing_;
    std::deque<Delayed<protocol::Connection::Event>> incoming_;
    std::deque<Arrival> arrivals_;
    double nextSend_ = 0;

    ServerClock serverClock_;
    double greetedAt_;
    std::optional<double> nextPing_;
    int pingsSent_ = 0;
};

}  // namespace railhead
