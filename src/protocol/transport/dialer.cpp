/*
 * Connects a client to a host's services: an HTTPS request fetches the port and the host's key,
 * then a handshake over the dialed endpoint leads to sealed messages. Connect creates a Session,
 * shared by the dialer, the pending request and the caller's Handle. Poll on the dialer drives the
 * request and pumps the sessions, which queue events for the Handle to collect. A session that has
 * ended stays with the dialer until its endpoint is idle, and its byte count is then added to the
 * service's total.
 */
#include "protocol/transport/dialer.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "base/log.h"
#include "protocol/http/https_client.h"
#include "protocol/message.h"
#include "protocol/transport/handshake.h"
#include "protocol/transport/seal.h"
#include "protocol/transport/udp_endpoint.h"

namespace railhead::protocol {

/// The client's half of the handshake, and the connection after it.
class Dialer::Session {
public:
    Session(Hello hello, const KeyPair& keys) : hello_(std::move(hello)), keys_(keys) {}

    void OnInfo(const HttpResult& result, const Dial& dial) {
        // The caller may have closed the session while the request was under way; a late answer
        // must not dial for it.
        if (state_ != State::FetchingInfo) return;
        // Tested first because it is a failure too, and would otherwise be reported as
        // Unreachable.
        if (result.failure == HttpFailure::WrongFingerprint) return Close(DisconnectCause::WrongServer);
        const auto info = DecodeMessage<RealtimeInfo>(AsBytes(result.response.body));
        if (result.failure != HttpFailure::None || !info) return Close(DisconnectCause::Unreachable);
        if (info->version != kProtocolVersion) return Close(DisconnectCause::WrongVersion);
        const std::optional<Key> hostKey = ToKey(info->hostKey);
        // The range is checked before the cast below, which would turn port 70000 into 4464.
        if (!hostKey || !std::in_range<std::uint16_t>(info->port)) return Close(DisconnectCause::Malformed);

        hostKey_ = *hostKey;
        endpoint_ = dial(static_cast<std::uint16_t>(info->port));
        state_ = State::AwaitingChallenge;
    }

    void Pump() {
        if (!endpoint_) return;
        while (std::optional<Endpoint::Event> event = endpoint_->Poll()) {
            switch (event->kind) {
                case Endpoint::Event::Kind::Connected:
                    // Applies the timeout again once the peer is connected, since the caller may
                    // have chosen it before there was an endpoint.
                    SetTimeout(timeout_);
                    break;
                case Endpoint::Event::Kind::Received:
                    OnPacket(event->packet, event->delivery);
                    break;
                case Endpoint::Event::Kind::Disconnected:
                    End(event->cause);
                    break;
            }
        }
    }

    std::optional<Connection::Event> Poll() {
        // Queued events go out before the endpoint is read again, so their order holds. Until
        // OnInfo has dialed, pumping does nothing, and the dialer's own Poll has to move the
        // request along.
        if (events_.empty()) Pump();
        if (events_.empty()) return std::nullopt;
        std::optional<Connection::Event> event(std::move(events_.front()));
        events_.pop_front();
        return event;
    }

    void Send(ByteView message, Delivery delivery) {
        if (message.empty() || message.size() > kMaxMessageBytes) {
            log::Error("A message of {} bytes cannot be sent", message.size());
        } else if (state_ == State::Open) {
            // Only an open session transmits at once. Before that, reliable messages wait in
            // early_ and unreliable ones are dropped; after the end both are dropped.
            Transmit(seal_->Lock(message, delivery), delivery);
        } else if (state_ != State::Ended && delivery == Delivery::Reliable) {
            early_.emplace_back(message.begin(), message.end());
        }
    }

    void Flush() {
        if (endpoint_) endpoint_->Flush();
    }

    void Close(DisconnectCause cause) {
        // With two messages and Closed in the queue, only Closed is left; a queue that is already
        // empty stays so.
        if (state_ == State::Ended) {
            // Whoever closes wants nothing more, but is still owed the Closed event if it is waiting.
            if (events_.size() > 1) events_.erase(events_.begin(), events_.end() - 1);
            return;
        }
        events_.clear();
        HangUp(cause);
    }

    void SetTimeout(Time timeout) {
        timeout_ = timeout;
        if (endpoint_) endpoint_->SetTimeout(Endpoint::kHostPeer, timeout);
    }

    Time RoundTrip() const {
        return state_ == State::Open ? endpoint_->RoundTrip(Endpoint::kHostPeer) : Time();
    }
    bool IsOpen() const { return state_ == State::Open; }
    const Credentials& GetCredentials() const { return hello_.credentials; }
    // Ended is not enough: the goodbye may still be in the endpoint, which has to be pumped until
    // it is idle. Without an endpoint there is nothing to wait for.
    bool Finished() const { return state_ == State::Ended && (!endpoint_ || endpoint_->Idle()); }
    ServiceId Service() const { return hello_.service; }
    std::uint64_t BytesMoved() const { return bytesMoved_; }

private:
    // OnInfo, OnChallenge and OnWelcome each move one step forward; a failure or a close leads
    // from any step to Ended.
    enum class State { FetchingInfo, AwaitingChallenge, AwaitingWelcome, Open, Ended };

    void OnPacket(ByteView packet, Delivery delivery) {
        bytesMoved_ += packet.size();
        const bool reliable = delivery == Delivery::Reliable;
        if (state_ == State::AwaitingChallenge && reliable) return OnChallenge(packet);
        // An unreliable packet can overtake the welcome. It is dropped here, as OnWelcome would
        // take it for a malformed one and hang up.
        if (state_ != State::Open && !reliable) return;

        // A packet that does not unlock is fatal only if it was reliable; an unreliable one counts
        // as lost.
        std::optional<Bytes> message = seal_->Unlock(packet, delivery);
        if (!message) {
            // The transport has acknowledged a reliable packet, so the true one will never come.
            if (reliable) HangUp(DisconnectCause::Malformed);
        } else if (state_ == State::Open) {
            events_.emplace_back(Connection::Received{std::move(*message), delivery});
        } else {
            OnWelcome(*message);
        }
    }

    void OnChallenge(ByteView packet) {
        if (const std::optional<Key> challenge = ToKey(packet))
            seal_ = Seal::ForClient(keys_, hostKey_, *challenge);
        // Covers both a challenge that is no key and a seal that could not be made. With seal_
        // empty, HangUp sends no goodbye.
        if (!seal_) return HangUp(DisconnectCause::Malformed);

        Bytes answer = seal_->Lock(EncodeMessage<Hello>(hello_), Delivery::Reliable);
        // The public key is put in front after locking, so it travels unsealed ahead of the sealed
        // Hello.
        answer.insert(answer.begin(), keys_.publicKey.begin(), keys_.publicKey.end());
        Transmit(std::move(answer), Delivery::Reliable);
        state_ = State::AwaitingWelcome;
    }

    void OnWelcome(ByteView message) {
        if (!std::ranges::equal(message, kWelcome)) return HangUp(DisconnectCause::Malformed);
        // Must come before the loop: Send looks at the state, and would put the waiting messages
        // back into early_ instead of transmitting them. They leave in the order they were given.
        state_ = State::Open;
        events_.emplace_back(Connection::Opened{});
        for (const Bytes& waiting : std::exchange(early_, {})) Send(waiting, Delivery::Reliable);
    }

    void Transmit(Bytes packet, Delivery delivery) {
        // Counts sealed packets, as OnPacket does for the other direction, so the seal's overhead
        // is included.
        bytesMoved_ += packet.size();
        endpoint_->Send(Endpoint::kHostPeer, std::move(packet), delivery);
    }

    void HangUp(DisconnectCause cause) {
        // The goodbye has to be handed over before the endpoint is closed. A seal implies an
        // endpoint, since the challenge arrived through it.
        if (seal_) Transmit(seal_->Lock(kGoodbye, Delivery::Reliable), Delivery::Reliable);
        // The endpoint is told ByClient whatever the reason; the true cause goes to the caller in
        // the Closed event.
        if (endpoint_) endpoint_->Close(Endpoint::kHostPeer, DisconnectCause::ByClient);
        Flush();
        End(cause);
    }

    void End(DisconnectCause cause) {
        state_ = State::Ended;
        events_.emplace_back(Connection::Closed{cause});
    }

    Hello hello_;
    KeyPair keys_;
    Key hostKey_{};
    State state_ = State::FetchingInfo;
    Time timeout_ = kDefaultTimeout;
    std::unique_ptr<Endpoint> endpoint_;
    std::optional<Seal> seal_;
    std::vector<Bytes> early_;
    std::deque<Connection::Event> events_;
    std::uint64_t bytesMoved_ = 0;
};

/// What the caller holds. The session stays with the dialer until its last packets are through.
class Dialer::Handle final : public Connection {
public:
    explicit Handle(std::shared_ptr<Session> session) : session_(std::move(session)) {}
    // Dropping the handle hangs up. The dialer's share keeps the session alive while the goodbye
    // is on its way.
    ~Handle() override { session_->Close(DisconnectCause::ByClient); }

    std::optional<Event> Poll() override { return session_->Poll(); }
    void Send(ByteView message, Delivery delivery) override { session_->Send(message, delivery); }
    void Flush() override { session_->Flush(); }
    void Close(DisconnectCause cause) override { session_->Close(cause); }
    Time RoundTrip() const override { return session_->RoundTrip(); }
    void SetTimeout(Time timeout) override { session_->SetTimeout(timeout); }

private:
    std::shared_ptr<Session> session_;
};

Dialer::Dialer(std::unique_ptr<HttpClient> http, Dial dial, Entropy entropy)
    : http_(std::move(http)), dial_(std::move(dial)), entropy_(std::move(entropy)) {}

Dialer::~Dialer() = default;

std::unique_ptr<Dialer> Dialer::To(const ServerAddress& server) {
    // The host is copied because dialing happens later, when the caller's address may be gone. The
    // port comes from the fetched info, not from the address, whose port is for HTTPS.
    const auto dial = [host = server.host](std::uint16_t port) { return UdpEndpoint::Dial(host, port); };
    return std::make_unique<Dialer>(MakeHttpsClient(server), dial, SystemEntropy());
}

std::unique_ptr<Connection> Dialer::Connect(ServiceId service, Credentials credentials) {
    // Each connection has a key pair of its own.
    auto session =
        std::make_shared<Session>(Hello{service, std::move(credentials)}, KeyPair::Generate(entropy_));
    sessions_.push_back(session);
    // Asked anew each time: a host that has restarted has a new key.
    http_->Send({.method = HttpMethod::Get, .path = std::string(kRealtimeInfoPath)},
                [this, session](const HttpResult& result) { session->OnInfo(result, dial_); });
    return std::make_unique<Handle>(session);
}

void Dialer::Poll() {
    http_->Poll();
    for (const auto& session : sessions_) {
        session->Pump();
        // The bytes are saved just before the session is erased by the same test, so BytesMoved
        // neither loses them nor counts them twice.
        if (session->Finished())
            bytesOfEnded_[static_cast<std::size_t>(session->Service())] += session->BytesMoved();
    }
    std::erase_if(sessions_, [](const auto& session) { return session->Finished(); });
}

void Dialer::Flush() {
    for (const auto& session : sessions_) session->Flush();
}

std::optional<Credentials> Dialer::CredentialsInUse(ServiceId service) const {
    for (const auto& session : sessions_) {
        // Sessions still in their handshake are passed over, so the credentials returned are ones
        // the host has welcomed.
        if (session->Service() == service && session->IsOpen()) return session->GetCredentials();
    }
    return std::nullopt;
}

std::uint64_t Dialer::BytesMoved(ServiceId service) const {
    // Starts from the sessions already erased and adds those still held, so the total does not
    // drop when one ends.
    std::uint64_t bytes = bytesOfEnded_[static_cast<std::size_t>(service)];
    for (const auto& session : sessions_) {
        if (session->Service() == service) bytes += session->BytesMoved();
    }
    return bytes;
}

}  // namespace railhead::protocol
