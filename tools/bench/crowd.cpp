/*
 * Plays many room clients from one thread and measures how long their messages take to reach their
 * room-mates. The steps run in order: LogIn gets credentials, TakeSeats opens the connections and
 * fills the rooms, Play sends on a schedule while receiving, and AwaitStragglers gives late
 * messages time to arrive. Every message carries its sending time, which Note subtracts from the
 * time of receipt; this works because both ends read the same stopwatch. What ought to arrive is
 * counted at sending, so losses show as a gap between the samples and the counts.
 */
#include "bench/crowd.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "base/random.h"
#include "harness/guest_login.h"

namespace railhead::bench {

using namespace protocol;
using namespace protocol::rooms;
using namespace std::chrono_literals;

namespace {

// A player streams an avatar ten times a second, and averages a few remote calls in between.
constexpr Time kStateInterval = 100ms;
constexpr Time kCallInterval = 333ms;
constexpr std::size_t kStateBytes = 48;

constexpr Time kRest = 200us;
constexpr Time kSeatingLimit = 60s;
constexpr Time kStragglerLimit = 3s;

// Integer division groups the clients: 0 to 5 share "room 0" and 6 to 11 share "room 1".
std::string RoomOf(int number) {
    return fmt::format("room {}", number / Crowd::kRoomSize);
}

}  // namespace

// Joins the raw samples rather than any averages, so percentiles can still be taken over the sum
// of several tallies.
void Crowd::Tally::Add(const Tally& other) {
    callMs.insert(callMs.end(), other.callMs.begin(), other.callMs.end());
    stateMs.insert(stateMs.end(), other.stateMs.begin(), other.stateMs.end());
    callsDue += other.callsDue;
    statesDue += other.statesDue;
}

Crowd::Crowd(const ServerAddress& server, const std::vector<int>& numbers, Stopwatch stopwatch)
    : dialer_(Dialer::To(server)), stopwatch_(std::move(stopwatch)) {
    for (const int number : numbers) {
        // Counts the members given to this crowd, less the member itself: 6 to 11 have 5
        // room-mates each. A room split between crowds would come out too small, and so would the
        // deliveries due.
        const auto together = [number](int other) { return other / kRoomSize == number / kRoomSize; };
        members_.push_back(
            {.number = number, .roomMates = static_cast<int>(std::ranges::count_if(numbers, together)) - 1});
    }
}

void Crowd::LogIn() {
    for (Member& member : members_) {
        harness::LogInAsGuest(dialer_->Http(), fmt::format("bench device {}", member.number),
                              [&member](const std::optional<Credentials>& login) {
                                  // A failed login is stored as empty credentials, so the wait
                                  // below ends at once instead of running to its limit. The token
                                  // check then tells failure from success.
                                  member.credentials = login.value_or(Credentials{});
                              });
        if (!ListenUntil([&] { return member.credentials.has_value(); }, kSeatingLimit) ||
            member.credentials->token.empty()) {
            throw std::runtime_error("A client could not log in.");
        }
    }
}

void Crowd::TakeSeats() {
    // Founders must be inside first, since the others join rooms by name and those have to exist
    // by then.
    Seat(true);
    Seat(false);
}

void Crowd::Seat(bool founders) {
    for (Member& member : members_) {
        if ((member.number % kRoomSize == 0) != founders) continue;
        const std::string room = RoomOf(member.number);
        member.connection = dialer_->Connect(ServiceId::Rooms, *member.credentials);
        member.connection->Send(EncodeRequest(request::Hello{.version = "bench"}));
        member.connection->Send(
            founders ? EncodeRequest(request::CreateRoom{{.name = room, .maxPlayers = kRoomSize}})
                     : EncodeRequest(request::JoinRoom{room}));
    }
    // Members of the second pass have no connection during the first, so they don't hold it up.
    // The actor number is filled in by Note when the server reports the entry.
    const auto waiting = [](const Member& member) { return member.connection && member.actor == kNobody; };
    if (!ListenUntil([&] { return std::ranges::none_of(members_, waiting); }, kSeatingLimit)) {
        throw std::runtime_error("A client did not get into its room.");
    }
}

void Crowd::Play(Time start, Time end) {
    for (Member& member : members_) {
        Random random(member.number);
        // Each member starts at its own offset within the interval, so the crowd doesn't send in
        // bursts. Seeding with the member's number repeats the offsets on each run.
        member.nextState = start + Time(random.Range(0, static_cast<int>(kStateInterval.count())));
        member.nextCall = start + Time(random.Range(0, static_cast<int>(kCallInterval.count())));
    }
    while (stopwatch_() < end) {
        for (Member& member : members_) {
            Speak(member);
            Listen(member);
        }
        std::this_thread::sleep_for(kRest);
    }
}

void Crowd::AwaitStragglers() {
    const auto complete = [this] {
        return std::ssize(tally_.callMs) >= tally_.callsDue && std::ssize(tally_.stateMs) >= tally_.statesDue;
    };
    // The result is not used: states are sent unreliably and may never arrive, so running out of
    // time here is no error.
    ListenUntil(complete, kStragglerLimit);
}

void Crowd::Speak(Member& member) {
    const ObjectId avatar{member.actor, 1};
    if (stopwatch_() >= member.nextState) {
        // Steps from the planned time, not from now, so a delay doesn't lower the rate. If a state
        // due at 100 ms goes out at 250, the next is due at 200 and follows on the next pass.
        member.nextState += kStateInterval;
        // One sending is due once at each room-mate, so in a full room of six it adds 5.
        tally_.statesDue += member.roomMates;
        member.connection->Send(EncodeRequest(request::SendStates{Seconds(), {{avatar, Bytes(kStateBytes)}}}),
                                Delivery::Unreliable);
    }
    if (stopwatch_() >= member.nextCall) {
        member.nextCall += kCallInterval;
        tally_.callsDue += member.roomMates;
        member.connection->Send(EncodeRequest(request::Call{
            .call = {.object = avatar, .method = "_Shoot", .arguments = {Seconds(), WireVector{}}}}));
    }
}

void Crowd::Listen(Member& member) {
    // Empties the queue on each visit, because a message left waiting would have that wait added
    // to its measured time.
    while (const std::optional<Connection::Event> event = member.connection->Poll()) {
        if (const auto* received = std::get_if<Connection::Received>(&*event)) {
            Note(member, DecodeNotice(received->message).value());
        } else if (const auto* closed = std::get_if<Connection::Closed>(&*event)) {
            throw std::runtime_error(fmt::format("A client was disconnected: {}.", Describe(closed->cause)));
        }
    }
}

void Crowd::Note(Member& member, const Notice& notice) {
    const auto millisecondsSince = [this](double sentAt) { return (Seconds() - sentAt) * 1000; };
    if (const auto* entered = std::get_if<notice::Entered>(&notice)) {
        member.actor = entered->actor;
    } else if (const auto* called = std::get_if<notice::Called>(&notice)) {
        tally_.callMs.push_back(millisecondsSince(called->call.arguments.at(0).Or(0.0)));
    } else if (const auto* states = std::get_if<notice::States>(&notice)) {
        for (const SentStates& sent : states->bySender) {
            // The member's own states are left out, since the count of those due covers only
            // room-mates.
            if (sent.sender != member.actor) tally_.stateMs.push_back(millisecondsSince(sent.sentAt));
        }
    }
}

bool Crowd::ListenUntil(const std::function<bool()>& done, Time limit) {
    const Time end = stopwatch_() + limit;
    while (!done() && stopwatch_() < end) {
        // The login answers come in through the dialer, at a time when no member has a connection
        // yet.
        dialer_->Poll();
        for (Member& member : members_) {
            if (member.connection) Listen(member);
        }
        std::this_thread::sleep_for(kRest);
    }
    // Asked once more, so that success on the very last pass is not reported as a timeout.
    return done();
}

}  // namespace railhead::bench
