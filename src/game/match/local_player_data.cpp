/*
 * Claims the shared instance, sets the room's kill, assist and death counts to 0 at the start, and
 * closes a streak when asked.
 */
#include "game/match/local_player_data.h"

#include "game/matchmaking/data_extensions.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void LocalPlayerData::ResetKillstreak() {
    // Must come before the reset: 5 best and 7 running leave 7 best and 0 running.
    highestKillstreak = std::max(highestKillstreak, currentKillstreak);
    currentKillstreak = 0;
}

void LocalPlayerData::OnCreate() {
    // The first record of a scene wins.
    if (!instance) instance = this;
}

void LocalPlayerData::Start() {
    RoomPlayer& local = Rooms().LocalPlayer();
    DataExtensions::SetKills(local, 0);
    DataExtensions::SetAssists(local, 0);
    DataExtensions::SetDeaths(local, 0);
}

}  // namespace railhead
