#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "protocol/rooms/room_types.h"
#include "protocol/value.h"

namespace railhead::protocol::rooms {

/// What a client asks of the rooms service. Hello comes first. Requests about a room are ignored outside one.
namespace request {

struct Hello {
    std::string version;
    std::string region;  ///< Empty for the service's default.
};
struct Ping {
    double clientTime = 0;
};
struct JoinLobby {};
struct FindFriends {
    std::vector<std::string> userIds;
};

struct CreateRoom {
    RoomOptions options;
    Profile profile;
};
struct JoinRoom {
    std::string name;
    Profile profile;
};
struct RejoinRoom {
    std::string name;
};
struct JoinRandomRoom {
    RoomSearch search;
    Profile profile;
};
struct Leave {
    bool keepPlace = true;
};

/// Answered by exactly one PropertiesChanged or PropertiesRefused.
struct SetProperties {
    int actor = kNobody;  ///< kNobody stands for the room itself.
    Map changes;
    Map expected;
};
struct SetNickname {
    std::string nickname;
};
struct SetMaster {
    int actor = kNobody;
};
struct SetPlayerTtl {
    int milliseconds = 0;
};
struct ClearExpectedUsers {};
struct LoadScene {
    std::string scene;
};

struct Call {
    int receiver = kNobody;  ///< kNobody stands for all the others.
    RemoteCall call;
};
struct RaiseEvent {
    std::uint8_t code = 0;
    Value content;
};
struct CreateObject {
    CreatedObject object;
};
struct DestroyObject {
    ObjectId object;
};
struct TakeSceneObject {
    int serial = 0;
};
struct SendStates {
    double sentAt = 0;
    std::vector<ObjectState> states;
};

}  // namespace request

using Request =
    std::variant<request::Hello, request::Ping, request::JoinLobby, request::FindFriends, request::CreateRoom,
                 request::JoinRoom, request::RejoinRoom, request::JoinRandomRoom, request::Leave,
                 request::SetProperties, request::SetNickname, request::SetMaster, request::SetPlayerTtl,
                 request::ClearExpectedUsers, request::LoadScene, request::Call, request::RaiseEvent,
                 request::CreateObject, request::DestroyObject, request::TakeSceneObject,
                 request::SendStates>;

/// What the rooms service tells a client.
namespace notice {

struct Welcome {
    std::string region;
    double serverTime = 0;
};
struct Pong {
    double clientTime = 0;
    double serverTime = 0;
};
struct LobbyJoined {};
struct PlayersOnline {
    int count = 0;
};
struct FriendsFound {
    std::vector<FriendPresence> friends;
};

/// An ObjectCreated for each of the room's objects follows.
struct Entered {
    Entry entry = Entry::Create;
    int actor = kNobody;
    int master = kNobody;
    RoomOptions room;
    std::vector<PlayerRecord> players;
    std::string scene;
    std::vector<SceneOwner> sceneOwners;
    int lastSerial = 0;  ///< Of the objects that this actor has created before.
};
struct EntryRefused {
    Entry entry = Entry::Create;
    Refusal reason = Refusal::NoSuchRoom;
};
struct Left {};

struct PlayerEntered {
    PlayerRecord player;
};
/// The player's scene objects go back to the master. ObjectDestroyed has been sent for what goes with them.
struct PlayerLeft {
    int actor = kNobody;
    bool inactive = false;
    int master = kNobody;
};
struct PropertiesChanged {
    int writer = kNobody;
    int actor = kNobody;
    Map changes;
};
struct PropertiesRefused {};
struct NicknameChanged {
    int actor = kNobody;
    std::string nickname;
};
struct MasterChanged {
    int master = kNobody;
};
struct OptionsChanged {
    int playerTtlMs = 0;
    std::vector<std::string> expectedUsers;
};
/// Goes to the loader too. The room's objects and the owners of scene objects are forgotten.
struct SceneChanged {
    int loader = kNobody;
    std::string scene;
};

struct Called {
    int sender = kNobody;
    RemoteCall call;
};
struct EventRaised {
    int sender = kNobody;
    std::uint8_t code = 0;
    Value content;
};
struct ObjectCreated {
    CreatedObject object;
};
struct ObjectDestroyed {
    ObjectId object;
};
struct SceneObjectTaken {
    SceneOwner taken;
};
struct States {
    std::vector<SentStates> bySender;
};

}  // namespace notice

using Notice =
    std::variant<notice::Welcome, notice::Pong, notice::LobbyJoined, notice::PlayersOnline,
                 notice::FriendsFound, notice::Entered, notice::EntryRefused, notice::Left,
                 notice::PlayerEntered, notice::PlayerLeft, notice::PropertiesChanged,
                 notice::PropertiesRefused, notice::NicknameChanged, notice::MasterChanged,
                 notice::OptionsChanged, notice::SceneChanged, notice::Called, notice::EventRaised,
                 notice::ObjectCreated, notice::ObjectDestroyed, notice::SceneObjectTaken, notice::States>;

Bytes EncodeRequest(const Request& request);
std::optional<Request> DecodeRequest(ByteView bytes);
Bytes EncodeNotice(const Notice& notice);
std::optional<Notice> DecodeNotice(ByteView bytes);

}  // namespace railhead::protocol::rooms
