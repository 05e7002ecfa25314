#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "online/rooms/client_settings.h"
#include "online/rooms/room.h"
#include "protocol/rooms/messages.h"

namespace railhead {

class ObjectDirectory;
class RoomBehaviour;
class RoomsLink;
class Runtime;

/// This runtime's side of the rooms service. No call waits: outcomes reach every `RoomBehaviour` later.
class RoomsClient final : public System {
public:
    RoomsClientSettings settings;

    explicit RoomsClient(Runtime& runtime);
    ~RoomsClient() override;

    /// Connects or reconnects with `settings`. False when already connected or on the way there.
    bool Connect();
    /// Takes effect at once, and ends offline mode too. A place in a room is kept, as after a drop.
    void Disconnect();
    /// The service has welcomed this client, or it is in offline mode.
    bool IsConnected() const { return state_ != State::Disconnected && state_ != State::Connecting; }

    /// Offline mode has one-player rooms in which everything works. Entering it ends any connection and
    /// raises `OnConnected`; leaving it raises no `OnDisconnected`.
    void SetOfflineMode(bool offline);
    bool IsOffline() const { return offline_; }

    const std::string& Region() const { return region_; }
    int RoundTripMs() const;
    /// Seconds on a clock that all clients share; 0 until it has been synchronised.
    double ServerTime() const;
    /// Sends what is queued now, without waiting for the send rate.
    void Flush();

    void JoinLobby();
    /// False from the moment a room is asked for until that has failed.
    bool InLobby() const { return inLobby_ && state_ == State::Connected; }
    /// May be called every frame: a lookup that is already under way is not repeated. An answer that comes
    /// while a room is being entered is dropped.
    void FindFriends(const std::vector<std::string>& userIds);

    // Each ends in `OnJoinedRoom` or in its failure callback. A newer search replaces an unanswered one.
    void CreateRoom(const RoomOptions& options = {});
    void JoinRoom(const std::string& name);
    void RejoinRoom(const std::string& name);
    void JoinRandomRoom(const RoomSearch& search);
    /// With `keepPlace` the player stays listed as inactive for the room's player time-to-live.
    void LeaveRoom(bool keepPlace = true);

    /// False from the moment `LeaveRoom` is called.
    bool InRoom() const { return state_ == State::InRoom; }
    Room& CurrentRoom() { return room_; }
    /// Always there. Its nickname and properties travel into every room.
    RoomPlayer& LocalPlayer() { return *local_; }
    bool IsMaster() const { return InRoom() && local_->IsMaster(); }
    void SetNickname(std::string nickname);
    /// For a logout: disconnects, and drops the credentials, the nickname and the local player's properties.
    void ForgetPlayer();

    /// Reliably, to the other members' `OnRoomEvent`.
    void RaiseEvent(std::uint8_t code, Value content = {});
    /// Loads the scene here; on the master, also on every member and later joiner.
    void LoadScene(const std::string& name);

    void Run(Phase phase) override;

    /// For the networked objects; game code goes through `NetworkBehaviour`.
    ObjectDirectory& Objects() { return *objects_; }

private:
    friend class ObjectDirectory;
    friend class PropertyHolder;
    friend class Room;

    enum class State { Disconnected, Connecting, Connected, Searching, Entering, InRoom, Leaving };

    using Request = protocol::rooms::Request;

    void Dispatch();
    template <class... Parameters, class... Arguments>
    void Notify(void (RoomBehaviour::*callback)(Parameters...), Arguments&&... arguments);
    void SendNow(const Request& request);
    /// Queues the request; outside a room it is dropped.
    void SendToRoom(const Request& request);

    /// Ends the connection and gives what is to be announced about it.
    std::function<void()> HangUp(std::optional<protocol::DisconnectCause> cause);
    void AskToEnter(protocol::rooms::Entry entry, const Request& request);
    void AnnounceRefusal(const protocol::rooms::notice::EntryRefused& notice);
    protocol::rooms::Profile LocalProfile() const;
    RoomPlayer& Seat(const protocol::rooms::PlayerRecord& record);
    /// Writes what the game changed in the local player while the request to enter was under way.
    void CatchUpProfile(const protocol::rooms::Profile& latest);
    void ClearRoom();
    void AppointMaster(int actor);
    void FollowScene(const std::string& name);

    bool WriteProperties(PropertyHolder& holder, const PropertyMap& changes, const PropertyMap& expected);
    PropertyHolder* FindHolder(int actor);
    void ShowPendingWrites(PropertyHolder& holder);

    void Apply(const protocol::rooms::notice::Welcome& notice);
    void Apply(const protocol::rooms::notice::LobbyJoined& notice);
    void Apply(const protocol::rooms::notice::PlayersOnline& notice);
    void Apply(const protocol::rooms::notice::FriendsFound& notice);
    void Apply(const protocol::rooms::notice::Entered& notice);
    void Apply(const protocol::rooms::notice::EntryRefused& notice);
    void Apply(const protocol::rooms::notice::Left& notice);
    template <class RoomNotice>
    void Apply(const RoomNotice& notice);

    void ApplyInRoom(const protocol::rooms::notice::PlayerEntered& notice);
    void ApplyInRoom(const protocol::rooms::notice::PlayerLeft& notice);
    void ApplyInRoom(const protocol::rooms::notice::PropertiesChanged& notice);
    void ApplyInRoom(const protocol::rooms::notice::PropertiesRefused& notice);
    void ApplyInRoom(const protocol::rooms::notice::NicknameChanged& notice);
    void ApplyInRoom(const protocol::rooms::notice::MasterChanged& notice);
    void ApplyInRoom(const protocol::rooms::notice::OptionsChanged& notice);
    void ApplyInRoom(const protocol::rooms::notice::SceneChanged& notice);
    void ApplyInRoom(const protocol::rooms::notice::EventRaised& notice);

    Runtime& runtime_;
    std::unique_ptr<RoomsLink> link_;
    State state_ = State::Disconnected;
    bool offline_ = false;
    bool inLobby_ = false;
    bool sceneJustLoaded_ = false;
    std::string region_;
    /// Callbacks that no notice brings, kept for the network phase.
    std::deque<std::function<void()>> announcements_;
    std::deque<std::vector<std::string>> pendingLookups_;

    std::shared_ptr<RoomPlayer> local_;
    Room room_;
    /// Kept until the next frame, for the callbacks and the objects that go with them.
    std::vector<std::shared_ptr<RoomPlayer>> departed_;
    std::deque<protocol::rooms::request::SetProperties> pendingWrites_;
    std::unique_ptr<ObjectDirectory> objects_;
};

/// The current runtime's.
RoomsClient& Rooms();

}  // namespace railhead
