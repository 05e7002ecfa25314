/*
 * Keeps the seats, options, master and objects of one room, and tells its members of each change.
 * A user comes in through Admit or Readmit, which both end in Introduce; Admit doesn't check for
 * space, so CheckJoin has to be asked first. Depart takes the connection off a seat and either
 * keeps the place, for Readmit or ExpirePlaces to settle later, or frees it at once. The room
 * holds no clock: each time-dependent method is given the current time.
 */
#include "services/rooms/room.h"

#include <algorithm>

namespace railhead::services {
namespace {

using namespace rooms;
using protocol::Time;
using std::chrono::milliseconds;

constexpr int kMaxTtlMs = 10 * 60 * 1000;
/// A time-to-live up to this keeps no place.
constexpr int kNoTtlMs = 1;
constexpr std::size_t kMaxLobbyKeys = 32;

// A seat without a connection is a place kept for someone who left and may return.
bool IsActive(const Seat& seat) {
    return seat.connection.has_value();
}

int PlacesOf(const RoomOptions& options) {
    // 0 stands for no limit of the room's own, so the general ceiling applies.
    return options.maxPlayers == 0 ? kMaxPlayersPerRoom : options.maxPlayers;
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

bool IsName(const std::string& name) {
    return name.size() <= kMaxNameBytes;
}

bool AreNames(const std::vector<std::string>& names, std::size_t most) {
    return names.size() <= most && std::ranges::all_of(names, IsName);
}

/// The same without its null values.
protocol::Map Settled(const protocol::Map& properties) {
    protocol::Map settled;
    ApplyChanges(settled, properties);
    return settled;
}

}  // namespace

Room::Room(Realm realm, RoomOptions options, protocol::Outbox& outbox)
    : realm_(std::move(realm)), options_(std::move(options)), outbox_(outbox) {
    options_.properties = Settled(options_.properties);
}

bool Room::AreValid(const RoomOptions& options) {
    // The range of `maxPlayers` is tested before PlacesOf uses it in the last term, so a negative
    // count can't turn into a huge size there.
    return IsName(options.name) && IsName(options.lobby) && options.maxPlayers >= 0 &&
           options.maxPlayers <= kMaxPlayersPerRoom && options.playerTtlMs <= kMaxTtlMs &&
           options.emptyRoomTtlMs <= kMaxTtlMs && AreValidProperties(options.properties) &&
           AreNames(options.lobbyKeys, kMaxLobbyKeys) && AreNames(options.expectedUsers, PlacesOf(options));
}

bool Room::AreValidCompanions(const std::vector<std::string>& userIds) {
    // The searcher takes a place of its own.
    return AreNames(userIds, kMaxPlayersPerRoom - 1);
}

bool Room::Passes(const FilterAlternative& conditions) const {
    return std::ranges::all_of(conditions, [this](const FilterCondition& condition) {
        // A property that isn't listed for the lobby is tested as if absent. With an unlisted C4
        // of 5, "C4 = 5" fails and "C4 IS NULL" holds, so a search can't find out its value.
        const bool visible = Lists(options_.lobbyKeys, condition.key);
        return condition.Holds(visible ? options_.properties.Find(condition.key) : nullptr);
    });
}

std::optional<Refusal> Room::CheckJoin(const std::string& userId,
                                       const std::vector<std::string>& companions) const {
    // Comes first, so that someone who still has a seat is told so even when the room is closed or
    // full, and can be sent to Readmit instead.
    if (HasSeatOf(userId)) return Refusal::PlaceKept;
    if (!options_.open) return Refusal::Closed;
    // Places reserved for others count against a stranger, but not against someone who is
    // expected. With 4 places, 2 seats and 2 expected users, a stranger coming alone meets 2 + 2
    // >= 4 and is refused, while an expected user meets 2 + 0 and gets in.
    const auto reserved = Lists(options_.expectedUsers, userId) ? 0 : std::ssize(options_.expectedUsers);
    const auto newcomers = std::ranges::count_if(companions, [&](const std::string& id) {
        return id != userId && !HasSeatOf(id) && !Lists(options_.expectedUsers, id);
    });
    // Equality already means full, because the joining user needs one more place than is counted
    // here.
    if (std::ssize(seats_) + reserved + newcomers >= PlacesOf(options_)) return Refusal::Full;
    return std::nullopt;
}

bool Room::HasSeatOf(const std::string& userId) const {
    return std::ranges::any_of(seats_, [&](const Seat& seat) { return seat.user.userId == userId; });
}

void Room::Expect(const std::vector<std::string>& userIds) {
    bool changed = false;
    for (const std::string& id : userIds) {
        // Also skips an id that occurs twice in `userIds`, since the first one is on the list by
        // then.
        if (HasSeatOf(id) || Lists(options_.expectedUsers, id)) continue;
        options_.expectedUsers.push_back(id);
        changed = true;
    }
    if (changed) AnnounceOptions();
}

int Room::Admit(Entry entry, protocol::ConnectionId connection, const protocol::Identity& user,
                const Profile& profile, Time now) {
    // Announced before the seat exists, so only the members already present get this notice; the
    // newcomer receives the options with its entry.
    if (std::erase(options_.expectedUsers, user.userId) > 0) AnnounceOptions();
    // Actor numbers count up and are not given out again, so objects and notices of someone who
    // left can't be mistaken for a newcomer's.
    seats_.push_back({.actor = ++lastActor_,
                      .user = user,
                      .profile = {profile.nickname, Settled(profile.properties)},
                      .connection = connection,
                      .since = now});
    Introduce(seats_.back(), entry);
    return lastActor_;
}

std::optional<int> Room::Readmit(protocol::ConnectionId connection, const std::string& userId, Time now) {
    const auto seat = std::ranges::find(seats_, userId, [](const Seat& seat) { return seat.user.userId; });
    if (seat == seats_.end()) return std::nullopt;
    // The seat keeps its actor number and profile; only its connection and the state of the
    // absence are renewed.
    seat->connection = connection;
    seat->since = now;
    seat->movedOn = false;
    Introduce(*seat, Entry::Rejoin);
    return seat->actor;
}

void Room::Introduce(const Seat& seat, Entry entry) {
    // A room whose last active member left has no master, so the next to enter becomes it. This
    // precedes the notice, which carries the master's number.
    if (master_ == kNobody) master_ = seat.actor;
    notice::Entered entered{entry, seat.actor, master_, options_, {}, scene_, sceneOwners_, seat.lastSerial};
    // Lists every seat, including the newcomer's own and those kept for absent players.
    for (const Seat& member : seats_) entered.players.push_back(RecordOf(member));
    // The entry goes out before the objects, so that the client has the room's state when they
    // arrive. The others are told last.
    SendTo(seat.actor, entered);
    for (const CreatedObject& object : objects_) SendTo(seat.actor, notice::ObjectCreated{object});
    Broadcast(notice::PlayerEntered{RecordOf(seat)}, seat.actor);
}

void Room::Depart(int actor, bool keepPlace, Time now) {
    // The actor must have a seat; there is no check.
    Seat& seat = *FindSeat(actor);
    // Cleared first, so that the search for a successor passes over this seat and the notices
    // below aren't sent to it.
    seat.connection.reset();
    seat.since = now;
    lastDeparture_ = now;
    std::erase_if(sceneOwners_, [&](const SceneOwner& owner) { return owner.actor == actor; });
    if (master_ == actor) {
        // The first active seat in order takes over. If there is none, the room stays without a
        // master until Introduce appoints one.
        const auto successor = std::ranges::find_if(seats_, IsActive);
        master_ = successor == seats_.end() ? kNobody : successor->actor;
    }
    // A time-to-live of 1 ms or less frees the place at once instead of leaving it to
    // ExpirePlaces.
    if (keepPlace && options_.playerTtlMs > kNoTtlMs) {
        Broadcast(notice::PlayerLeft{actor, true, master_});
    } else {
        FreePlace(actor);
    }
}

void Room::FreePlace(int actor) {
    std::erase_if(seats_, [&](const Seat& seat) { return seat.actor == actor; });
    if (options_.cleanUpOnLeave) {
        const auto isTheirs = [&](const CreatedObject& object) { return object.id.creator == actor; };
        // The notices need the ids, so they are sent before the objects are erased, and ahead of
        // the notice that their creator left.
        for (const CreatedObject& object : objects_) {
            if (isTheirs(object)) Broadcast(notice::ObjectDestroyed{object.id});
        }
        std::erase_if(objects_, isTheirs);
    }
    Broadcast(notice::PlayerLeft{actor, false, master_});
}

void Room::NoteMovedOn(const std::string& userId) {
    for (Seat& seat : seats_) {
        // Only an absent user's place is marked; Readmit takes the mark off again.
        if (seat.user.userId == userId && !IsActive(seat)) seat.movedOn = true;
    }
}

void Room::ExpirePlaces(Time now) {
    const auto hasExpired = [&](const Seat& seat) {
        return !IsActive(seat) && now - seat.since >= milliseconds(options_.playerTtlMs);
    };
    // Searches from the start after each removal, because FreePlace erases from `seats_` and makes
    // the iterator invalid.
    for (auto seat = std::ranges::find_if(seats_, hasExpired); seat != seats_.end();
         seat = std::ranges::find_if(seats_, hasExpired)) {
        FreePlace(seat->actor);
    }
}

bool Room::HasEnded(Time now) const {
    // Kept places don't hold the room open: only active seats count, and the time runs from the
    // latest departure.
    return ActiveCount() == 0 && now - lastDeparture_ >= milliseconds(options_.emptyRoomTtlMs);
}

void Room::Handle(int actor, const request::SetProperties& request) {
    // `kNobody` addresses the room's own properties, any other number those of a seat. A number
    // without a seat leaves the pointer null and is refused.
    protocol::Map* properties = request.actor == kNobody ? &options_.properties : nullptr;
    if (Seat* seat = FindSeat(request.actor)) properties = &seat->profile.properties;

    if (properties && TryChange(*properties, request.changes, request.expected)) {
        // A change is told to everyone, the one who asked included, while a refusal goes to the
        // asker alone.
        Broadcast(notice::PropertiesChanged{actor, request.actor, request.changes});
    } else {
        SendTo(actor, notice::PropertiesRefused{});
    }
}

void Room::Handle(int actor, const request::SetNickname& request) {
    // An overlong nickname is dropped without an answer, and the old one stays.
    if (request.nickname.size() > kMaxNameBytes) return;
    FindSeat(actor)->profile.nickname = request.nickname;
    Broadcast(notice::NicknameChanged{actor, request.nickname}, actor);
}

void Room::AppointMaster(const request::SetMaster& request, Time now) {
    const Seat* seat = FindSeat(request.actor);
    if (!seat || !IsActive(*seat) || request.actor == master_) return;
    // This lookup finds a seat: an active member exists, so Introduce has appointed a master, and
    // Depart hands the role on before a master's seat can go. The former master still counts as
    // one for the length of the grace.
    FindSeat(master_)->countsAsMasterUntil = now + kHandOverGrace;
    master_ = request.actor;
    Broadcast(notice::MasterChanged{master_});
}

void Room::Handle(int /*actor*/, const request::SetPlayerTtl& request) {
    // A negative value becomes 0 and one above ten minutes becomes 600000. Places already being
    // kept are affected too, since ExpirePlaces reads this option on each call.
    options_.playerTtlMs = std::clamp(request.milliseconds, 0, kMaxTtlMs);
    AnnounceOptions();
}

void Room::Handle(int /*actor*/, const request::ClearExpectedUsers& /*request*/) {
    options_.expectedUsers.clear();
    AnnounceOptions();
}

void Room::AnnounceOptions() {
    Broadcast(notice::OptionsChanged{options_.playerTtlMs, options_.expectedUsers});
}

// The pointer leads into `seats_`, so it must not be kept across Admit or FreePlace.
Seat* Room::FindSeat(int actor) {
    const auto seat = std::ranges::find(seats_, actor, &Seat::actor);
    return seat == seats_.end() ? nullptr : &*seat;
}

int Room::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(seats_, IsActive));
}

PlayerRecord Room::RecordOf(const Seat& seat) const {
    // The user id is left blank unless the room's options publish it.
    return {seat.actor, options_.publishUserIds ? seat.user.userId : "", !IsActive(seat), seat.profile};
}

void Room::SendTo(int actor, const Notice& notice) {
    const Seat* seat = FindSeat(actor);
    // A missing or absent receiver is passed over in silence, so callers needn't check first.
    if (seat && IsActive(*seat)) outbox_.Send(*seat->connection, EncodeNotice(notice));
}

void Room::Broadcast(const Notice& notice, int except) {
    // Encoded once and sent to each receiver, rather than once per seat.
    const protocol::Bytes message = EncodeNotice(notice);
    for (const Seat& seat : seats_) {
        if (IsActive(seat) && seat.actor != except) outbox_.Send(*seat.connection, message);
    }
}

}  // namespace railhead::services
