/*
 * Moves packets and connection events between ENet and the queue that Poll hands out one by one.
 * Poll does the regular work: it starts the connection once a name lookup is ready, lets ENet
 * serve its socket, and turns what ENet reports into events. Send, Close and SetTimeout find their
 * peer by id and act on ENet directly. Each connection has a record that ENet's peer and its
 * outgoing packets point to, so the record must outlive them. A connection closed by the caller
 * can keep its record, hidden and silent, until ENet reports its end.
 */
#include "protocol/transport/udp_endpoint.h"

#include <enet/enet.h>

#include <algorithm>
#include <deque>
#include <future>
#include <thread>
#include <unordered_map>

#include "protocol/value.h"

namespace railhead::protocol {
namespace {

constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;
constexpr std::size_t kChannels = 2;
constexpr int kHostSocketBuffer = 4 * 1024 * 1024;
constexpr std::size_t kMaxPacketBytes = kMaxMessageBytes + 64;
constexpr enet_uint32 kSweepIntervalMs = 100;
constexpr enet_uint32 kMaxExtraResendWaitMs = 500;

// Rounds up, so a fraction of a millisecond becomes 1 and not 0, which would make Wait return
// without sleeping and enet_peer_timeout fall back to its defaults.
enet_uint32 ToMilliseconds(Time time) {
    return static_cast<enet_uint32>(std::chrono::ceil<std::chrono::milliseconds>(time).count());
}

using Lookup = std::future<std::optional<ENetAddress>>;

/// A name is looked up on a thread of its own, because the resolver can take seconds.
Lookup LookUp(const std::string& host, std::uint16_t port) {
    // The task holds its own copy of the name, since it may outlive the caller. Dropping its
    // future does not wait for the thread, as one from std::async would.
    std::packaged_task<std::optional<ENetAddress>()> task([host, port] {
        ENetAddress address{.port = port};
        return enet_address_set_host(&address, host.c_str()) == 0 ? std::optional(address) : std::nullopt;
    });
    Lookup lookup = task.get_future();
    // A numeric address needs no resolver, so its future is ready on return.
    if (ENetAddress numeric{}; enet_address_set_host_ip(&numeric, host.c_str()) == 0) {
        task();
    } else {
        std::thread(std::move(task)).detach();
    }
    return lookup;
}

/// ENet doubles its wait after each resend without bound, so a link that was down for some seconds would stay
/// silent for as long again, and a time-out would be noticed late.
void CapResendWaits(ENetPeer& peer, enet_uint32 now) {
    // With a round trip of 80 ms the cap is 2 * 80 + 500 = 660 ms.
    const enet_uint32 cap = 2 * peer.roundTripTime + kMaxExtraResendWaitMs;
    ENetList* sent = &peer.sentReliableCommands;
    for (auto node = enet_list_begin(sent); node != enet_list_end(sent); node = enet_list_next(node)) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(node);
        if (command->roundTripTimeout <= cap) continue;
        command->roundTripTimeout = cap;
        // ENet examines a peer's resend waits only from nextTimeout on, so without this a
        // shortened wait would go unnoticed until the old, longer one was over.
        peer.nextTimeout = now;
    }
}

class EnetEndpoint final : public UdpEndpoint {
public:
    using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

    static Host CreateHost(const ENetAddress* address, std::size_t peers) {
        Host host(enet_host_create(address, peers, kChannels, 0, 0), enet_host_destroy);
        if (host) {
            host->maximumPacketSize = kMaxPacketBytes;
            host->maximumWaitingData = 4 * kMaxPacketBytes;
        }
        return host;
    }

    explicit EnetEndpoint(Host host, Lookup target = {})
        : host_(std::move(host)), target_(std::move(target)) {}

    // Packets point at their peer's record, so the host must go first.
    ~EnetEndpoint() override { host_.reset(); }

    std::optional<Event> Poll() override {
        // get() leaves the future invalid, so one lookup leads to one Connect.
        if (target_.valid() && target_.wait_for(Time::zero()) == std::future_status::ready)
            Connect(target_.get());
        // Some ENet events yield nothing, such as a packet from a closed peer, so this goes on
        // until an event is queued or ENet has none left.
        while (events_.empty() && host_) {
            // Serving visits every peer, so what has already arrived is handed out first.
            ENetEvent event{};
            if (enet_host_check_events(host_.get(), &event) <= 0 && !Serve(event)) break;
            Translate(event);
        }
        if (events_.empty()) return std::nullopt;
        Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    void Send(ConnectionId id, Bytes bytes, Delivery delivery) override {
        Peer* peer = Find(id);
        if (!peer) return;
        // The test comes before this packet is added, so one packet may pass the limit; a later
        // Send that still finds the count above it ends the connection.
        if (peer->queuedBytes > kMaxUnacknowledgedBytes) return Abort(*peer, DisconnectCause::OverLimit);

        const bool reliable = delivery == Delivery::Reliable;
        // ENet copies the bytes. Without the fragment flag it would send the pieces of a large
        // unreliable packet reliably.
        ENetPacket* packet =
            enet_packet_create(bytes.data(), bytes.size(),
                               reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
        // Counted before the send, because enet_packet_destroy below runs the callback too: a
        // refused packet of 1000 bytes adds 1000 and takes 1000 off again.
        peer->queuedBytes += bytes.size();
        packet->userData = peer;
        packet->freeCallback = [](ENetPacket* done) {
            static_cast<Peer*>(done->userData)->queuedBytes -= done->dataLength;
        };
        if (enet_peer_send(peer->link, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0) {
            enet_packet_destroy(packet);
        }
    }

    void Flush() override {
        if (host_) enet_host_flush(host_.get());
    }

    void Close(ConnectionId id, DisconnectCause cause) override {
        target_ = {};
        // The caller hears nothing more of a connection it has closed, not even what was already
        // queued.
        std::erase_if(events_, [id](const Event& event) { return event.peer == id; });
        Peer* peer = Find(id);
        if (!peer) return;
        peer->closed = true;
        enet_peer_disconnect_later(peer->link, static_cast<enet_uint32>(cause));
        // ENet resets a peer that was still connecting at once and reports no end for it, so its
        // record must go here or Idle would stay false.
        if (peer->link->state == ENET_PEER_STATE_DISCONNECTED) Forget(*peer);
    }

    // A closed connection counts until its record is gone, so polling until this holds lets its
    // last packets leave.
    bool Idle() const override { return peers_.empty() && !target_.valid(); }

    Time RoundTrip(ConnectionId id) const override {
        const auto found = peers_.find(id);
        return std::chrono::milliseconds(found == peers_.end() ? 0 : found->second.link->roundTripTime);
    }

    void SetTimeout(ConnectionId id, Time timeout) override {
        if (const Peer* peer = Find(id)) {
            // With equal bounds the time-out is a fixed span, whatever the number of resends; the
            // 0 keeps ENet's default for that number.
            enet_peer_timeout(peer->link, 0, ToMilliseconds(timeout), ToMilliseconds(timeout));
        }
    }

    std::uint16_t Port() const override { return host_ ? host_->address.port : 0; }

    void Wait(Time limit) override {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
        if (host_) enet_socket_wait(host_->socket, &condition, ToMilliseconds(limit));
    }

private:
    // ENet holds raw pointers to this record in the peer's data and in each outgoing packet. The
    // unordered_map keeps its elements in place when it grows, so they stay valid until Forget.
    struct Peer {
        ConnectionId id = 0;
        ENetPeer* link = nullptr;
        std::size_t queuedBytes = 0;
        bool connected = false;
        // Hides the peer from Find and silences its events.
        bool closed = false;
    };

    Peer* Find(ConnectionId id) {
        const auto found = peers_.find(id);
        return found == peers_.end() || found->second.closed ? nullptr : &found->second;
    }

    // Ids count up from kHostPeer, so a dialled connection gets the id under which Connect reports
    // failure. The record must be in the map before SetTimeout, which looks it up.
    Peer& Adopt(ENetPeer* link) {
        const ConnectionId id = nextId_++;
        Peer& peer = peers_[id] = Peer{.id = id, .link = link};
        link->data = &peer;
        SetTimeout(id, kDefaultTimeout);
        return peer;
    }

    void Forget(Peer& peer) {
        // The reset frees queued packets, whose callbacks still write to the record, so it comes
        // before the erase.
        enet_peer_reset(peer.link);
        // ENet uses its peers again and does not clear this pointer; a new connection would be
        // taken for the old one.
        peer.link->data = nullptr;
        // Erases by a copy of the id, since peer.id lies in the element being destroyed. The
        // reference is dead afterwards.
        peers_.erase(ConnectionId{peer.id});
    }

    void ReportEnd(ConnectionId id, DisconnectCause cause) {
        events_.push_back({.kind = Event::Kind::Disconnected, .peer = id, .cause = cause});
    }

    // ENet reports no event for a disconnect_now, so the end is queued here, while the record
    // still exists.
    void Abort(Peer& peer, DisconnectCause cause) {
        enet_peer_disconnect_now(peer.link, static_cast<enet_uint32>(cause));
        ReportEnd(peer.id, cause);
        Forget(peer);
    }

    // A missing host, an unknown name and a refused connect all end as Unreachable. Success is
    // reported later, by ENet's connect event.
    void Connect(const std::optional<ENetAddress>& address) {
        ENetPeer* link = host_ && address ? enet_host_connect(host_.get(), &*address, kChannels, 0) : nullptr;
        if (!link) return ReportEnd(kHostPeer, DisconnectCause::Unreachable);
        Adopt(link);
    }

    bool Serve(ENetEvent& event) {
        const enet_uint32 now = host_->serviceTime;
        // Unsigned subtraction survives the clock's wrap: from 4294967246 to 50 it gives 100.
        if (now - lastSweep_ >= kSweepIntervalMs) {
            lastSweep_ = now;
            for (auto& [id, peer] : peers_) CapResendWaits(*peer.link, now);
        }
        return enet_host_service(host_.get(), &event, 0) > 0;
    }

    void Translate(const ENetEvent& event) {
        auto* peer = static_cast<Peer*>(event.peer->data);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // A dialled peer already has its record; one that connects to a listener gets it here.
            OnConnect(peer ? *peer : Adopt(event.peer));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            if (peer && !peer->closed) OnReceive(*peer, event);
            enet_packet_destroy(event.packet);
        } else if (peer) {
            if (!peer->closed) ReportEnd(peer->id, CauseOfEnd(*peer, event.data));
            Forget(*peer);
        }
    }

    void OnConnect(Peer& peer) {
        peer.connected = true;
        // ENet's throttle would drop state and voice whenever the round trip wavers.
        enet_peer_throttle_configure(peer.link, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        events_.push_back({.kind = Event::Kind::Connected, .peer = peer.id});
    }

    void OnReceive(const Peer& peer, const ENetEvent& event) {
        events_.push_back({
            .kind = Event::Kind::Received,
            .peer = peer.id,
            .packet = Bytes(event.packet->data, event.packet->data + event.packet->dataLength),
            .delivery = event.channelID == kReliableChannel ? Delivery::Reliable : Delivery::Unreliable,
        });
    }

    /// ENet reports silence as 0. That is also ByClient, but a client that leaves has said so in a sealed
    /// message.
    static DisconnectCause CauseOfEnd(const Peer& peer, enet_uint32 given) {
        if (given != 0) return CauseFromWire(given);
        return peer.connected ? DisconnectCause::TimedOut : DisconnectCause::Unreachable;
    }

    Host host_;
    Lookup target_;
    std::unordered_map<ConnectionId, Peer> peers_;
    std::deque<Event> events_;
    ConnectionId nextId_ = kHostPeer;
    enet_uint32 lastSweep_ = 0;
};

}  // namespace

std::unique_ptr<UdpEndpoint> UdpEndpoint::Listen(const std::string& host, std::uint16_t port,
                                                 Capacity capacity) {
    // Waits for the resolver, unlike Dial.
    const std::optional<ENetAddress> address = LookUp(host, port).get();
    if (!address) {
        errno = EADDRNOTAVAIL;
        return nullptr;
    }
    // ENet refuses to create a host with more peers than its protocol can number, so a larger
    // capacity is cut down.
    auto listener = EnetEndpoint::CreateHost(
        &*address, std::min<std::size_t>(capacity.peers, ENET_PROTOCOL_MAXIMUM_PEER_ID));
    if (!listener) return nullptr;
    listener->duplicatePeers = capacity.peersPerAddress;
    enet_socket_set_option(listener->socket, ENET_SOCKOPT_RCVBUF, kHostSocketBuffer);
    enet_socket_set_option(listener->socket, ENET_SOCKOPT_SNDBUF, kHostSocketBuffer);
    return std::make_unique<EnetEndpoint>(std::move(listener));
}

std::unique_ptr<UdpEndpoint> UdpEndpoint::Dial(const std::string& host, std::uint16_t port) {
    auto caller = EnetEndpoint::CreateHost(nullptr, 1);
    // Nobody may take the one place by connecting to a client.
    if (caller) caller->duplicatePeers = 0;
    // The host may be null here; Poll then reports Unreachable once the lookup is done.
    return std::make_unique<EnetEndpoint>(std::move(caller), LookUp(host, port));
}

}  // namespace railhead::protocol
