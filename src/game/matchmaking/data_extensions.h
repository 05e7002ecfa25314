#pragma once

namespace railhead {

class RoomPlayer;

/// The keys of the player properties that carry a player's standing and match statistics.
namespace PunPlayerData {

inline constexpr char Rank[] = "rank";
inline constexpr char Kills[] = "kills";
inline constexpr char Deaths[] = "deaths";
inline constexpr char Assists[] = "assists";
inline constexpr char Grade[] = "grade";
inline constexpr char Wins[] = "wins";
inline constexpr char XPGained[] = "xp_gained";
inline constexpr char DamageDealt[] = "damage_dealt";
inline constexpr char DistanceTravelled[] = "distance_travelled";
inline constexpr char ObjectiveTime[] = "objective_time";
inline constexpr char Hits[] = "hits";
inline constexpr char Misses[] = "misses";

}  // namespace PunPlayerData

/// Reads and writes those properties in the types that peers expect. One that is absent or of another type
/// reads as 0.
namespace DataExtensions {

void SetRank(RoomPlayer& player, int rank);
void SetWins(RoomPlayer& player, int wins);
void SetGrade(RoomPlayer& player, int grade);
int GetRank(const RoomPlayer& player);
int GetWins(const RoomPlayer& player);
/// Whatever the peer wrote: clamp it before using it as an index.
int GetGrade(const RoomPlayer& player);

// These travel as bytes, and so wrap at 256.
void SetKills(RoomPlayer& player, int kills);
void SetDeaths(RoomPlayer& player, int deaths);
void SetAssists(RoomPlayer& player, int assists);
int GetKills(const RoomPlayer& player);
int GetDeaths(const RoomPlayer& player);
int GetAssists(const RoomPlayer& player);
void AddKills(RoomPlayer& player);
void AddDeaths(RoomPlayer& player);
void AddAssists(RoomPlayer& player);

}  // namespace DataExtensions

namespace PhotonFunctions {

/// The local player's actor number.
int GetLocalPlayerID();

}  // namespace PhotonFunctions
}  // namespace railhead
