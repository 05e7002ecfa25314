/*
 * Carries requests out and notices in over one connection. Receive drains the connection into
 * incoming_, and Take handles what is due: it keeps pongs for the clock and puts other notices,
 * and the cause of a closed connection, in arrivals_ for Next. Queue encodes requests into
 * outgoing_, which Flush empties as far as entries are due. Simulated loss and lag act on both
 * queues, above the real connection.
 */
#include "online/rooms/rooms_link.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace railhead {
namespace {

using namespace protocol::rooms;
using protocol::Connection;
using protocol::Delivery;

// A few pings in quick succession set the clock; later ones keep it right.
constexpr int kQuickPings = 5;
constexpr double kQuickPingInterval = 0.2;
constexpr double kPingInterval = 2;
constexpr double kMillisecond = 0.001;

// A lost ping is made up for by the next one, so it is not worth resending.
Delivery DeliveryOf(const Request& request) {
    const bool expendable = std::holds_alternative<request::SendStates>(request) ||
                            std::holds_alternative<request::Ping>(request);
    return expendable ? Delivery::Unreliable : Delivery::Reliable;
}

}  // namespace

// settings is kept by reference and must outlive the link; later changes to the send rate or lag
// take effect, but the timeout is read once here. clock_ is declared before greetedAt_, whose
// initialiser calls it.
RoomsLink::RoomsLink(std::unique_ptr<Connection> connection, const RoomsClientSettings& settings,
                     std::function<double()> clock)
    : connection_(std::move(connection)),
      settings_(settings),
      clock_(std::move(clock)),
      greetedAt_(clock_()) {
    connection_->SetTimeout(settings.timeout);
}

void RoomsLink::Receive() {
    while (std::optional<Connection::Event> event = connection_->Poll()) {
        const auto* received = std::get_if<Connection::Received>(&*event);
        if (received && SimulateLoss(received->delivery)) continue;
        incoming_.push_back({SimulateDueTime(), std::move(*event)});
    }
    // Only the front is tested, so jitter never reorders events: if the first is due at 1.10 and
    // the second at 1.05, both wait until 1.10. The entry is popped after Take, which reads it by
    // reference.
    for (; !incoming_.empty() && incoming_.front().due <= clock_(); incoming_.pop_front()) {
        Take(incoming_.front().content);
    }
    PingIfDue();
}

void RoomsLink::Take(const Connection::Event& event) {
    if (const auto* closed = std::get_if<Connection::Closed>(&event)) {
        arrivals_.emplace_back(closed->cause);
    } else if (std::holds_alternative<Connection::Opened>(event)) {
        // Restarted here so that the first clock sample measures from Hello to Welcome, without
        // the time spent connecting.
        greetedAt_ = clock_();
        Queue(request::Hello{settings_.gameVersion, settings_.fixedRegion});
        Flush();
    } else if (std::optional<Notice> notice = DecodeNotice(std::get<Connection::Received>(event).message)) {
        Take(std::move(*notice));
    } else {
        log::Warning("The rooms service sent a message that cannot be understood");
        connection_->Close(protocol::DisconnectCause::Malformed);
    }
}

void RoomsLink::Take(Notice notice) {
    const double now = clock_();
    if (const auto* pong = std::get_if<notice::Pong>(&notice)) {
        // For a ping sent at 10.0 and answered at 10.1 with server time 500.05, the round trip is
        // 0.1 and the sample's offset is 500.05 + 0.05 - 10.1 = 490.
        serverClock_.AddSample(pong->serverTime, now - pong->clientTime, now);
        return;
    }
    if (const auto* welcome = std::get_if<notice::Welcome>(&notice)) {
        serverClock_.AddSample(welcome->serverTime, now - greetedAt_, now);
        // Starts the pings; until a Welcome arrives nextPing_ is empty and PingIfDue does nothing.
        nextPing_ = now;
    }
    arrivals_.emplace_back(std::move(notice));
}

void RoomsLink::PingIfDue() {
    const double now = clock_();
    if (!nextPing_ || now < *nextPing_) return;
    // The first four pings are each followed by the short wait, the fifth and later ones by the
    // long one. Counting from now avoids a burst after a stall.
    nextPing_ = now + (++pingsSent_ < kQuickPings ? kQuickPingInterval : kPingInterval);
    Queue(request::Ping{now});
    Flush();
}

std::optional<RoomsLink::Arrival> RoomsLink::Next() {
    if (arrivals_.empty()) return std::nullopt;
    std::optional<Arrival> next = std::move(arrivals_.front());
    arrivals_.pop_front();
    return next;
}

void RoomsLink::Queue(const Request& request) {
    const Delivery delivery = DeliveryOf(request);
    if (!SimulateLoss(delivery)) outgoing_.push_back({SimulateDueTime(), {EncodeRequest(request), delivery}});
}

void RoomsLink::Flush() {
    for (; !outgoing_.empty() && outgoing_.front().due <= clock_(); outgoing_.pop_front()) {
        const Outgoing& next = outgoing_.front().content;
        connection_->Send(next.message, next.delivery);
    }
    connection_->Flush();
}

// A send rate of 20 allows a flush each 0.05 seconds, and a rate of 0 or less counts as 1, which
// keeps the division valid. Direct calls to Flush, as for pings, do not move nextSend_.
void RoomsLink::FlushIfDue() {
    const double now = clock_();
    if (outgoing_.empty() || now < outgoing_.front().due || now < nextSend_) return;
    nextSend_ = now + 1.0 / std::max(settings_.sendRate, 1);
    Flush();
}

int RoomsLink::RoundTripMs() const {
    const LagSimulation& lag = settings_.lagSimulation;
    const double measured = protocol::ToSeconds(connection_->RoundTrip()) / kMillisecond;
    // The connection cannot see the simulated lag, which is added once for each direction: 40 ms
    // measured with 100 ms of lag gives 240.
    return static_cast<int>(std::lround(measured)) + (lag.enabled ? 2 * lag.lagMs : 0);
}

double RoomsLink::SimulateDueTime() {
    const LagSimulation& lag = settings_.lagSimulation;
    // A due time of 0 has already passed for a clock that reads 0 or more.
    if (!lag.enabled) return 0;
    return clock_() + (lag.lagMs + random_.Range(-lag.jitterMs, lag.jitterMs + 1)) * kMillisecond;
}

// Reliable messages are spared because they would be dropped above the connection, where nothing
// resends them.
bool RoomsLink::SimulateLoss(Delivery delivery) {
    const LagSimulation& lag = settings_.lagSimulation;
    return lag.enabled && delivery == Delivery::Unreliable && random_.Chance(lag.lossPercent / 100.0);
}

}  // namespace railhead
