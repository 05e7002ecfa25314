/*
 * Takes the client from the first dial to a usable menu and brings it back after a drop. `Connect`
 * checks the version and the region and then dials; `OnConnected` joins the lobby, and
 * `OnJoinedLobby` sets the buttons and hands over to `ResumeInLobby`, which picks up whatever was
 * interrupted. A drop comes to `OnDisconnected`, which notes what to resume and dials again. One
 * timeout spans all the attempts and logs the player out if none succeeds.
 */
#include "base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/title_data.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/menu_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/bots/bots_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr char kConnectionTimeOut[] = "ConnectionTimeOut";
constexpr char kReconnection[] = "Reconnection";
constexpr char kChangeRegion[] = "ChangeRegion";
constexpr float kConnectionTimeOutSeconds = 30;
constexpr float kReconnectionDelay = 3;
constexpr float kRegionChangeStep = 1;
/// A title-data version that every client may play with.
constexpr char kAnyVersion[] = "1.0";
/// Added to the version of a developer's client, so that developers meet only each other.
constexpr char kDeveloperSuffix[] = "d";
constexpr int kMaxPartySearchers = 3;

void ShowButton(const Ref<ui::Button>& button, bool shown) {
    if (button) button->SetVisible(shown);
}

}  // namespace

bool MatchMaking::IsDeveloper() {
    return DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper;
}

void MatchMaking::ShowDeveloperStatus(const std::string& status) {
    if (DeveloperSettings::instance) DeveloperSettings::instance->DebugMessage(status);
}

void MatchMaking::Connect() {
    log::Info("Attempting a connection to Photon...");
    Show(GUI, true);
    // A connection that is up stays as it is, and so do the buttons that it allows.
    if (Rooms().IsConnected()) return;
    // The buttons stay locked until the lobby is joined. A version that fails the check leaves
    // them so, with its message on show.
    AllowSearching(false);
    if (!CheckVersion()) return;

    // The account's region is taken once per login, before the first connection, so that no region change
    // and connection wait for each other.
    if (!storedRegionApplied_ && PlayFabManager::instance) {
        // Set before the lookup, so an account without a region is settled too, and a later
        // `Connect` does not undo a region chosen through `ChangeRegion`.
        storedRegionApplied_ = true;
        if (const std::optional<std::string> region = PlayFabManager::instance->Record(records::kRegion))
            Rooms().settings.fixedRegion = *region;
    }
    Show(connectingToServer, true);
    Dial();
}

bool MatchMaking::CheckVersion() {
    const std::optional<std::string> version = title::Text(title::kVersion);
    // A missing title value lets everyone in. The comparison uses the plain `gameVersion`, without
    // the developer's suffix.
    const bool passes = IsDeveloper() || !version || *version == gameVersion || *version == kAnyVersion;
    Show(oldVersionMessage, !passes);
    return passes;
}

void MatchMaking::Dial() {
    RoomsClient& rooms = Rooms();
    // Built afresh from `gameVersion`, which stays unchanged: a developer's "1.0" becomes "1.0d"
    // at each dial and does not grow with the attempts.
    rooms.settings.gameVersion = IsDeveloper() ? gameVersion + kDeveloperSuffix : gameVersion;
    rooms.Connect();
    StartConnectionTimeOut();
}

void MatchMaking::StartConnectionTimeOut() {
    // Counted from the first attempt: the later ones must not put the logout off again.
    if (std::exchange(connectionTimeOutRunning_, true)) return;
    CallLater(kConnectionTimeOut, kConnectionTimeOutSeconds, [this] {
        // Cleared before the check, so that the next dial can start a new count.
        connectionTimeOutRunning_ = false;
        WatchConnection();
    });
}

void MatchMaking::StopConnectionTimeOut() {
    CancelCall(kConnectionTimeOut);
    // The flag must fall along with the call; left set, it would keep later attempts from being
    // timed at all.
    connectionTimeOutRunning_ = false;
}

void MatchMaking::WatchConnection() {
    // Logs out only if the connection is down at this moment.
    if (Rooms().IsConnected()) return;
    if (FeedbackManager::instance) FeedbackManager::instance->ErrorMessage(Localize("connection_timed_out"));
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->Logout();
}

void MatchMaking::Disconnect() {
    Rooms().Disconnect();
    // `Connect` shows the screen again. A region change disconnects the rooms client directly and
    // so keeps it visible.
    Show(GUI, false);
}

void MatchMaking::ChangeRegion(std::string code) {
    Show(changingRegion, true);
    // A second choice made during the change replaces the first, so the latest code wins.
    StopRoutine(kChangeRegion);
    StartRoutine(kChangeRegion, _ChangeRegion(std::move(code)));
}

// Leaves the room at once, disconnects after one second and connects after two. The pauses give
// each step time to finish: `Connect` returns early while a connection is still up, and the region
// has to be set before it dials.
Routine MatchMaking::_ChangeRegion(std::string code) {
    LeaveRoom();
    co_await Seconds(kRegionChangeStep);
    Rooms().Disconnect();
    co_await Seconds(kRegionChangeStep);
    Rooms().settings.fixedRegion = code;
    Connect();
}

void MatchMaking::OnConnected() {
    log::Info("Successfully connected to Photon. Now attempting to join Lobby...");
    StopConnectionTimeOut();
    Show(connectingToServer, false);
    Show(playButtonArrow, false);
    Show(playButtonSpinner, true);
    RoomsClient& rooms = Rooms();
    // The rows of other players show this name.
    if (PlayFabManager::instance) rooms.SetNickname(PlayFabManager::instance->DisplayName());
    // Offline there is no lobby to join.
    if (!rooms.IsOffline()) {
        rooms.JoinLobby();
        if (SettingsManager::instance) SettingsManager::instance->SetRegion();
    }
    if (MenuManager::instance) MenuManager::instance->GetInfoFromPlayfab();
}

void MatchMaking::OnJoinedLobby() {
    log::Info("Successfully joined Lobby");
    ShowDeveloperStatus("In lobby");
    Show(playButtonArrow, true);
    Show(playButtonSpinner, false);
    Show(changingRegion, false);
    IsPlayable();
    // `IsPlayable` returns early without touching this button when play is switched off, so
    // practice is unlocked here after `Connect` locked it.
    if (practiceButton) practiceButton->interactable = true;
    gameType = GameType::None;
    // Must be cleared before `ResumeInLobby`, because a search started there would have its room
    // left at once.
    cancel = false;
    ResumeInLobby();
}

// Takes the first case that applies: a match to rejoin, the first lobby of this session, a party,
// then a solo search that was waiting for the lobby.
void MatchMaking::ResumeInLobby() {
    // Returns before the next line, so the reconnecting notice stays up during the rejoin.
    if (currentStatus == Status::match && rejoin) return Rooms().RejoinRoom(currentMatchRoom);
    Show(reconnectingToMatch, false);

    if (std::exchange(isFirstConnection, false)) {
        // Kept because a returning leader opens the party room under this id.
        playerUserId = Rooms().LocalPlayer().UserId();
        return;
    }
    if (inParty) {
        // Undoes what `IsPlayable` has just unlocked, as a party on the move must not start
        // another search.
        AllowSearching(false);
        const bool leader = IsPartyLeader();
        if (returnToParty) {
            // The leader recreates the room, while a member only changes its notices here.
            if (leader) {
                CreateParty(playerUserId);
            } else {
                Show(waitingForPlayers, false);
            }
            Show(returningToParty, true);
        } else if (leader) {
            BeginPartyFindingMatch();
        } else {
            // A member starts no search of its own; the flag marks it as taking part in the
            // leader's.
            isPartyFindingMatchRoom = true;
        }
        return;
    }
    // The request is cleared as it is read, so one request starts one search.
    if (std::exchange(soloPlay, false)) SoloPlay();
}

void MatchMaking::IsPlayable() {
    // Only the exact text "false" switches play off; a missing value leaves it on. Developers are
    // exempt.
    if (!IsDeveloper() && title::Text(title::kPlay) == "false") {
        if (playButton) playButton->interactable = false;
        Show(customMessage, true);
        if (customMessage) {
            if (const Ref<ui::Text> text = customMessage->GetInChildren<ui::Text>())
                text->SetLiteral(title::Text(title::kPlayDisabledMessage).value_or(""));
        }
        return;
    }
    if (IsInPartyRoom()) {
        ShowButton(practiceButton, false);
        ShowButton(privateGameButton, true);
        const bool leader = IsPartyLeader();
        ShowButton(editorButton, leader);
        if (privateGameButton) privateGameButton->interactable = leader;
        if (playButton)
            playButton->interactable = leader && Rooms().CurrentRoom().PlayerCount() <= kMaxPartySearchers;
        return;
    }
    ShowButton(practiceButton, true);
    if (practiceButton) practiceButton->interactable = true;
    ShowButton(privateGameButton, false);
    ShowButton(editorButton, false);
    if (playButton) playButton->interactable = true;
    Show(customMessage, false);
    if (BotsManager::instance) CheckIsBotLater();
}

void MatchMaking::AllowSearching(bool allowed) {
    if (playButton) playButton->interactable = allowed;
    if (practiceButton) practiceButton->interactable = allowed;
}

void MatchMaking::OnPlayersOnline(int count) {
    if (!onlinePlayersText) return;
    // Zero takes the plural text, with "0" filled in.
    onlinePlayersText->SetText(count == 1 ? Localize("one_player_online")
                                          : Localize("players_online", {std::to_string(count)}));
}

void MatchMaking::OnDisconnected(DisconnectCause cause) {
    log::Info("MB: Disconnected from photon for reason {}", protocol::Describe(cause));
    RoomsClient& rooms = Rooms();
    // The tutorial needs no server, so it carries on in offline mode. The offline check below then
    // ends the handling before any reconnection is set up.
    if (map == Maps::Tutorial1) {
        rooms.SetOfflineMode(true);
        TutorialPlay();
    }
    if (rooms.IsOffline()) return;

    Show(reconnectingToMatch, true);
    AllowSearching(false);
    DeactivateSearchPanel();
    if (inParty) LeaveParty();
    // An expired ticket reconnects at once through `Connect`; other causes wait three seconds and
    // go straight to `Dial`.
    if (cause == DisconnectCause::TicketExpired) return Connect();
    // `ResumeInLobby` reads this to return to `currentMatchRoom`.
    if (currentStatus == Status::match) rejoin = true;

    // Two drops in quick succession leave one pending dial, timed from the later one.
    CancelCall(kReconnection);
    CallLater(kReconnection, kReconnectionDelay, [this] { Dial(); });
}

}  // namespace railhead
