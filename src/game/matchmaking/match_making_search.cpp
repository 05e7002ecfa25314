/*
 * Takes a player from the play button into a room: it joins a random match room, or creates one
 * when no join succeeds. Flags such as isSoloFindingMatchRoom and cancel record which request is
 * under way, and the room callbacks read them to choose the next step, so they are set before the
 * request goes out. Training, test and tutorial play create their room directly but arrive through
 * the same OnJoinedRoom.
 */
#include "base/log.h"
#include "engine/ui/button.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/title_data.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/settings/microphone_permissions.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/game_manager.h"
#include "game/matchmaking/data_extensions.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/prematch.h"
#include "game/matchmaking/room_keys.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

namespace {

namespace lobbies {
/// Where match, training and test rooms are listed.
constexpr char kMatch[] = "matchLobby";
/// Where a match room is listed that was made while its creator was in a party.
constexpr char kParty[] = "partyLobby";
}  // namespace lobbies

constexpr float kExpectedUsersWait = 4;
constexpr char kExpectedUsersCall[] = "ExpectedUsers";
constexpr int kTestRoomPlaces = 2;

// Started rooms are never found. With levels on, newer players meet their like first.
constexpr char kAnyLevel[] = "C8 IS NULL";
// The range widens from part to part: levels 0 to 10, then 0 to 20, then everything from 0 up.
constexpr char kNewcomers[] =
    "C8 IS NULL AND C4 BETWEEN 0 AND 10;C8 IS NULL AND C4 BETWEEN 0 AND 20;C8 IS NULL AND C4 >= 0";
constexpr char kVeterans[] = "C8 IS NULL AND C4 >= 10; C8 IS NULL AND C4 >= 0";
// A player of level 9 searches as a newcomer, one of level 10 as a veteran. BETWEEN includes its
// ends, so a room of level 10 fits the first part of both filters.
constexpr int kVeteranLevel = 10;

void ClickAndTap() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
}

}  // namespace

void MatchMaking::Play() {
    map = Maps::Western;
    leaveMatch = false;
    // CreateOnePlayerRoom lowers this limit to 1. Without the reset, a search after a training
    // match would ask for rooms with one place.
    currentMaxMatchPlayersPerRoom = maxMatchPlayersPerRoom;

    RoomsClient& rooms = Rooms();
    if (!rooms.InRoom()) {
        SoloPlay();
    } else if (rooms.CurrentRoom().PlayerCount() < 2) {
        // Alone in a party room: the search starts once the party is left and the lobby joined again.
        soloPlay = true;
        LeaveParty();
    } else {
        PartyPlay();
    }

    // The search under way still reads the copy held now.
    if (PlayFabManager::instance) PlayFabManager::instance->GetTitleData();
    if (VibrationsManager::instance) VibrationsManager::instance->LightImpact();
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
    if (SettingsManager::instance && SettingsManager::instance->comms)
        SettingsManager::instance->comms->MicrophonePermissionsPopup();
}

void MatchMaking::SoloPlay() {
    // A cancel left over from an earlier search would make OnJoinedRoom leave the new room at
    // once.
    cancel = false;
    isSoloFindingMatchRoom = true;
    rejoin = false;
    inParty = false;
    BeginSoloSearch();
    ActivateSearchPanel(SearchState::searching);
    ResetEta();
}

void MatchMaking::BeginSoloSearch() {
    if (title::Text(title::kLevelMatchmaking) == "true") log::Info("SBMM on!");
    Rooms().JoinRandomRoom(MatchSearch());
}

// Levels count only if the title data reads exactly "true"; any other text searches all levels.
// The limit of players is read here too, so it must be set before the search begins.
RoomSearch MatchMaking::MatchSearch() const {
    std::string filter = kAnyLevel;
    if (title::Text(title::kLevelMatchmaking) == "true")
        filter = DataExtensions::GetRank(Rooms().LocalPlayer()) < kVeteranLevel ? kNewcomers : kVeterans;
    return {
        .lobby = lobbies::kMatch, .maxPlayers = currentMaxMatchPlayersPerRoom, .filter = std::move(filter)};
}

// Finding no room is an ordinary outcome: while a search flag is set, the player or party opens a
// room of its own. With no flag and no cancel there is nothing to do.
void MatchMaking::OnJoinRandomFailed(const std::string& /*message*/) {
    if (isPartyFindingMatchRoom) return CreatePartyMatchRoom();
    if (isSoloFindingMatchRoom) return CreateMatchRoom();
    if (!cancel) return;
    // A party's search broken off before it found a room: the leader makes the party room again, as it would
    // on coming back to the lobby from a room.
    if (inParty && returnToParty && IsPartyLeader()) return ResumeInLobby();
    // A search cancelled while its join was under way: the buttons come back.
    IsPlayable();
}

RoomOptions MatchMaking::MatchRoomOptions() const {
    using namespace room_keys;
    // Both team sizes start at zero; the master publishes the real ones through PublishTeamSize as
    // players join or leave teams.
    PropertyMap properties{{kBluePlayers, 0}, {kRedPlayers, 0}, {kVotes1, 0}, {kVotes2, 0}};
    if (MapVotingManager::instance) properties.Set(kMapOptions, MapVotingManager::instance->GetMaps());
    // The room is listed under its creator's rank, whatever the ranks of those who join later.
    properties.Set(kLevel, DataExtensions::GetRank(Rooms().LocalPlayer()));
    return {.lobby = lobbies::kMatch,
            .maxPlayers = currentMaxMatchPlayersPerRoom,
            .publishUserIds = true,
            .playerTtlMs = kNoPlaceKeptMs,
            .cleanUpOnLeave = true,
            .properties = std::move(properties),
            .lobbyKeys = {kBluePlayers, kRedPlayers, kSpare2, kSpare3, kLevel, kStarted}};
}

void MatchMaking::CreateMatchRoom() {
    RoomOptions options = MatchRoomOptions();
    // SoloPlay clears inParty before searching, so a solo player's room keeps the match lobby and
    // expects nobody.
    if (inParty) {
        options.lobby = lobbies::kParty;
        options.expectedUsers = partyMembersUserIds;
    }
    Rooms().CreateRoom(options);
}

void MatchMaking::OnCreateRoomFailed(const std::string& message) {
    log::Warning("Failed to create a room: {}", message);
    // A party room that fails has its own handling; any other failure ends the search.
    if (isCreatingOrJoiningParty) return OnPartyRoomNotCreated();
    AbandonSearch();
}

void MatchMaking::AbandonSearch() {
    // The flags must fall together: one left set would make a later failed join create a room
    // nobody asked for.
    isSoloFindingMatchRoom = false;
    isPartyFindingMatchRoom = false;
    isCreatingOrJoiningParty = false;
    DeactivateSearchPanel();
    IsPlayable();
}

void MatchMaking::OnJoinedRoom() {
    Show(reconnectingToMatch, false);
    if (currentStatus == Status::match && rejoin && GameManager::instance)
        GameManager::instance->OnReconnected();
    // The cancel may come while the join is still under way. The room is then left before a team,
    // a panel or a row is set up for it.
    if (cancel) return LeaveRoom();

    if (isSoloFindingMatchRoom) {
        EnterSoloMatchRoom();
        RoomsClient& rooms = Rooms();
        // The newest solo arrival runs the room's countdown.
        rooms.CurrentRoom().SetMaster(rooms.LocalPlayer());
        rooms.Flush();
        // A room for one has nobody to wait for, so the dashes from ResetEta stay.
        if (currentMaxMatchPlayersPerRoom > 1) GetEta();
    }
    if (isPartyFindingMatchRoom) EnterPartyMatchRoom();
    if (isCreatingOrJoiningParty || returnToParty) EnterPartyRoom();
    // The rows come after the Enter methods, which record the kind of room that decides between
    // party and match layout.
    CreatePlayerUIs();
    ResetExpectedUsers();
}

void MatchMaking::EnterSoloMatchRoom() {
    // The team is chosen in a later call, and SoloCheckTeamCount checks again that the player is
    // still in a room by then.
    CallLater(0, [this] { SoloCheckTeamCount(); });
    EnterMatchRoom();
    isSoloFindingMatchRoom = false;
}

void MatchMaking::EnterMatchRoom() {
    const std::string& name = Rooms().CurrentRoom().Name();
    ShowDeveloperStatus("In match room: " + name);
    Show(lobbyPanel, false);
    inMatchRoom = true;
    currentMatchRoom = name;
}

void MatchMaking::ResetExpectedUsers() {
    // Joining again within the wait replaces the pending call, so the new room gets the full
    // delay.
    CancelCall(kExpectedUsersCall);
    CallLater(kExpectedUsersCall, kExpectedUsersWait, [] {
        RoomsClient& rooms = Rooms();
        // The room may have been left or changed during the wait, so it is looked up afresh
        // instead of being captured.
        if (rooms.InRoom() && !rooms.CurrentRoom().ExpectedUsers().empty())
            rooms.CurrentRoom().ClearExpectedUsers();
    });
}

void MatchMaking::TrainingPlayPopUp() {
    PopUpManager::instance->Ask(*this, {.heading = Localize("practice_mode"),
                                        .body = Localize("practice_mode_info"),
                                        .confirmLabel = Localize("start"),
                                        .onConfirm = [this] { TrainingPlay(); }});
}

void MatchMaking::TrainingPlay() {
    map = Maps::WesternTraining;
    CreateTrainingRoom();
}

// Creates a room and never joins one. The tutorial uses it as well, in offline mode, after
// choosing its own map.
void MatchMaking::CreateTrainingRoom() {
    log::Info("TrainingPlay() was called by Matchmaking. Attempting to join a training match...");
    CreateOnePlayerRoom({.lobby = lobbies::kMatch,
                         .maxPlayers = 1,
                         .publishUserIds = true,
                         .playerTtlMs = kNoPlaceKeptMs,
                         .cleanUpOnLeave = true});
    ResetEta();
}

void MatchMaking::TestPlay() {
    map = Maps::TestScene;
    CreateOnePlayerRoom({.lobby = lobbies::kMatch,
                         .maxPlayers = kTestRoomPlaces,
                         .visible = false,
                         .open = false,
                         .publishUserIds = false,
                         .playerTtlMs = kNoPlaceKeptMs,
                         .cleanUpOnLeave = true});
}

void MatchMaking::CreateOnePlayerRoom(const RoomOptions& options) {
    // Full with its creator, whatever its size, so that the countdown starts at once.
    currentMaxMatchPlayersPerRoom = 1;
    ClickAndTap();
    ActivateSearchPanel(SearchState::searching);
    cancel = false;
    // Marks the room as a solo search, so that OnJoinedRoom picks a team, takes the master role
    // and enters the match room as usual.
    isSoloFindingMatchRoom = true;
    rejoin = false;
    Rooms().CreateRoom(options);
}

void MatchMaking::TutorialPlay() {
    if (StartTutorialButton) StartTutorialButton->interactable = false;
    map = Maps::Tutorial1;
    RoomsClient& rooms = Rooms();
    // The disconnection comes back here, in offline mode.
    if (rooms.IsConnected() && !rooms.IsOffline()) return rooms.Disconnect();
    rooms.SetOfflineMode(true);
    CallLater(0, [this] { CreateTrainingRoom(); });
}

}  // namespace railhead
