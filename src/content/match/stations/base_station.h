#pragma once

#include "online/rooms/team.h"

namespace railhead {

class Object;
class replenisher;

/// Makes `station`, which already carries the station's model, a team's base station: its healing zone, the
/// body that the other team shoots, its world canvas and its respawn countdown. `own` colours it for the
/// local team until the team is known.
replenisher& BuildBaseStation(Object& station, Team team, bool own);

}  // namespace railhead
