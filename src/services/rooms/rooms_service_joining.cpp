/*
 * Gets clients into rooms and out again. Every way in starts with BeginEntry, which ends the
 * client's earlier search and hold, and every success ends in NoteEntered. A random join is queued
 * and answered by ServeSearches: with a seat, or with a refusal that places a hold, so that one
 * client creates a room while like searches wait to share it. Creating a room serves the queue
 * again.
 */
#include <fmt/format.h>

#include <algorithm>

#include "services/rooms/rooms_service.h"

namespace railhead::services {
namespace {

using namespace rooms;

// A searcher told that nothing fits is about to create the room that the others could share: they wait
// until it has, or has moved on. A create slower than the line's time-out comes from a client about to drop.
constexpr protocol::Time kLongestHold = protocol::kDefaultTimeout;

}  // namespace

void RoomsService::Handle(Client& client, const request::CreateRoom& request) {
    if (!BeginEntry(client, Entry::Create, request.profile)) return;
    const auto refuse = [&](Refusal reason) { Send(client, notice::EntryRefused{Entry::Create, reason}); };
    if (!Room::AreValid(request.options)) return refuse(Refusal::InvalidOptions);
    // An empty name finds nothing, as rooms are stored under the generated name instead.
    if (FindRoom(client, request.options.name)) return refuse(Refusal::NameTaken);
    if (rooms_.size() >= settings_.maxRooms) return refuse(Refusal::TooManyRooms);

    RoomOptions options = request.options;
    if (options.name.empty()) options.name = NewRoomName(client);
    const auto created = rooms_.try_emplace({*client.realm, options.name}, *client.realm, options, outbox_);
    Enter(client, created.first->second, Entry::Create, request.profile);
    // Comes after Enter, so the creator has its seat before waiting searchers take the rest. Its
    // hold ended in BeginEntry and no longer blocks them.
    ServeSearches();
}

void RoomsService::Handle(Client& client, const request::JoinRoom& request) {
    if (!BeginEntry(client, Entry::Join, request.profile)) return;
    Room* room = FindRoom(client, request.name);
    const std::optional<Refusal> refusal = room ? room->CheckJoin(client.user.userId) : Refusal::NoSuchRoom;
    if (refusal) return Send(client, notice::EntryRefused{Entry::Join, *refusal});
    Enter(client, *room, Entry::Join, request.profile);
}

void RoomsService::Handle(Client& client, const request::RejoinRoom& request) {
    if (!BeginEntry(client, Entry::Rejoin, {})) return;
    Room* room = FindRoom(client, request.name);
    if (!room) return Send(client, notice::EntryRefused{Entry::Rejoin, Refusal::NoSuchRoom});
    // Readmit takes the place of both CheckJoin and Admit: the player returns to its kept seat
    // under its old actor number.
    const std::optional<int> actor = room->Readmit(client.connection, client.user.userId, now_);
    if (!actor) return Send(client, notice::EntryRefused{Entry::Rejoin, Refusal::NoPlaceKept});
    NoteEntered(client, *room, *actor);
}

void RoomsService::Handle(Client& client, const request::JoinRandomRoom& request) {
    if (!BeginEntry(client, Entry::Random, request.profile)) return;
    if (!Room::AreValidCompanions(request.search.expectedUsers))
        return Send(client, notice::EntryRefused{Entry::Random, Refusal::InvalidOptions});
    std::optional<Filter> filter = ParseFilter(request.search.filter);
    if (!filter) return Send(client, notice::EntryRefused{Entry::Random, Refusal::InvalidFilter});
    searches_.push_back({&client, request, std::move(*filter)});
    // The search may stay queued without an answer, either because of a hold or because a bot
    // found no room.
    ServeSearches();
}

void RoomsService::Handle(Client& client, const request::Leave& request) {
    if (!client.room) return;
    Depart(client, request.keepPlace);
    Send(client, notice::Left{});
}

Room* RoomsService::FindRoom(const Client& client, const std::string& name) {
    const auto found = rooms_.find({*client.realm, name});
    if (found == rooms_.end()) return nullptr;
    // An ended room gives up its name here, without waiting for the next tick.
    if (!found->second.HasEnded(now_)) return &found->second;
    rooms_.erase(found);
    return nullptr;
}

std::string RoomsService::NewRoomName(const Client& client) {
    std::string name;
    do {
        // Pads to 16 hex digits: 255 gives room-00000000000000ff.
        name = fmt::format("room-{:016x}", random_());
    } while (FindRoom(client, name));
    return name;
}

bool RoomsService::BeginEntry(Client& client, Entry entry, const Profile& profile) {
    // Happens even if the entry is then refused, so a failed attempt also releases the searches
    // this client held up.
    EndSearch(client);
    const bool isValid = profile.nickname.size() <= kMaxNameBytes && AreValidProperties(profile.properties);
    if (isValid && !client.room) return true;
    Send(client, notice::EntryRefused{entry, client.room ? Refusal::AlreadyInRoom : Refusal::InvalidProfile});
    return false;
}

// Admit is reached without another check, so the caller must have made sure that the client may
// join.
void RoomsService::Enter(Client& client, Room& room, Entry entry, const Profile& profile) {
    NoteEntered(client, room, room.Admit(entry, client.connection, client.user, profile, now_));
}

void RoomsService::NoteEntered(Client& client, Room& room, int actor) {
    client.room = &room;
    client.actor = actor;
    client.inLobby = false;
    // Runs over all realms. Places kept elsewhere stop counting as people there, so bots left
    // behind can be dealt with.
    for (auto& [key, other] : rooms_) other.NoteMovedOn(client.user.userId);
}

void RoomsService::Depart(Client& client, bool keepPlace) {
    // The client must be in a room. Both fields are already cleared when the room's Depart runs.
    std::exchange(client.room, nullptr)->Depart(std::exchange(client.actor, kNobody), keepPlace, now_);
}

void RoomsService::EndSearch(const Client& client) {
    std::erase_if(searches_, [&](const Search& search) { return search.client == &client; });
    std::erase_if(holds_, [&](const Hold& hold) { return hold.holder == &client; });
}

// Say A, B and C want the same and no room fits: A is refused and gets the hold, B and C stay
// queued, and A's new room then takes them while it has places. Serve must not add to or erase
// from searches_, as the loop holds an iterator into it.
void RoomsService::ServeSearches() {
    for (auto search = searches_.begin(); search != searches_.end();) {
        search = Serve(*search) ? searches_.erase(search) : std::next(search);
    }
}

bool RoomsService::Serve(const Search& search) {
    Client& client = *search.client;
    if (IsHeld(search)) return false;
    if (Room* room = PickRoom(search)) {
        // A bot may be seated in another region; it takes on the room's realm so that later
        // lookups by name search there. For a person nothing changes.
        client.realm = room->InRealm();
        Enter(client, *room, Entry::Random, search.request.profile);
        room->Expect(search.request.search.expectedUsers);
        return true;
    }
    // A bot is never told to create a room; it stays queued until one wants it.
    if (IsBot(client.user)) return false;

    const RoomSearch& wanted = search.request.search;
    holds_.push_back({&client, wanted.lobby, wanted.maxPlayers, now_ + kLongestHold});
    Send(client, notice::EntryRefused{Entry::Random, Refusal::NothingFits});
    return true;
}

// Filters and expected users are not compared, so searches that differ only in these wait for each
// other. The time limit is not checked here; Tick removes expired holds.
bool RoomsService::IsHeld(const Search& search) const {
    const RoomSearch& wanted = search.request.search;
    return std::ranges::any_of(holds_, [&](const Hold& hold) {
        return hold.holder->realm == search.client->realm && hold.lobby == wanted.lobby &&
               hold.maxPlayers == wanted.maxPlayers;
    });
}

Room* RoomsService::PickRoom(const Search& search) {
    // Alternatives are tried in order of preference: a single room passing the first beats many
    // passing the second. Chance decides only among rooms of the same alternative.
    for (const FilterAlternative& conditions : search.filter) {
        std::vector<Room*> candidates;
        for (auto& [key, room] : rooms_) {
            if (Fits(room, search) && room.Passes(conditions)) candidates.push_back(&room);
        }
        if (!candidates.empty()) return candidates[random_() % candidates.size()];
    }
    return nullptr;
}

bool RoomsService::Fits(const Room& room, const Search& search) const {
    const RoomOptions& options = room.Options();
    const RoomSearch& wanted = search.request.search;
    const Client& client = *search.client;
    if (!options.visible || options.lobby != wanted.lobby) return false;
    // 0 accepts any size; 4 accepts only rooms made for exactly 4.
    if (wanted.maxPlayers != 0 && wanted.maxPlayers != options.maxPlayers) return false;
    // CheckJoin returns a reason against joining, so a value here means no.
    if (room.CheckJoin(client.user.userId, wanted.expectedUsers) || room.HasEnded(now_)) return false;
    // Bots live beside the host, so they serve whichever region needs them.
    if (IsBot(client.user)) return room.InRealm().version == client.realm->version && WantsBot(room);
    return room.InRealm() == client.realm;
}

}  // namespace railhead::services
