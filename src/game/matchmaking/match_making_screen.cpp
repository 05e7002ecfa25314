/*
 * Shows matchmaking on screen: the dialog of a running search, the rows of players in a party or
 * match room, and the estimated wait. The rows are kept in PlayerUIs. CreatePlayerUIs tops that
 * list up on entering a room, UpdatePlayerUIs rewrites the rows from the room's player list, and
 * DeletePlayerUIs destroys them and hides both room panels. Widgets and managers are tested before
 * use, so a scene that lacks some of them shows less.
 */
#include <fmt/format.h>

#include <limits>

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/countdown_timer.h"
#include "game/matchmaking/data_extensions.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/player_ui.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

// The children of the teams panel.
constexpr std::size_t kWaitingList = 0;
// The columns are found by position, so the order of the panel's children has to agree with these
// indices.
constexpr std::size_t kRedColumn = 1;
constexpr std::size_t kBlueColumn = 2;
/// The estimate counts the missing players of a room of this many, whatever its size.
constexpr int kEstimatedRoomSize = 6;
// Seconds added once to the estimate, so a room with nobody missing still shows 10 rather than
// zero.
constexpr int kEstimateMargin = 10;
constexpr char kNoTime[] = "--";

// Gives null for an absent parent or an index past the end: with two children, index 2 fails
// because 2 <= 2. Callers test the result or hand it to MoveRow, which ignores null.
Object* ChildOf(const Ref<Object>& parent, std::size_t index) {
    if (!parent || parent->Children().size() <= index) return nullptr;
    return parent->Children()[index];
}

/// Puts the row at the end of `parent`.
void MoveRow(PlayerUI& row, Object* parent) {
    if (!parent) return;
    row.GetObject().SetParent(parent, Keep::LocalPose);
    // UpdatePlayerUIs moves rows in player order, each to the end, so the rows moved under one
    // parent finish in that order.
    row.GetObject().SetSiblingIndex(std::numeric_limits<int>::max());
}

// The leading space lets the count follow a localized word directly: 4 players of 6 give " 4/6".
std::string PlayerCount(int count, int places) {
    return fmt::format(" {}/{}", count, places);
}

}  // namespace

// The switch picks only the text, the sound and spinner or countdown. What follows it runs for
// every state, so even `unchanged` opens the dialog and disallows searching.
void MatchMaking::ActivateSearchPanel(SearchState state) {
    const auto say = [this](std::string_view text) {
        if (searchingText) searchingText->SetText(text);
    };
    switch (state) {
        case SearchState::setting_party:
            ShowCountdown(false);
            say(Localize("search_started"));
            break;
        case SearchState::searching:
            ShowCountdown(false);
            say(Localize("searching_match"));
            break;
        case SearchState::waiting_for_players:
            ShowCountdown(false);
            say(Localize("waiting_for_players"));
            break;
        case SearchState::starting_match:
            ShowCountdown(true);
            if (searchingCountdown) searchingCountdown->SetText("10");
            say(Localize("starting") +
                PlayerCount(Rooms().CurrentRoom().PlayerCount(), currentMaxMatchPlayersPerRoom));
            if (UIAudioManager::instance) UIAudioManager::instance->PlayClick2();
            break;
        case SearchState::starting_private_match:
            ShowCountdown(true);
            if (searchingCountdown) searchingCountdown->SetText("10");
            say(Localize("search_private_match"));
            if (UIAudioManager::instance) UIAudioManager::instance->PlayClick2();
            break;
        case SearchState::unchanged:
            break;
    }
    // In a party only the leader can press leave; a player without a party always can.
    if (leaveMatchRoomButton) leaveMatchRoomButton->interactable = !inParty || IsPartyLeader();
    Show(dialogPanel, true);
    AllowSearching(false);
}

void MatchMaking::ShowCountdown(bool counting) {
    Show(searchingSpinner, !counting);
    if (searchingCountdown) searchingCountdown->SetVisible(counting);
}

void MatchMaking::DeactivateSearchPanel() {
    Show(dialogPanel, false);
}

void MatchMaking::DisableSearchPanel() {
    if (leaveMatchRoomButton) leaveMatchRoomButton->interactable = false;
}

void MatchMaking::EnableMatchmakingMenu(bool toggle) {
    Show(mainPanel, toggle);
    if (!toggle && PlayerProfileManager::instance) PlayerProfileManager::instance->CloseProfileUI();
}

void MatchMaking::CreatePlayerUIs() {
    RoomsClient& rooms = Rooms();
    if (!rooms.InRoom()) return;
    if (IsInPartyRoom()) {
        Show(partyPanel, true);
        if (PersistentMenuManager::instance) PersistentMenuManager::instance->LeftTeams();
    } else if (IsInMatchRoom()) {
        Show(teamsPanel, true);
    }
    Object* waitingList = ChildOf(teamsPanel, kWaitingList);
    const auto places = static_cast<std::size_t>(rooms.CurrentRoom().MaxPlayers());
    // Counts the rows already there: with 2 rows and 6 places, four more are built. Rows beyond
    // the places of a smaller room are kept, and UpdatePlayerUIs hides them.
    while (playerTemplate && waitingList && PlayerUIs.size() < places) {
        Object& root = GetRuntime().Instantiate("PlayerUI", playerTemplate, {.parent = waitingList});
        const Ref<PlayerUI> row = root.Get<PlayerUI>();
        if (!row) {
            log::Error("A room row has been built without a PlayerUI");
            root.Destroy();
            // Without the break the list would never grow and the loop would not end.
            break;
        }
        PlayerUIs.push_back(row);
    }
    UpdatePlayerUIs();
}

void MatchMaking::UpdatePlayerUIs() {
    RoomsClient& rooms = Rooms();
    if (!rooms.InRoom()) return;
    const Room& room = rooms.CurrentRoom();
    const int count = room.PlayerCount();
    // Full is measured against the search's own limit, not the room's places. A test room has 2
    // places and a limit of 1, so its creator alone fills it.
    const bool full = count == currentMaxMatchPlayersPerRoom;
    if (IsInMatchRoom()) {
        if (!full && MapVotingManager::instance) MapVotingManager::instance->CloseMapVoting();
        if (searchingText)
            searchingText->SetText(Localize(full ? "starting" : "waiting") +
                                   PlayerCount(count, room.MaxPlayers()));
    }

    // Rows destroyed elsewhere must go first, because the loop below dereferences each entry.
    std::erase_if(PlayerUIs, [](const Ref<PlayerUI>& row) { return !row; });
    const std::vector<Ref<RoomPlayer>> players = room.Players();
    for (std::size_t i = 0; i < PlayerUIs.size(); ++i) {
        PlayerUI& row = *PlayerUIs[i];
        // Surplus rows are hidden, not destroyed: with 6 rows and 4 players, the last two wait for
        // later arrivals.
        if (i >= players.size()) {
            row.GetObject().SetActive(false);
            continue;
        }
        const RoomPlayer& player = *players[i];
        // The kick, transfer and profile actions of the row use this id, so it has to follow the
        // player now shown.
        row.PlayerId = player.UserId();
        if (row.nameText) row.nameText->SetLiteral(player.Nickname());
        if (row.rankText) row.rankText->SetText(fmt::format("{:02}", DataExtensions::GetRank(player)));
        row.SetGrade(DataExtensions::GetGrade(player));
        Show(row.ownMarker, player.IsLocal());
        if (IsInPartyRoom()) {
            ShowPartyRow(row, player);
        } else if (IsInMatchRoom()) {
            ShowMatchRow(row, player);
        }
        row.GetObject().SetActive(true);
    }
    if (Object* waitingList = ChildOf(teamsPanel, kWaitingList))
        waitingList->SetActive(count != currentMaxMatchPlayersPerRoom);
}

void MatchMaking::OnPlayerPropertiesChanged(RoomPlayer& /*player*/, const PropertyMap& /*changes*/) {
    // A level or a grade may have arrived after the player.
    UpdatePlayerUIs();
}

void MatchMaking::ShowPartyRow(PlayerUI& row, const RoomPlayer& player) {
    const bool editing = Rooms().IsMaster() && isInPrivateEditor;
    if (editing) {
        // Anyone not on Red, a player without a team included, is listed in the second column.
        const Ref<Object>& column = player.GetTeam() == Team::Red ? privateTeamA : privateTeamB;
        MoveRow(row, column.Get());
    } else {
        MoveRow(row, ChildOf(partyPanel, 0));
    }
    Show(row.partyLeaderIcon, player.UserId() == partyLeaderUserId);
    // The leader gets no buttons on the own row, nor on any row while the private editor is open.
    const bool mayManage = IsPartyLeader() && !player.IsLocal() && !isInPrivateEditor;
    Show(row.kickButton, mayManage);
    Show(row.transferButton, mayManage);
}

void MatchMaking::ShowMatchRow(PlayerUI& row, const RoomPlayer& player) {
    const Team team = player.GetTeam();
    // Until a team is known the row stays under its present parent.
    if (team == Team::None) return;
    // Teams are shown only in a full room; if it stops being full, the next refresh takes the rows
    // back to the waiting list.
    if (!IsRoomFull()) return MoveRow(row, ChildOf(teamsPanel, kWaitingList));
    MoveRow(row, ChildOf(teamsPanel, team == Team::Red ? kRedColumn : kBlueColumn));
}

void MatchMaking::DeletePlayerUIs() {
    // With no rows it returns before touching the panels or the menu, so a repeated call does
    // nothing.
    if (PlayerUIs.empty()) return;
    for (const Ref<PlayerUI>& row : PlayerUIs) {
        if (row) row->GetObject().Destroy();
    }
    PlayerUIs.clear();
    Show(teamsPanel, false);
    Show(partyPanel, false);
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->LeftDefault();
}

// Needs a current room. With 2 players and an etaCalculation of 15, the estimate is (6 - 2) * 15 +
// 10 = 70 seconds.
void MatchMaking::GetEta() {
    etaTimerInt = 0;
    if (etaTimer) etaTimer->SetText("00:00");
    const int missing = kEstimatedRoomSize - Rooms().CurrentRoom().PlayerCount();
    if (eta) eta->SetText(MinutesAndSeconds(missing * etaCalculation + kEstimateMargin));
}

void MatchMaking::ResetEta() {
    if (etaTimer) etaTimer->SetText(kNoTime);
    if (eta) eta->SetText(kNoTime);
}

void MatchMaking::AdvanceEtaTimer() {
    etaTimerInt += DeltaTime();
    // The cast drops the fraction from the display only: 59.9 still shows as 59 seconds, while the
    // sum keeps it.
    if (etaTimer) etaTimer->SetText(MinutesAndSeconds(static_cast<int>(etaTimerInt)));
}

void MatchMaking::SetMatchMakingQ(int q) {
    // Any non-zero value selects pro.
    matchMakingQ = q != 0 ? MatchMakingQ::pro : MatchMakingQ::casual;
    if (q != 0) Show(proPopup, true);
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
}

void MatchMaking::PoorConnection() {
    if (Object* detail = ChildOf(poorConnection, 0)) detail->SetActive(!detail->IsActiveSelf());
}

}  // namespace railhead
