/*
 * Turns what the listener reports into calls on the services. Step fixes the time for everything
 * below it, ticks when due, then alternates between reporting departures and handling one event. A
 * knock makes an entry in callers_, a message is charged to that entry and passed on, and an end
 * removes the entry and queues a departure. OnDisconnected is called from ReportDepartures alone,
 * so a service may call Close in the middle of its own work without being called back at once.
 */
#include "services/switchboard.h"

#include "base/log.h"

namespace railhead::services {

using namespace protocol;

namespace {

constexpr Time kTickInterval = std::chrono::milliseconds(10);
/// Under load the time must be read again now and then, and whatever expires must get its turn.
constexpr int kMaxEventsPerStep = 2048;
// Passed to Guard where there is no client left to hang up on: in ticks, and for connections that
// have already ended.
constexpr ConnectionId kNobody = 0;

}  // namespace

Switchboard::Switchboard(Endpoint& endpoint, TokenCheck& tokens, ConnectionLimits limits, Entropy entropy)
    : listener_(endpoint, std::move(entropy)), tokens_(tokens), limits_(limits) {}

void Switchboard::Attach(ServiceId id, Service& service) {
    services_[static_cast<std::size_t>(id)] = &service;
}

template <class Action>
void Switchboard::Guard(ConnectionId connection, const Action& action) {
    try {
        action();
    } catch (const std::exception& fault) {
        log::Error("A service failed: {}", fault.what());
        Close(connection, DisconnectCause::ByServer);
    }
}

bool Switchboard::Step(Time now) {
    now_ = now;
    if (now >= nextTick_) Tick();
    for (int handled = 0; handled < kMaxEventsPerStep; ++handled) {
        // Comes before each poll, so that a service has heard of every earlier departure when it
        // gets the next event. What the last event of a full step leaves behind waits for the next
        // Step.
        ReportDepartures();
        const std::optional<Listener::Event> event = listener_.Poll(now);
        if (!event) return false;
        std::visit([this](const auto& held) { Handle(held); }, *event);
    }
    return true;
}

void Switchboard::CloseAll() {
    // Emptied first, so that an end reported for any of these connections finds no entry and
    // queues no departure.
    callers_.clear();
    listener_.CloseAll(DisconnectCause::ByServer);
}

void Switchboard::Send(ConnectionId to, ByteView message, Delivery delivery) {
    listener_.Send(to, message, delivery);
}

void Switchboard::Close(ConnectionId connection, DisconnectCause cause) {
    if (cause == DisconnectCause::Malformed || cause == DisconnectCause::OverLimit) {
        log::Warning("Connection {} was dropped: {}", connection, Describe(cause));
    }
    listener_.Close(connection, cause);
    // Queues the departure here instead of waiting for the listener. A second Close of the same
    // connection finds no entry, so the service is told once.
    Handle(Listener::Ended{connection, cause});
}

void Switchboard::Handle(const Listener::Knocked& knock) {
    Service* service = services_[static_cast<std::size_t>(knock.hello.service)];
    if (!service) return Close(knock.connection, DisconnectCause::Unreachable);
    if (callers_.size() >= limits_.connections) return Close(knock.connection, DisconnectCause::OverLimit);

    Guard(knock.connection, [&] {
        const TokenCheck::Verdict verdict = tokens_.Check(knock.hello.credentials);
        if (const auto* refusal = std::get_if<DisconnectCause>(&verdict))
            return Close(knock.connection, *refusal);
        // Must come before the service is called: if OnConnected throws or closes the connection,
        // Close finds this entry and OnDisconnected follows. A refused token returns earlier, so
        // the service never hears of that client.
        callers_.emplace(knock.connection,
                         Caller{service, Allowance(limits_.messages), Allowance(limits_.bytes)});
        listener_.Accept(knock.connection);
        service->OnConnected(knock.connection, std::get<Identity>(verdict), now_);
    });
}

void Switchboard::Handle(const Listener::Received& received) {
    Caller& caller = callers_.at(received.connection);
    if (!caller.messages.Spend(now_) ||
        !caller.bytes.Spend(now_, static_cast<double>(received.message.size()))) {
        return Close(received.connection, DisconnectCause::OverLimit);
    }
    // The service may close this connection while it handles the message, which destroys the
    // entry. Do not use caller after the call.
    Guard(received.connection,
          [&] { caller.service->OnMessage(received.connection, received.message, received.delivery, now_); });
}

void Switchboard::Handle(const Listener::Ended& ended) {
    if (const auto caller = callers_.extract(ended.connection)) {
        departures_.push_back({caller.mapped().service, ended.connection, ended.cause});
    }
}

void Switchboard::Tick() {
    // Counted from now, not from the last due time, so missed ticks are not made up: after a pause
    // of 35 ms there is one tick, and the next is due 10 ms later.
    nextTick_ = now_ + kTickInterval;
    listener_.DropStragglers(now_);
    for (Service* service : services_) {
        if (service) Guard(kNobody, [&] { service->Tick(now_); });
    }
}

void Switchboard::ReportDepartures() {
    while (!departures_.empty()) {
        // Copied and removed before the call, because OnDisconnected may close other connections
        // and so add to the queue, and a departure whose report throws must not be reported again.
        const Departure departure = departures_.front();
        departures_.pop_front();
        Guard(kNobody,
              [&] { departure.service->OnDisconnected(departure.connection, departure.cause, now_); });
    }
}

}  // namespace railhead::services
