/*
 * Simulates connections by passing datagrams between mailboxes that are sorted by virtual arrival
 * time. Dial makes two mailboxes and gives each end a Plug; the listening node turns its Plug into
 * a Side at its next pump. A Side numbers, acknowledges, resends and reorders datagrams, and puts
 * events in its node's queue, from which Poll takes them. All nodes share one World with the
 * clock, the dice and the digest, so the order in which endpoints are polled and used is part of
 * what makes a run repeatable. Time moves only through Advance, and resends and timeouts happen
 * only inside Poll.
 */
#include "protocol/transport/memory_network.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace railhead::protocol {
namespace {

using namespace std::chrono_literals;

constexpr Time kPingInterval = 500ms;
constexpr Time kFirstResendWait = 200ms;
constexpr Time kResendMargin = 20ms;

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;
constexpr std::uint64_t kFnvPrime = 0x100000001b3;

struct Datagram {
    /// The first three share one numbering, and are sent again until they are acknowledged.
    enum class Kind { Reliable, Ping, Close, Unreliable, Acknowledgement };

    Kind kind = Kind::Ping;
    std::uint64_t number = 0;
    /// An acknowledgement repeats the time of what it answers.
    Time sentAt{};
    Bytes packet;
    DisconnectCause cause = DisconnectCause::ByClient;
};

/// The datagrams on their way to one side, by time of arrival.
using Mailbox = std::multimap<Time, Datagram>;

/// What one side of a connection holds of it.
struct Plug {
    // Both sides point to the same faults, so a change to them takes effect in both directions at
    // once.
    std::shared_ptr<const LineFaults> faults;
    std::shared_ptr<Mailbox> own;
    // Weak, so that once the other endpoint is destroyed, datagrams to it vanish and this side
    // notices only through its timeout.
    std::weak_ptr<Mailbox> other;
};

}  // namespace

struct MemoryNetwork::World {
    explicit World(std::uint64_t seed) : dice(seed) {}

    // The clock goes in before the bytes, so the same packet delivered at another time, or in
    // another order, gives another digest.
    void Witness(ByteView bytes) {
        digest = (digest ^ static_cast<std::uint64_t>(now.count())) * kFnvPrime;
        for (const std::uint8_t byte : bytes) digest = (digest ^ byte) * kFnvPrime;
    }

    LineDice dice;
    Time now{};
    std::uint64_t digest = kFnvOffset;
    /// The listener's queue of new connections.
    std::weak_ptr<std::vector<Plug>> callers;
};

/// One side of one connection.
class MemoryNetwork::Side {
public:
    Side(World& world, Plug plug, ConnectionId id, bool dialed)
        : world_(world), plug_(std::move(plug)), id_(id), dialed_(dialed), lastHeard_(world.now) {
        // The dialing side speaks first. This ping takes reliable number 0 and is what makes the
        // host's side report Connected, so the client's first reliable packet has number 1.
        if (dialed_) SendUntilAcknowledged({.kind = Datagram::Kind::Ping});
    }

    void Send(Bytes packet, Delivery delivery) {
        if (closed_) return;
        if (delivery == Delivery::Reliable)
            return SendUntilAcknowledged({.kind = Datagram::Kind::Reliable, .packet = std::move(packet)});
        Transmit(
            {.kind = Datagram::Kind::Unreliable, .number = nextUnreliable_++, .packet = std::move(packet)});
    }

    void Close(DisconnectCause cause) {
        if (closed_) return;
        // Close takes the next reliable number, so the other side acts on it only after every
        // reliable packet sent before it.
        SendUntilAcknowledged({.kind = Datagram::Kind::Close, .cause = cause});
        closed_ = true;
    }

    void Pump(std::deque<Endpoint::Event>& events) {
        Mailbox& mailbox = *plug_.own;
        while (!ended_ && !mailbox.empty() && mailbox.begin()->first <= world_.now) {
            Datagram datagram = std::move(mailbox.extract(mailbox.begin()).mapped());
            // A datagram already under way is lost too if the line is cut when it is taken from
            // the mailbox.
            if (!plug_.faults->cut) Receive(std::move(datagram), events);
        }
        if (ended_) return;
        // A closed side lives on until everything is acknowledged, its Close included. If an
        // acknowledgement never comes, the timeout below ends it, and End stays silent either way.
        if (closed_ && unacknowledged_.empty()) return End(DisconnectCause::ByClient, events);
        if (unacknowledgedBytes_ > Endpoint::kMaxUnacknowledgedBytes)
            return End(DisconnectCause::OverLimit, events);
        if (world_.now - lastHeard_ >= timeout) {
            return End(connected_ ? DisconnectCause::TimedOut : DisconnectCause::Unreachable, events);
        }
        KeepTrying();
    }

    bool Ended() const { return ended_; }

    Time timeout = kDefaultTimeout;
    std::optional<Time> roundTrip;

private:
    void Transmit(const Datagram& datagram) {
        const auto mailbox = plug_.other.lock();
        if (!mailbox) return;
        for (const Time delay : world_.dice.Delays(*plug_.faults))
            mailbox->emplace(world_.now + delay, datagram);
    }

    void SendUntilAcknowledged(Datagram datagram) {
        datagram.number = nextReliable_++;
        datagram.sentAt = lastSent_ = world_.now;
        Transmit(datagram);
        // The size must be counted before the next line moves the packet away. OnAcknowledged
        // subtracts the same amount.
        unacknowledgedBytes_ += datagram.packet.size();
        unacknowledged_.emplace(datagram.number, std::move(datagram));
    }

    void KeepTrying() {
        // With a round trip of 40 ms the wait is 40 * 3 / 2 + 20 = 80 ms. Before the first sample
        // it is 200 ms.
        const Time wait = roundTrip ? *roundTrip * 3 / 2 + kResendMargin : kFirstResendWait;
        for (auto& [number, datagram] : unacknowledged_) {
            if (world_.now - datagram.sentAt < wait) continue;
            // Each copy carries its own time, and the acknowledgement repeats it. A packet sent at
            // 0 and again at 200 ms, whose second copy is answered at 240 ms, gives a sample of 40
            // ms, not 240.
            datagram.sentAt = world_.now;
            Transmit(datagram);
        }
        // Pings are needed only when nothing is unacknowledged, since resends already keep the
        // line busy. Their answers keep lastHeard_ fresh on a quiet connection.
        if (connected_ && unacknowledged_.empty() && world_.now - lastSent_ >= kPingInterval) {
            SendUntilAcknowledged({.kind = Datagram::Kind::Ping});
        }
    }

    void Receive(Datagram datagram, std::deque<Endpoint::Event>& events) {
        lastHeard_ = world_.now;
        // Whatever arrives first opens the connection, even an acknowledgement. A side closed
        // before that never reports Connected.
        if (!std::exchange(connected_, true) && !closed_) {
            events.push_back({.kind = Endpoint::Event::Kind::Connected, .peer = id_});
        }
        if (datagram.kind == Datagram::Kind::Acknowledgement) return OnAcknowledged(datagram);
        if (datagram.kind == Datagram::Kind::Unreliable) {
            // Drops late and doubled packets but accepts gaps: after number 5, number 3 is ignored
            // and 8 is delivered.
            if (datagram.number < expectedUnreliable_) return;
            expectedUnreliable_ = datagram.number + 1;
            return Deliver(std::move(datagram.packet), Delivery::Unreliable, events);
        }

        // Sent even for a datagram seen before, because the earlier acknowledgement may have been
        // lost and the sender would go on resending.
        Transmit(
            {.kind = Datagram::Kind::Acknowledgement, .number = datagram.number, .sentAt = datagram.sentAt});
        if (datagram.number >= expectedReliable_) ahead_.emplace(datagram.number, std::move(datagram));
        // Hands over whatever is now in turn. If 0, 2 and 1 arrive, 2 waits in ahead_ until 1
        // comes, then both go out and 3 is expected next.
        while (auto next = ahead_.extract(expectedReliable_)) {
            ++expectedReliable_;
            Datagram& due = next.mapped();
            if (due.kind == Datagram::Kind::Reliable)
                Deliver(std::move(due.packet), Delivery::Reliable, events);
            if (due.kind == Datagram::Kind::Close) End(due.cause, events);
        }
    }

    void OnAcknowledged(const Datagram& acknowledgement) {
        const Time sample = world_.now - acknowledgement.sentAt;
        // A new sample counts for one eighth: 40 ms followed by a sample of 80 ms gives (280 + 80)
        // / 8 = 45 ms.
        roundTrip = roundTrip ? (*roundTrip * 7 + sample) / 8 : sample;
        // A second acknowledgement of the same number finds nothing here, so its bytes are not
        // subtracted twice.
        if (const auto done = unacknowledged_.extract(acknowledgement.number)) {
            unacknowledgedBytes_ -= done.mapped().packet.size();
        }
    }

    void Deliver(Bytes packet, Delivery delivery, std::deque<Endpoint::Event>& events) {
        if (closed_) return;
        world_.Witness(packet);
        events.push_back({.kind = Endpoint::Event::Kind::Received,
                          .peer = id_,
                          .packet = std::move(packet),
                          .delivery = delivery});
    }

    void End(DisconnectCause cause, std::deque<Endpoint::Event>& events) {
        ended_ = true;
        // Silent after our own Close, and for a host's side that never heard from its client. A
        // dialed side does report, so a failed dial gives Disconnected without a Connected before
        // it.
        if (closed_ || !(connected_ || dialed_)) return;
        events.push_back({.kind = Endpoint::Event::Kind::Disconnected, .peer = id_, .cause = cause});
    }

    World& world_;
    Plug plug_;
    ConnectionId id_;
    bool dialed_;
    bool connected_ = false;
    bool closed_ = false;
    bool ended_ = false;
    Time lastHeard_;
    Time lastSent_{};

    std::uint64_t nextReliable_ = 0;
    std::uint64_t nextUnreliable_ = 0;
    std::map<std::uint64_t, Datagram> unacknowledged_;
    std::size_t unacknowledgedBytes_ = 0;

    std::uint64_t expectedReliable_ = 0;
    std::uint64_t expectedUnreliable_ = 0;
    /// Arrived before their turn.
    std::map<std::uint64_t, Datagram> ahead_;
};

class MemoryNetwork::Node final : public Endpoint {
public:
    explicit Node(std::shared_ptr<World> world) : world_(std::move(world)) {}

    void Listen() { world_->callers = callers_; }

    void Add(Plug plug, bool dialed) {
        const ConnectionId id = nextId_++;
        sides_.try_emplace(id, *world_, std::move(plug), id, dialed);
    }

    std::optional<Event> Poll() override {
        // Pumps only once the queue is empty, so the events of one pump are all given out before
        // the sides look at their mailboxes again.
        if (events_.empty()) Pump();
        if (events_.empty()) return std::nullopt;
        Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    void Send(ConnectionId peer, Bytes packet, Delivery delivery) override {
        if (const auto side = sides_.find(peer); side != sides_.end())
            side->second.Send(std::move(packet), delivery);
    }

    void Flush() override {}

    void Close(ConnectionId peer, DisconnectCause cause) override {
        // Events already queued for the peer must go as well, or a later Poll would still name it.
        // Its Side stays until the Close is through, which keeps Idle false.
        std::erase_if(events_, [peer](const Event& event) { return event.peer == peer; });
        if (const auto side = sides_.find(peer); side != sides_.end()) side->second.Close(cause);
    }

    bool Idle() const override { return sides_.empty(); }

    Time RoundTrip(ConnectionId peer) const override {
        const auto side = sides_.find(peer);
        return side == sides_.end() ? Time() : side->second.roundTrip.value_or(Time());
    }

    void SetTimeout(ConnectionId peer, Time timeout) override {
        if (const auto side = sides_.find(peer); side != sides_.end()) side->second.timeout = timeout;
    }

private:
    void Pump() {
        for (Plug& plug : std::exchange(*callers_, {})) Add(std::move(plug), false);
        // The sides draw from the shared dice in order of id, which keeps the run repeatable.
        for (auto& [id, side] : sides_) side.Pump(events_);
        std::erase_if(sides_, [](const auto& entry) { return entry.second.Ended(); });
    }

    // Keeps alive the World that the sides hold by plain reference, even when the MemoryNetwork is
    // gone.
    std::shared_ptr<World> world_;
    std::shared_ptr<std::vector<Plug>> callers_ = std::make_shared<std::vector<Plug>>();
    std::map<ConnectionId, Side> sides_;
    std::deque<Event> events_;
    // A dialing node adds just one side, which therefore gets kHostPeer. A listening node counts
    // up from there.
    ConnectionId nextId_ = kHostPeer;
};

MemoryNetwork::MemoryNetwork(std::uint64_t seed) : world_(std::make_shared<World>(seed)) {}

std::unique_ptr<Endpoint> MemoryNetwork::Listen() {
    auto node = std::make_unique<Node>(world_);
    node->Listen();
    return node;
}

std::unique_ptr<Endpoint> MemoryNetwork::Dial(std::shared_ptr<const LineFaults> faults) {
    const auto atClient = std::make_shared<Mailbox>();
    const auto atHost = std::make_shared<Mailbox>();
    // With no listener nobody keeps atHost after this call, so the client's pings go nowhere and
    // the dial ends as Unreachable.
    if (const auto callers = world_->callers.lock()) callers->push_back({faults, atHost, atClient});
    auto node = std::make_unique<Node>(world_);
    node->Add({std::move(faults), atClient, atHost}, true);
    return node;
}

void MemoryNetwork::Advance(Time now) {
    world_->now = now;
}

std::uint64_t MemoryNetwork::Digest() const {
    return world_->digest;
}

void MemoryNetwork::Witness(ByteView bytes) {
    world_->Witness(bytes);
}

}  // namespace railhead::protocol
