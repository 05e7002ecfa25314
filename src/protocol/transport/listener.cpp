/*
 * Stands between an endpoint's raw packets and the code that answers a knock. A new peer gets a
 * random challenge and waits in strangers_. Its first reliable packet must open as a Hello, which
 * moves the peer to seals_ and comes out as Knocked; after that its packets are unsealed on the
 * way in and messages to it are sealed on the way out. Poll handles one event at a time, and the
 * limit on how long a stranger may wait is applied only by DropStragglers.
 */
#include "protocol/transport/listener.h"

#include <algorithm>

#include "base/log.h"
#include "protocol/message.h"

namespace railhead::protocol {
namespace {

// Bounds the whole first packet, public key included, before any key exchange is worked out for
// it.
constexpr std::size_t kMaxHelloBytes = 1024;
constexpr Time kHelloTimeout = 2 * kDefaultTimeout;

}  // namespace

// keys_ is made from the member entropy_, since the parameter has been moved from by then. This
// needs entropy_ to be declared before keys_.
Listener::Listener(Endpoint& endpoint, Entropy entropy)
    : endpoint_(endpoint), entropy_(std::move(entropy)), keys_(KeyPair::Generate(entropy_)) {}

std::optional<Listener::Event> Listener::Poll(Time now) {
    const std::optional<Endpoint::Event> event = endpoint_.Poll();
    if (!event) return std::nullopt;
    switch (event->kind) {
        case Endpoint::Event::Kind::Connected:
            Challenge(event->peer, now);
            break;
        case Endpoint::Event::Kind::Received:
            return OnPacket(*event);
        case Endpoint::Event::Kind::Disconnected:
            strangers_.erase(event->peer);
            // Only a peer that has knocked is reported as Ended. A stranger that vanishes was
            // never announced, so it ends as Absorbed.
            if (seals_.erase(event->peer) > 0) return Ended{event->peer, event->cause};
            break;
    }
    return Absorbed{};
}

void Listener::DropStragglers(Time now) {
    // Ids rise with time, so the oldest come first.
    while (!strangers_.empty() && now - strangers_.begin()->second.since > kHelloTimeout) {
        Close(strangers_.begin()->first, DisconnectCause::TimedOut);
    }
}

void Listener::Accept(ConnectionId connection) {
    Send(connection, kWelcome, Delivery::Reliable);
}

void Listener::Send(ConnectionId connection, ByteView message, Delivery delivery) {
    const auto seal = seals_.find(connection);
    // Lock takes the next number of its kind, and the other side counts reliable packets to know
    // theirs, so packets must be sent in the order they were locked.
    if (seal != seals_.end()) endpoint_.Send(connection, seal->second.Lock(message, delivery), delivery);
}

void Listener::Close(ConnectionId connection, DisconnectCause cause) {
    strangers_.erase(connection);
    seals_.erase(connection);
    endpoint_.Close(connection, cause);
}

void Listener::CloseAll(DisconnectCause cause) {
    while (!strangers_.empty()) Close(strangers_.begin()->first, cause);
    while (!seals_.empty()) Close(seals_.begin()->first, cause);
}

void Listener::Challenge(ConnectionId connection, Time now) {
    Stranger& stranger = strangers_[connection] = {.since = now};
    entropy_(stranger.challenge);
    endpoint_.Send(connection, Bytes(stranger.challenge.begin(), stranger.challenge.end()),
                   Delivery::Reliable);
}

Listener::Event Listener::OnHello(ConnectionId connection, Key challenge, ByteView packet) {
    std::optional<Seal> seal;
    if (packet.size() > kKeyBytes && packet.size() <= kMaxHelloBytes) {
        seal = Seal::ForHost(keys_, *ToKey(packet.first(kKeyBytes)), challenge);
    }
    const auto plain = seal ? seal->Unlock(packet.subspan(kKeyBytes), Delivery::Reliable) : std::nullopt;
    std::optional<Hello> hello = plain ? DecodeMessage<Hello>(*plain) : std::nullopt;
    if (!hello || static_cast<std::size_t>(hello->service) >= kServiceCount) {
        log::Info("Connection {} was dropped: its greeting could not be read", connection);
        Close(connection, DisconnectCause::Malformed);
        return Absorbed{};
    }
    strangers_.erase(connection);
    // Copied only now, after opening the Hello, so that the stored seal already expects the
    // client's next reliable packet, number 1.
    seals_.emplace(connection, *seal);
    return Knocked{connection, std::move(*hello)};
}

Listener::Event Listener::OnPacket(const Endpoint::Event& event) {
    const bool reliable = event.delivery == Delivery::Reliable;
    const auto seal = seals_.find(event.peer);
    if (seal == seals_.end()) {
        const auto stranger = strangers_.find(event.peer);
        // An unreliable packet can overtake the Hello, so from a stranger it is ignored and not
        // taken for a broken greeting.
        if (stranger == strangers_.end() || !reliable) return Absorbed{};
        return OnHello(event.peer, stranger->second.challenge, event.packet);
    }

    std::optional<Bytes> message = seal->second.Unlock(event.packet, event.delivery);
    if (message && !std::ranges::equal(*message, kGoodbye)) {
        return Received{event.peer, std::move(*message), event.delivery};
    }
    // A forged unreliable packet costs nothing. A reliable one has taken the true one's place for good.
    if (!message && !reliable) return Absorbed{};
    // Close reports nothing by itself, so the Ended below is how the caller learns of a goodbye or
    // an unreadable reliable packet.
    const DisconnectCause cause = message ? DisconnectCause::ByClient : DisconnectCause::Malformed;
    Close(event.peer, cause);
    return Ended{event.peer, cause};
}

}  // namespace railhead::protocol
