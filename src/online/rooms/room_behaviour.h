#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "online/rooms/room.h"
#include "protocol/realtime.h"

namespace railhead {

using protocol::DisconnectCause;

/// A behaviour that hears the rooms client while it is enabled and its object is active. All callbacks run in
/// the network phase of a frame, in the service's order.
class RoomBehaviour : public Behaviour {
protected:
    /// After connecting, after leaving a room, and on entering offline mode.
    virtual void OnConnected() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    virtual void OnJoinedLobby() {}
    virtual void OnPlayersOnline(int /*count*/) {}
    virtual void OnFriendsFound(const std::vector<FriendPresence>& /*friends*/) {}

    /// Whether by creating, joining or rejoining.
    virtual void OnJoinedRoom() {}
    virtual void OnCreateRoomFailed(const std::string& /*message*/) {}
    /// Of a join by name or a rejoin.
    virtual void OnJoinRoomFailed(const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(const std::string& /*message*/) {}
    /// Followed by `OnConnected`, or by `OnDisconnected` after a drop.
    virtual void OnLeftRoom() {}

    /// Another player has joined or rejoined.
    virtual void OnPlayerEntered(RoomPlayer& /*player*/) {}
    /// Where the room keeps the place this comes twice: with the player inactive, and again at the expiry.
    virtual void OnPlayerLeft(RoomPlayer& /*player*/) {}
    virtual void OnMasterChanged(RoomPlayer& /*master*/) {}

    /// These come for the writer too. A deleted key is in `changes` with a null value.
    virtual void OnRoomPropertiesChanged(const PropertyMap& /*changes*/) {}
    virtual void OnPlayerPropertiesChanged(RoomPlayer& /*player*/, const PropertyMap& /*changes*/) {}
    /// A write of this client has changed nothing, as a rule because an expected value did not match.
    virtual void OnPropertiesRefused(const PropertyMap& /*changes*/) {}
    virtual void OnPlayerLeftTeam(RoomPlayer& /*player*/, Team /*team*/) {}
    virtual void OnPlayerJoinedTeam(RoomPlayer& /*player*/, Team /*team*/) {}

    virtual void OnRoomEvent(std::uint8_t /*code*/, const Value& /*content*/, int /*sender*/) {}

private:
    friend class RoomsClient;
};

}  // namespace railhead
