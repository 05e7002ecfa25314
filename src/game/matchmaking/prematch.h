#pragma once

#include "engine/core/behaviour.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

/// The player time-to-live of a room that keeps no place for those who leave.
inline constexpr int kNoPlaceKeptMs = 1;

/// Marks a scene in which players only wait, so that the room keeps no places.
class Prematch : public Behaviour {
    void Start() override { Rooms().CurrentRoom().SetPlayerTtl(kNoPlaceKeptMs); }
};

}  // namespace railhead
