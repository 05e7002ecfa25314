#pragma once

/// The properties of a match room while it fills. Searches name some of them in their filters.
namespace railhead::room_keys {

inline constexpr char kBluePlayers[] = "C0";
inline constexpr char kRedPlayers[] = "C1";
/// Seen by the lobby's filters, though nothing writes them.
inline constexpr char kSpare2[] = "C2";
inline constexpr char kSpare3[] = "C3";
/// The level of the room's creator.
inline constexpr char kLevel[] = "C4";
inline constexpr char kVotes1[] = "C5";
inline constexpr char kVotes2[] = "C6";
/// Two digits: where the vote's options stand in the list of maps.
inline constexpr char kMapOptions[] = "C7";
inline constexpr char kStarted[] = "C8";
inline constexpr char kSearchTimer[] = "searchTimer";

}  // namespace railhead::room_keys
