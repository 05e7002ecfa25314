/*
 * Answers questions about the room and its players from the client's local copy, and passes writes
 * on to `RoomsClient`. The setters here change no field themselves: property writes go through
 * WriteProperties, and room options go out as requests that are dropped outside a room. Lookups
 * that match nobody give an empty `Ref`.
 */
#include "online/rooms/room.h"

#include <algorithm>

#include "online/rooms/rooms_client.h"
#include "protocol/rooms/messages.h"

namespace railhead {

namespace request = protocol::rooms::request;

bool PropertyHolder::SetProperty(std::string_view key, Value value) {
    return SetProperties({{std::string(key), std::move(value)}});
}

bool PropertyHolder::SetProperties(const PropertyMap& changes, const PropertyMap& expected) {
    return client_.WriteProperties(*this, changes, expected);
}

const std::string& RoomPlayer::UserId() const {
    // The local player's id comes from the credentials, so it is there outside a room too.
    return IsLocal() ? client_.settings.credentials.userId : userId_;
}

bool RoomPlayer::IsLocal() const {
    return this == &client_.LocalPlayer();
}

bool RoomPlayer::IsMaster() const {
    return client_.CurrentRoom().Master() == this;
}

Team RoomPlayer::GetTeam() const {
    return TeamIn(Properties());
}

bool RoomPlayer::SetTeam(Team team) {
    // Having no team is stored as an absent key: the null value deletes it.
    const Value code = team == Team::None ? Value() : Value(static_cast<std::uint8_t>(team));
    return SetProperty(protocol::rooms::kTeamKey, code);
}

Team TeamIn(const PropertyMap& properties) {
    const Value* code = properties.Find(protocol::rooms::kTeamKey);
    const Team team = code ? static_cast<Team>(code->Or<std::uint8_t>(0)) : Team::None;
    // Any member can write any byte under this key, so a code without a team name reads as None.
    return TeamName(team).empty() ? Team::None : team;
}

std::vector<Ref<RoomPlayer>> Room::Players() const {
    std::vector<Ref<RoomPlayer>> players;
    for (const auto& player : players_) players.emplace_back(*player);
    return players;
}

std::vector<Ref<RoomPlayer>> Room::OtherPlayers() const {
    std::vector<Ref<RoomPlayer>> others = Players();
    std::erase_if(others, [](const Ref<RoomPlayer>& player) { return player->IsLocal(); });
    return others;
}

Ref<RoomPlayer> Room::FindPlayer(int actor) const {
    const auto found = std::ranges::find(players_, actor, &RoomPlayer::Actor);
    return found == players_.end() ? nullptr : found->get();
}

Ref<RoomPlayer> Room::FindUser(std::string_view userId) const {
    const auto found = std::ranges::find(players_, userId, &RoomPlayer::UserId);
    // Unpublished ids are empty strings, so an empty search would otherwise match the first such
    // player.
    return found == players_.end() || userId.empty() ? nullptr : found->get();
}

Ref<RoomPlayer> Room::NextPlayer(const RoomPlayer& after) const {
    Ref<RoomPlayer> first;
    // Relies on `players_` being in actor order. With active actors 1, 3 and 5, the next after 3
    // is 5, and after 5 it wraps round to 1. `after` itself need not be listed, as only its number
    // is compared.
    for (const auto& player : players_) {
        if (player->IsInactive() || player.get() == &after) continue;
        if (player->Actor() > after.Actor()) return *player;
        if (!first) first = *player;
    }
    return first;
}

int Room::TeamSize(Team team) const {
    // Inactive players count too, and Team::None counts those without a team.
    const auto teamOf = [](const auto& player) { return TeamIn(player->confirmed_); };
    return static_cast<int>(std::ranges::count(players_, team, teamOf));
}

void Room::SetMaster(const RoomPlayer& player) {
    client_.SendToRoom(request::SetMaster{player.Actor()});
}

void Room::SetPlayerTtl(int milliseconds) {
    client_.SendToRoom(request::SetPlayerTtl{milliseconds});
}

void Room::ClearExpectedUsers() {
    client_.SendToRoom(request::ClearExpectedUsers{});
}

}  // namespace railhead
