/*
 * Takes a private match from its team editor to its countdown. Opening the editor deals out teams,
 * SetPrivateTeam moves single players, and PrivatePlay goes on to StartPrivateGame only when
 * nobody is without a team. StartPrivateGame sets the flags and game type that
 * StopPrivateCountdown puts back. The teams live on the room's players, so each step reads them
 * there instead of keeping a copy.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/countdown_timer.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void MatchMaking::TogglePrivateEditor(bool toggle) {
    isInPrivateEditor = toggle;
    Show(privateMatchEditor, toggle);
    RoomsClient& rooms = Rooms();
    // The deal runs only on the master, and only while the master has no team, so opening the
    // editor again leaves an earlier deal alone.
    if (toggle && rooms.IsMaster() && rooms.LocalPlayer().GetTeam() == Team::None) {
        // Blue first, then turn about; whoever already has a team keeps it.
        Team next = Team::Blue;
        for (const Ref<RoomPlayer>& player : rooms.CurrentRoom().Players()) {
            if (player->GetTeam() == Team::None) player->SetTeam(next);
            next = next == Team::Blue ? Team::Red : Team::Blue;
        }
    }
    UpdatePlayerUIs();
}

void MatchMaking::SetPrivateTeam(std::string_view playerId, Team team) {
    RoomsClient& rooms = Rooms();
    if (!rooms.InRoom() || team == Team::None) return;
    for (const Ref<RoomPlayer>& player : rooms.CurrentRoom().Players()) {
        if (player->UserId() != playerId) continue;
        if (player->GetTeam() != team) player->SetTeam(team);
        return;
    }
}

void MatchMaking::MapSelection(int index) {
    // The pick is used up before the index is looked at: an index out of range still ends the
    // selection, and further calls do nothing until selectingMap is set again. With three maps, 2
    // is taken and 3 is refused.
    if (!std::exchange(selectingMap, false)) return;
    const MapVotingManager* voting = MapVotingManager::instance.Get();
    if (!voting || index < 0 || index >= static_cast<int>(voting->maps.size())) return;
    mapSelection = voting->maps[static_cast<std::size_t>(index)].name;
}

void MatchMaking::PrivatePlay() {
    const std::vector<Ref<RoomPlayer>> players = Rooms().CurrentRoom().Players();
    if (std::ranges::any_of(players,
                            [](const Ref<RoomPlayer>& player) { return player->GetTeam() == Team::None; })) {
        if (FeedbackManager::instance)
            FeedbackManager::instance->ErrorMessage(Localize("party_assign_teams"));
        return;
    }
    StartPrivateGame();
}

void MatchMaking::StartPrivateGame() {
    RoomsClient& rooms = Rooms();
    if (rooms.CurrentRoom().PlayerCount() < 2) {
        if (PopUpManager::instance) {
            PopUpManager::instance->Ask(*this, {.heading = Localize("party_need_players"),
                                                .body = Localize("party_need_players_info"),
                                                .confirmLabel = Localize("party_okay"),
                                                .canCancel = false});
        }
        return;
    }
    RememberPartyMembers();
    isReadyToStartGame = true;
    // Whoever gets this far notes the party and is marked ready, but only the master starts the
    // timer.
    if (rooms.IsMaster() && timer) timer->StartTimer();
    gameType = GameType::Private;
}

void MatchMaking::StopPrivateCountdown() {
    // Nothing is left over for the next Play: neither a leave nor a start.
    cancel = false;
    leaveMatch = false;
    returnToMatchMaking = false;
    isReadyToStartGame = false;
    isReadyToCountDown = true;
    gameType = GameType::None;
    if (timer) timer->StopTimer();
}

}  // namespace railhead
