#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/realtime.h"
#include "protocol/value.h"

namespace railhead::protocol::rooms {

/// The actor number that no player has.
inline constexpr int kNobody = 0;

/// The player property that holds the team's one-byte code.
inline constexpr std::string_view kTeamKey = "_pt";

/// How long the previous holder of a role (master, owner) still counts, for what it sent before it knew.
inline constexpr Time kHandOverGrace = kDefaultTimeout;

// These keep everything that the service composes from requests within what a client will decode.
inline constexpr int kMaxPlayersPerRoom = 16;
inline constexpr std::size_t kMaxNameBytes = 128;
inline constexpr std::size_t kMaxProperties = 128;
inline constexpr std::size_t kMaxPropertyBytes = 12 * 1024;
inline constexpr std::size_t kMaxRequestBytes = 28 * 1024;
inline constexpr std::size_t kMaxStatesBytes = 2 * 1024;
inline constexpr std::size_t kMaxFriendsPerLookup = 512;

/// How a room is set up.
struct RoomOptions {
    std::string name;    ///< Generated when empty. Unique across lobbies.
    std::string lobby;   ///< Empty for the default lobby.
    int maxPlayers = 0;  ///< 0 for as many as the service allows.
    bool visible = true;
    bool open = true;
    bool publishUserIds = false;
    int playerTtlMs =
        0;  ///< How long a player who drops or leaves keeps the place; 1 or less for not at all.
    int emptyRoomTtlMs = 0;
    bool cleanUpOnLeave = true;  ///< Whether objects go at their creator's final leave.
    Map properties;
    std::vector<std::string> lobbyKeys;      ///< The properties that filters can see.
    std::vector<std::string> expectedUsers;  ///< Each holds a place until arriving.
};

/// Which rooms a random join may pick.
struct RoomSearch {
    std::string lobby;
    int maxPlayers = 0;  ///< 0 for rooms of any size.
    std::string filter;  ///< Such as "C8 IS NULL AND C4 >= 10; C8 IS NULL". Empty lets every room pass.
    /// Those who follow the searcher: the room found has places for them as well, and keeps them.
    std::vector<std::string> expectedUsers;
};

/// What a player brings into a room.
struct Profile {
    std::string nickname;
    Map properties;
};

/// A player as the members of the room see them.
struct PlayerRecord {
    int actor = kNobody;
    std::string userId;  ///< Empty unless the room publishes user ids.
    bool inactive = false;
    Profile profile;
};

struct FriendPresence {
    std::string userId;
    bool online = false;
    std::string room;  ///< Empty unless the user is active in one.
};

/// The ways into a room.
enum class Entry : std::uint8_t { Create, Join, Rejoin, Random };

/// Why a client was not let into a room.
enum class Refusal : std::uint8_t {
    NotReady,
    AlreadyInRoom,
    NameTaken,
    InvalidOptions,
    InvalidProfile,
    InvalidFilter,
    TooManyRooms,
    NoSuchRoom,
    Full,
    Closed,
    PlaceKept,
    NoPlaceKept,
    NothingFits,
};

std::string_view Describe(Refusal reason);

/// Names a networked object in its room.
struct ObjectId {
    int creator = kNobody;  ///< kNobody for an object that came with the scene.
    int serial = 0;

    auto operator<=>(const ObjectId&) const = default;
};

struct CreatedObject {
    ObjectId id;
    std::string resource;
    WireVector position;
    WireRotation rotation;
};

struct RemoteCall {
    ObjectId object;
    std::string method;
    int behaviour = 0;  ///< Counts among the object's behaviours that declare the method.
    List arguments;
};

/// A scene object that a member has taken from the master.
struct SceneOwner {
    int serial = 0;
    int actor = kNobody;
};

/// One record of an object's state stream; only clients know what is in it.
struct ObjectState {
    ObjectId object;
    Bytes record;
};

struct SentStates {
    int sender = kNobody;
    double sentAt = 0;
    std::vector<ObjectState> states;
};

/// Null values delete.
void ApplyChanges(Map& properties, const Map& changes);

/// Whether every expected value is the present one; a null expects the key to be absent.
bool MeetsExpectation(const Map& properties, const Map& expected);

/// Whether a room or a player may hold these: within the limits, and no lists or maps.
bool AreValidProperties(const Map& properties);

/// Applies the changes if the expectation is met and the outcome is valid, and says whether it did.
bool TryChange(Map& properties, const Map& changes, const Map& expected);

}  // namespace railhead::protocol::rooms
