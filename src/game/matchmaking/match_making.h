#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "engine/core/instance.h"
#include "online/rooms/room_behaviour.h"

namespace railhead {

namespace protocol::api {
struct Friend;
}
namespace ui {
class Button;
class Text;
}  // namespace ui
class CountdownTimer;
class PlayerUI;

/// Owns the connection to the rooms from login to logout, and takes the player, alone or with a party, from
/// the menu into a match and back. Its methods are spread over the match_making_*.cpp files by subject.
class MatchMaking : public RoomBehaviour {
public:
    static constexpr Instance<MatchMaking> instance{};

    enum class Status { menu, match };
    enum class GameType { None, Normal, Ranked, Private, Training, Tutorial };
    enum class Maps { None, Western, WesternTraining, Tutorial1, TestScene };
    enum class MasterActions { none, go_to_matchmaking_scene, go_to_western_scene };
    enum class MatchMakingQ { casual, pro };
    /// What the search dialog says.
    enum class SearchState {
        unchanged,
        setting_party,
        searching,
        waiting_for_players,
        starting_match,
        starting_private_match
    };

    /// Only clients of one version meet. A developer's gets a "d" at every connection.
    std::string gameVersion = "1.0";
    std::uint8_t maxMatchPlayersPerRoom = 6;
    /// The room size of the search under way.
    std::uint8_t currentMaxMatchPlayersPerRoom = 6;
    int maxTeamPlayers = 3;
    std::uint8_t maxPartyPlayers = 6;
    /// Seconds of waiting for each missing player.
    int etaCalculation = 10;
    float findFriendsDelay = 2;
    /// The scene of a private game.
    std::string mapSelection = "Westland";
    Ref<CountdownTimer> timer;

    Status currentStatus = Status::menu;
    /// Private only on the client that started the private game.
    GameType gameType = GameType::None;
    Maps map = Maps::None;
    MasterActions masterActions = MasterActions::none;
    MatchMakingQ matchMakingQ = MatchMakingQ::casual;
    /// The latest match or party room, which is the one to rejoin.
    std::string currentMatchRoom;
    /// Leaving the room is to load the menu.
    bool leaveMatch = false;
    /// The next entry into the menu is to call `ReturnToMatchMaking`.
    bool returnToMatchMaking = false;
    /// This client dropped from a match and is on its way back.
    bool rejoin = false;
    bool inMatchRoom = false;
    bool inPartyRoom = false;
    /// Also while the party searches or plays.
    bool inParty = false;
    bool teamSet = false;
    bool selectingMap = false;
    std::string partyLeaderUserId;
    /// The others of the party, as of the start of its latest search or private game.
    std::vector<std::string> partyMembersUserIds;
    std::vector<std::string> friendsUserIDs;
    std::vector<FriendPresence> friendsInfo;
    /// Avatars by actor number.
    std::map<int, Ref<Object>> playerCharacters;

    // The home screen.
    Ref<Object> GUI;
    Ref<Object> mainPanel;
    Ref<Object> lobbyPanel;
    Ref<Object> connectingToServer;
    Ref<Object> reconnectingToMatch;
    Ref<Object> changingRegion;
    Ref<Object> oldVersionMessage;
    /// Shows the operator's notice in the text below it.
    Ref<Object> customMessage;
    Ref<ui::Button> playButton;
    Ref<Object> playButtonArrow;
    Ref<Object> playButtonSpinner;
    Ref<ui::Button> practiceButton;
    Ref<ui::Button> StartTutorialButton;
    Ref<ui::Text> onlinePlayersText;
    Ref<Object> proPopup;
    /// Its first child is the detail.
    Ref<Object> poorConnection;

    // The search dialog and the room.
    Ref<Object> dialogPanel;
    Ref<ui::Text> searchingText;
    Ref<Object> searchingSpinner;
    Ref<ui::Text> searchingCountdown;
    Ref<ui::Button> leaveMatchRoomButton;
    Ref<ui::Text> eta;
    Ref<ui::Text> etaTimer;
    /// Its children are the waiting list, Red's column and Blue's.
    Ref<Object> teamsPanel;
    /// Builds a row, with a `PlayerUI` on its root.
    std::function<void(Object& root)> playerTemplate;

    // The party.
    /// Its first child holds the rows.
    Ref<Object> partyPanel;
    Ref<Object> waitingForPlayers;
    Ref<Object> returningToParty;
    Ref<ui::Button> leavePartyButton;
    Ref<ui::Button> privateGameButton;
    Ref<ui::Button> editorButton;
    Ref<Object> privateMatchEditor;
    /// Red's column and Blue's.
    Ref<Object> privateTeamA;
    Ref<Object> privateTeamB;

    // The connection.
    void Connect();
    void Disconnect();
    void ChangeRegion(std::string code);

    // Searching.
    void Play();
    void SoloPlay();
    void TrainingPlayPopUp();
    void TrainingPlay();
    void TestPlay();
    void TutorialPlay();
    /// Opens the room's reserved places to anyone, a few seconds from now.
    void ResetExpectedUsers();

    // Teams.
    void SetPlayerTeam(Team team);
    void SoloCheckTeamCount();
    /// Gives up the team, and chooses again in the next frame.
    void __SoloCheckTeamCount();
    void PartyCheckTeamCount();
    void SwitchTeam();
    Team CurrentTeam() const;
    /// Empty without a team.
    std::string CurrentTeamName() const { return std::string(TeamName(CurrentTeam())); }
    void MuteVoice();
    void SetChatToTeams();
    void SetChatToGlobal();

    // Leaving.
    void Cancel();
    void ForceLeaveMatch();
    void LeaveWithoutParty();
    void LeaveMatch();
    /// The room keeps the place for its player time-to-live.
    void LeaveRoom();
    void ReturnToMatchMaking();
    /// A bot gives up a room in which it is still alone after a while.
    void BotIfRoomEmpty();

    // Parties.
    void CreateParty(std::string roomName);
    void CreatePartyOnLeftMatchMaking(std::string roomName);
    void JoinParty(std::string roomName);
    void JoinPartyOnLeftMatchMaking(std::string roomName);
    void PartyPlay();
    void CachePartyMembersUserIds();
    void FinishedWaitingForPlayer();
    void LeaveParty();
    /// With `update` the rows are refreshed.
    void UpdatePartyLeaderUserId(std::string leaderId, bool update);
    void UpdatePartyLeadership(const RoomPlayer& player);
    void Party_LeaveRoom();
    void PartyReturn();
    void PartyFollow();
    bool IsPartyLeader() const;
    bool IsInPartyRoom() const;
    bool IsInMatchRoom() const;
    /// The leader, a member that set out with the party, or a player of the party room.
    bool IsOfMyParty(std::string_view userId) const;
    bool IsFriendInMyRegion(std::string_view friendId) const;
    void GetFriends(const std::vector<protocol::api::Friend>& friends);
    void OnFriendStatusUpdated(const std::string& friendId, bool isOnline);

    // Private games.
    bool IsInPrivateEditor() const { return isInPrivateEditor; }
    void TogglePrivateEditor(bool toggle);
    void SetPrivateTeam(std::string_view playerId, Team team);
    /// Arms `MapSelection` for one choice.
    void OnMapSelection() { selectingMap = true; }
    void MapSelection(int index);
    void PrivatePlay();
    void StartPrivateGame();
    /// Whether the match counts for statistics, experience and achievements.
    bool IsValidGameType() const { return gameType != GameType::Private; }

    // The screen.
    void ActivateSearchPanel(SearchState state);
    void DeactivateSearchPanel();
    void DisableSearchPanel();
    void EnableMatchmakingMenu(bool toggle);
    void CreatePlayerUIs();
    void UpdatePlayerUIs();
    void DeletePlayerUIs();
    void SetMatchMakingQ(int q);
    void PoorConnection();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;

    void OnConnected() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnPlayersOnline(int count) override;
    void OnFriendsFound(const std::vector<FriendPresence>& friends) override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(const std::string& message) override;
    void OnJoinRoomFailed(const std::string& message) override;
    void OnJoinRandomFailed(const std::string& message) override;
    void OnLeftRoom() override;
    void OnPlayerEntered(RoomPlayer& player) override;
    void OnPlayerLeft(RoomPlayer& player) override;
    void OnMasterChanged(RoomPlayer& master) override;
    void OnPlayerPropertiesChanged(RoomPlayer& player, const PropertyMap& changes) override;
    void OnPlayerJoinedTeam(RoomPlayer& player, Team team) override;
    void OnPlayerLeftTeam(RoomPlayer& player, Team team) override;

    static bool IsDeveloper();
    static void ShowDeveloperStatus(const std::string& status);
    bool CheckVersion();
    void Dial();
    void StartConnectionTimeOut();
    void StopConnectionTimeOut();
    void ResumeInLobby();
    void IsPlayable();
    void AllowSearching(bool allowed);
    void WatchConnection();
    Routine _ChangeRegion(std::string code);

    void BeginSoloSearch();
    /// The match rooms that the local player's level may join.
    RoomSearch MatchSearch() const;
    void CreateMatchRoom();
    RoomOptions MatchRoomOptions() const;
    void CreateOnePlayerRoom(const RoomOptions& options);
    void CreateTrainingRoom();
    void EnterMatchRoom();
    void EnterSoloMatchRoom();
    void AbandonSearch();

    void FollowLeadersTeam();
    void PublishTeamSize(Team team);

    bool IsRoomFull() const;
    bool HasFixedMap() const;
    void WatchRoom();
    Routine StartCountdownTimer();
    void OnTimerStarted();
    void OnTimerUpdated();
    void OnTimerStopped();
    void CountdownTimerHasExpired();
    void StartGame();
    std::string GetFixedMap() const;
    std::string GetMap();
    void CallMapVoteEvent();
    void OnActiveSceneChanged(const std::string& previous, const std::string& next);

    void ShowAbsence(const RoomPlayer& player, bool present);
    void CheckIsBotLater();

    Routine _OnceInLobby(std::function<void()> action);
    void EnterPartyRoom();
    void EnterPartyMatchRoom();
    void FailedToJoinParty();
    /// A party room that is not there yet may still be on its way: true when the join is tried again.
    bool RetryPartyJoin();
    /// Runs `then` once the leader has been seen so for `seconds` without a break: `now` is the latest
    /// sight, `seen` keeps the one before, and a sight to the contrary calls the wait off.
    void WatchLeader(bool now, bool& seen, std::string_view call, float seconds, std::function<void()> then);
    /// Gives up on the way back once the leader has stayed idle for too long.
    void WatchIdleLeader(bool idle);
    /// Goes back to the party room once the leader followed into a search has stayed in it for too long.
    void WatchLeaderBackInParty(bool back);
    /// A returning leader tries its own room name again for a moment; anyone else gives up.
    void OnPartyRoomNotCreated();
    /// The master client's cancel of a private countdown, which keeps the party in its room.
    void StopPrivateCountdown();
    void ForgetParty();
    void RememberPartyMembers();
    Routine _WaitForPlayers();
    void StopWaitingForPlayers();
    void BeginPartyFindingMatch();
    void CreatePartyMatchRoom();
    void ReturnToParty();
    void HandOverLeadership();
    void TakeLeadership();
    void TransferPartyLeadership(const std::string& userId);
    void FindFriends();

    void ShowCountdown(bool counting);
    void ShowPartyRow(PlayerUI& row, const RoomPlayer& player);
    void ShowMatchRow(PlayerUI& row, const RoomPlayer& player);
    void GetEta();
    void ResetEta();
    void AdvanceEtaTimer();

    bool isFirstConnection = true;
    bool storedRegionApplied_ = false;
    std::string playerUserId;
    /// A solo search is to start at the next lobby join.
    bool soloPlay = false;
    /// A room that is entered while this is set is left at once.
    bool cancel = false;
    bool isSoloFindingMatchRoom = false;
    bool isPartyFindingMatchRoom = false;
    bool isCreatingOrJoiningParty = false;
    bool isReadyToCountDown = true;
    bool isReadyToStartGame = false;
    bool privateGameCountdown = false;
    bool returnToParty = false;
    bool isWaitingForPlayers = false;
    int playersLeftToWaitFor = 0;
    int partyRoomAttempts_ = 0;
    /// On the way back to the party: its leader was last seen online outside any room.
    bool leaderIdle_ = false;
    /// Following the leader's search: the leader was last seen in its party room.
    bool leaderBackInParty_ = false;
    std::string partyRoomName_;
    bool isInPrivateEditor = false;
    float findFriendsTimeLeft = 0;
    std::vector<Ref<PlayerUI>> PlayerUIs;
    float etaTimerInt = 0;
    UtcTime pauseTime{};
    UtcTime refocusTime{};
    bool connectionTimeOutRunning_ = false;
};

}  // namespace railhead
