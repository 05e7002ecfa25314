/*
 * Takes in connections, messages and ticks, and routes each decoded request to the service's own
 * handlers or to the client's room. Each entry point first stores the time in now_, which the
 * handlers then read. OnMessage lets a client do nothing before its Hello, so the handlers may
 * rely on client.realm being set. Dismiss and Forget destroy the Client they are given, so callers
 * must return without touching it again.
 */
#include "services/rooms/rooms_service.h"

#include <variant>

namespace railhead::services {
namespace {

using namespace rooms;
using protocol::ConnectionId;
using protocol::DisconnectCause;
using protocol::Time;

constexpr Time kHeadCountInterval = std::chrono::seconds(5);

// The limit depends on the kind of request, so it can be checked only after decoding.
std::size_t SizeLimitOf(const Request& request) {
    return std::holds_alternative<request::SendStates>(request) ? kMaxStatesBytes : kMaxRequestBytes;
}

}  // namespace

RoomsService::RoomsService(protocol::Outbox& outbox, RoomsSettings settings)
    : outbox_(outbox), settings_(std::move(settings)), random_(settings_.seed) {}

void RoomsService::OnConnected(ConnectionId connection, const protocol::Identity& identity, Time now) {
    now_ = now;
    // A client may notice a dead link before the service does; its place must be free for the rejoin.
    if (const auto older = users_.find(identity.userId); older != users_.end()) {
        // This has to come before the new entry is made: Forget erases users_ by user id and would
        // otherwise remove the newcomer.
        Dismiss(*older->second, DisconnectCause::Replaced);
    }
    Client& client = clients_[connection] = {.connection = connection, .user = identity};
    users_[identity.userId] = &client;
}

// Catches the requests that have no overload of their own and hands them to the matching
// Room::Handle. Outside a room they are dropped without an answer.
template <class RoomRequest>
void RoomsService::Handle(Client& client, const RoomRequest& request) {
    if (client.room) client.room->Handle(client.actor, request);
}

void RoomsService::OnMessage(ConnectionId from, protocol::ByteView message, protocol::Delivery delivery,
                             Time now) {
    now_ = now;
    const auto found = clients_.find(from);
    // A dismissed client's messages may still arrive; its entry is gone, so they are ignored.
    if (found == clients_.end()) return;
    Client& client = found->second;

    const std::optional<Request> request = DecodeRequest(message);
    if (!request) return Dismiss(client, DisconnectCause::Malformed);
    if (message.size() > SizeLimitOf(*request)) return Dismiss(client, DisconnectCause::OverLimit);
    if (!client.realm && delivery == protocol::Delivery::Unreliable) return;  // It may have overtaken Hello.
    const bool isHello = std::holds_alternative<request::Hello>(*request);
    // Dismisses both a second Hello (true == true) and any other request before the first (false
    // == false).
    if (isHello == client.realm.has_value()) return Dismiss(client, DisconnectCause::Malformed);

    std::visit([&](const auto& content) { Handle(client, content); }, *request);
}

void RoomsService::OnDisconnected(ConnectionId connection, DisconnectCause /*cause*/, Time now) {
    now_ = now;
    // The entry is already gone if the service itself dismissed the client.
    if (const auto found = clients_.find(connection); found != clients_.end()) Forget(found->second);
}

// Ended rooms and expired holds go before the searches are served, so a search that was waiting
// for an expired hold is answered in the same tick.
void RoomsService::Tick(Time now) {
    now_ = now;
    for (auto& [key, room] : rooms_) {
        room.RelayStatesOlderThan(settings_.stateGathering, now);
        room.ExpirePlaces(now);
        LookAfterBots(room);
    }
    // Client::room points into this map, so a room may count as ended only when no client is in
    // it.
    std::erase_if(rooms_, [&](const auto& entry) { return entry.second.HasEnded(now); });
    std::erase_if(holds_, [&](const Hold& hold) { return now >= hold.until; });
    ServeSearches();
    AnnouncePlayersOnline();
}

// The list includes the user itself and leaves out inactive members. It is empty for an unknown
// user or one outside a room.
std::vector<std::string> RoomsService::RoomMates(const std::string& userId) const {
    const Client* client = FindUser(userId);
    if (!client || !client->room) return {};
    std::vector<std::string> mates;
    for (const Seat& seat : client->room->Seats()) {
        if (seat.connection) mates.push_back(seat.user.userId);
    }
    return mates;
}

void RoomsService::Handle(Client& client, const request::Hello& request) {
    if (request.version.size() > kMaxNameBytes || request.region.size() > kMaxNameBytes) {
        return Dismiss(client, DisconnectCause::OverLimit);
    }
    client.realm = Realm{request.version, request.region.empty() ? settings_.defaultRegion : request.region};
    Send(client, notice::Welcome{client.realm->region, protocol::ToSeconds(now_)});
}

void RoomsService::Handle(Client& client, const request::Ping& request) {
    const Notice pong = notice::Pong{request.clientTime, protocol::ToSeconds(now_)};
    outbox_.Send(client.connection, EncodeNotice(pong), protocol::Delivery::Unreliable);
}

void RoomsService::Handle(Client& client, const request::JoinLobby& /*request*/) {
    if (client.room) return;
    client.inLobby = true;
    Send(client, notice::LobbyJoined{});
    Send(client, notice::PlayersOnline{static_cast<int>(users_.size())});
    // The asking client is itself in users_, so the size is never 0 and the next count due is sent
    // even if unchanged.
    announcedUsers_ = 0;  // This client may now know another figure than the rest.
}

void RoomsService::Handle(Client& client, const request::FindFriends& request) {
    if (request.userIds.size() > kMaxFriendsPerLookup) return Dismiss(client, DisconnectCause::OverLimit);
    notice::FriendsFound found;
    for (const std::string& userId : request.userIds) {
        const Client* user = FindUser(userId);
        // A friend in another realm is reported as online but without a room name, since the asker
        // could not join it there.
        const bool inRoom = user && user->room && user->realm == client.realm;
        found.friends.push_back({userId, user != nullptr, inRoom ? user->room->Options().name : ""});
    }
    Send(client, found);
}

void RoomsService::Handle(Client& client, const request::SetMaster& request) {
    if (client.room) client.room->AppointMaster(request, now_);
}

void RoomsService::Handle(Client& client, const request::LoadScene& request) {
    if (client.room) client.room->ChangeScene(client.actor, request, now_);
}

void RoomsService::Handle(Client& client, const request::SendStates& request) {
    if (!client.room) return;
    client.room->Gather(client.actor, request, now_);
    // A batch that is due goes out with this message instead of waiting for the next tick: at 30
    // ms, a record arriving 31 ms after the first takes the batch along.
    client.room->RelayStatesOlderThan(settings_.stateGathering, now_);
}

void RoomsService::Send(const Client& client, const Notice& notice) {
    outbox_.Send(client.connection, EncodeNotice(notice));
}

void RoomsService::Dismiss(Client& client, DisconnectCause cause) {
    outbox_.Close(client.connection, cause);
    Forget(client);
}

// Searches and holds point to the client, so they go first. The place in the room is kept for a
// rejoin. clients_ comes last, as that erase destroys the client, and its key is copied so as not
// to lie inside the erased element.
void RoomsService::Forget(Client& client) {
    EndSearch(client);
    if (client.room) Depart(client, true);
    users_.erase(client.user.userId);
    clients_.erase(ConnectionId{client.connection});
}

void RoomsService::AnnouncePlayersOnline() {
    // The interval restarts only when a count is sent. A change 2 s after the last count waits 3 s
    // more, one after a long quiet goes out at the next tick, and one undone in the meantime is
    // never sent.
    if (now_ < nextHeadCount_ || users_.size() == announcedUsers_) return;
    nextHeadCount_ = now_ + kHeadCountInterval;
    announcedUsers_ = users_.size();
    for (const auto& [connection, client] : clients_) {
        if (client.inLobby) Send(client, notice::PlayersOnline{static_cast<int>(announcedUsers_)});
    }
}

const RoomsService::Client* RoomsService::FindUser(const std::string& userId) const {
    const auto found = users_.find(userId);
    return found == users_.end() ? nullptr : found->second;
}

}  // namespace railhead::services
