/*
 * Maps a player's standing and match counts to typed room properties. Rank, wins and grade go
 * through as `int`, while kills, deaths and assists pass through the byte helpers. Each getter
 * must ask for the type its setter stored, or the value reads as 0. The `Add` functions read, add
 * one and write back.
 */
#include "game/matchmaking/data_extensions.h"

#include "online/rooms/rooms_client.h"

namespace railhead {
namespace DataExtensions {
namespace {

int GetInt(const RoomPlayer& player, std::string_view key) {
    return player.Property<int>(key).value_or(0);
}

// Widens the stored byte, so the result lies between 0 and 255.
int GetByte(const RoomPlayer& player, std::string_view key) {
    return player.Property<std::uint8_t>(key).value_or(0);
}

// The cast keeps the low eight bits: 300 is stored as 44 and -1 as 255.
void SetByte(RoomPlayer& player, std::string_view key, int value) {
    player.SetProperty(key, static_cast<std::uint8_t>(value));
}

}  // namespace

void SetRank(RoomPlayer& player, int rank) {
    player.SetProperty(PunPlayerData::Rank, rank);
}

int GetRank(const RoomPlayer& player) {
    return GetInt(player, PunPlayerData::Rank);
}

void SetWins(RoomPlayer& player, int wins) {
    player.SetProperty(PunPlayerData::Wins, wins);
}

int GetWins(const RoomPlayer& player) {
    return GetInt(player, PunPlayerData::Wins);
}

void SetGrade(RoomPlayer& player, int grade) {
    player.SetProperty(PunPlayerData::Grade, grade);
}

int GetGrade(const RoomPlayer& player) {
    return GetInt(player, PunPlayerData::Grade);
}

void SetKills(RoomPlayer& player, int kills) {
    SetByte(player, PunPlayerData::Kills, kills);
}

int GetKills(const RoomPlayer& player) {
    return GetByte(player, PunPlayerData::Kills);
}

// An absent count reads as 0 and becomes 1; 255 goes to 256, which is stored as 0.
void AddKills(RoomPlayer& player) {
    SetKills(player, GetKills(player) + 1);
}

void SetDeaths(RoomPlayer& player, int deaths) {
    SetByte(player, PunPlayerData::Deaths, deaths);
}

int GetDeaths(const RoomPlayer& player) {
    return GetByte(player, PunPlayerData::Deaths);
}

void AddDeaths(RoomPlayer& player) {
    SetDeaths(player, GetDeaths(player) + 1);
}

void SetAssists(RoomPlayer& player, int assists) {
    SetByte(player, PunPlayerData::Assists, assists);
}

int GetAssists(const RoomPlayer& player) {
    return GetByte(player, PunPlayerData::Assists);
}

void AddAssists(RoomPlayer& player) {
    SetAssists(player, GetAssists(player) + 1);
}

}  // namespace DataExtensions

// Asked of the rooms client at each call, so no copy kept here can go stale.
int PhotonFunctions::GetLocalPlayerID() {
    return Rooms().LocalPlayer().Actor();
}

}  // namespace railhead
