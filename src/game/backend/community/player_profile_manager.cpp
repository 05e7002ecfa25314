/*
 * Shows a player's profile in place of the main canvas and runs the form that reports the player.
 * Both SetPlayerProfile forms lead to Open, which records the player, resets what the last profile
 * left and asks the gateway for the rest; the statistics come back through GotPlayerStatistics.
 * opening_ rises at every open and close, so that Shows can tell whether an answer still belongs
 * to the profile on screen. The friend buttons change at once and are put back by
 * FriendChangeFailed. ReportManager takes its player from the open profile and keeps its own copy
 * of the id until the report is sent.
 */
#include "game/backend/community/player_profile_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/community/grade_badge.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/long_lived.h"
#include "game/common/scene_names.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/matchmaking/data_extensions.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "game/matchmaking/startup/loading_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

// Spacing as the badges' artwork expects it.
const std::array<std::string, PlayerProfileManager::kGrades> kGradeTexts{
    "Recruit\n<size=20>0+ wins</size>",         "Deputy\n<size=20>10+ wins</size>",
    "Captain\n<size=20>25+ wins</size>",        "Major\n<size=20>50+ wins</size>",
    "Chief\n<size=20>100+ wins</size>",         "General\n<size=20>250+ wins</size>",
    "Hero\n<size=20>500+ wins</size>",          "Champion \n <size=20>1k+ wins</size>",
    "Master\n<size=20>2.5k+ wins</size>",       "Legend\n<size=20>5k+ wins</size>",
    "Alpha Legend\n <size=20>10k+ wins</size>",
};
// Same order as kGradeTexts, since one grade indexes both: grade 2 is Captain in each.
const std::array<std::string, PlayerProfileManager::kGrades> kBrowsingTexts{
    "Recruit\n<size=20><10 wins</size>",       "Deputy\n<size=20>10 wins</size>",
    "Captain\n<size=20>25 wins</size>",        "Major\n<size=20>50 wins</size>",
    "Chief\n<size=20>100 wins</size>",         "General\n<size=20>250 wins</size>",
    "Hero \n <size=20>500 wins</size>",        "Champion \n <size=20>1k wins</size>",
    "Master\n<size=20>2.5k wins</size>",       "Legend\n<size=20>5k wins</size>",
    "Alpha Legend\n <size=20>10k wins</size>",
};

// Keeps a grade within the eleven texts: -1 becomes 0 and 14 becomes 10.
int ClampGrade(int grade) {
    return std::clamp(grade, 0, PlayerProfileManager::kGrades - 1);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const Ref<ui::Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

void Loading() {
    if (LoadingManager::instance) LoadingManager::instance->LoadingIcon();
}

bool IsFriend(const std::string& id) {
    return PhotonChatManager::instance && PhotonChatManager::instance->IsFriend(id);
}

std::string OwnId() {
    return PlayFabManager::instance ? PlayFabManager::instance->PlayFabId : std::string();
}

}  // namespace

const std::string& PlayerProfileManager::GradeText(int grade) {
    return kGradeTexts[ClampGrade(grade)];
}

const std::string& PlayerProfileManager::BrowsingText(int grade) {
    return kBrowsingTexts[ClampGrade(grade)];
}

void PlayerProfileManager::OnCreate() {
    // It lasts until the logout, since scoreboard rows open profiles in matches too.
    if (!BecomeLongLived(*this)) return;
    // A manager that did not become the long-lived one has returned already and hears of no
    // scenes.
    GetRuntime().GetScenes().loaded.Subscribe(*this, &PlayerProfileManager::OnSceneLoaded);
}

void PlayerProfileManager::OnSceneLoaded(Scene& scene) {
    // A profile opened in a match ends with it, rather than standing over the menu that follows.
    if (profile) CloseProfileUI();
    // The login scene ends the manager's life; an open profile has been closed by then, so the
    // main canvas has its opacity back.
    if (scene.Name() != scenes::kLogin) return;
    GetObject().SetActive(false);
    GetObject().Destroy();
}

// A null playerRank means that the level is not known and has to be fetched; an empty string would
// count as known and be shown.
void PlayerProfileManager::Open(const std::string& playerName, const std::string& playerId,
                                const std::string* playerRank) {
    // A match has no stand to show the character on.
    if (SkinManager::instance) SkinManager::instance->ActivateCharacterPreloader(true);
    // The count and the player are set before any request below, so that those requests belong to
    // this opening. Opening another profile takes the count from 4 to 5, and Shows(4) is false
    // from then on.
    ++opening_;
    profile = true;
    currentId = playerId;
    currentName = playerName;
    if (nameText) nameText->SetLiteral(playerName);
    Show(betaTester, false);
    const bool isFriend = IsFriend(playerId);
    if (isFriend && !playerRank) log::Info("IN LIST");
    ShowFriendButtons(isFriend);

    PlayFabManager* gateway = PlayFabManager::instance.Get();
    // Without a level the previous player's stays no longer than its own takes to come.
    SetRank(playerRank ? *playerRank : "00");
    if (!playerRank && gateway && rankText) gateway->GetPlayerRank(playerId, rankText);
    if (gateway) gateway->GetBetaTesterStatus(playerId);
    // The grade falls back to that of 0 wins, and its bubbles and marker stay hidden until
    // GotPlayerStatistics, so the last player's grade is not taken for this one's.
    SetGradeDisplay(0);
    Show(gradeBubble, false);
    Show(currentGradeBubble, false);
    Show(currentGradeMarker, false);
    if (gateway && combatRecordUI) gateway->GetPlayerStatistics(playerId, combatRecordUI);
    // The backdrop and the character exclude each other: without a skin manager the match is
    // shaded and no character data is asked for.
    Show(matchBackdrop, !SkinManager::instance);
    ShowCanvases(true);
    if (gateway && SkinManager::instance) gateway->GetPlayerProfileCharacterData(playerId);
    ClickFeedback();
}

// The second argument is the level here, but the account in the form with two arguments.
void PlayerProfileManager::SetPlayerProfile(const std::string& playerName, const std::string& playerRank,
                                            const std::string& playerId) {
    Open(playerName, playerId, &playerRank);
}

void PlayerProfileManager::SetPlayerProfile(const std::string& playerName, const std::string& playerId) {
    Open(playerName, playerId, nullptr);
}

// Reads currentId, so Open sets that first. The own profile shows none of the three buttons; an
// empty id does not count as the own one.
void PlayerProfileManager::ShowFriendButtons(bool isFriend) {
    const bool own = !currentId.empty() && currentId == OwnId();
    Show(addFriendButton, !own && !isFriend);
    Show(removeFriendButton, !own && isFriend);
    Show(reportButton, !own);
}

void PlayerProfileManager::SetRank(const std::string& playerRank) {
    if (rankText) rankText->SetLiteral(playerRank);
}

// Takes the statistics to be those of the profile on screen and compares no opening itself. A
// player without a wins entry is shown with 0 wins.
void PlayerProfileManager::GotPlayerStatistics(const Statistics& statistics) {
    const auto wins = statistics.find(statistics::kWins);
    SetGradeDisplay(wins == statistics.end() ? 0 : wins->second);
    Show(currentGradeBubble, true);
    Show(gradeBubble, false);
    Show(currentGradeMarker, true);
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDigitalClick3();
}

void PlayerProfileManager::SetGradeDisplay(int wins) {
    // grade_ is set before the sliders move: should a move call GetGrade, it compares with the new
    // grade, and the texts written afterwards replace its browsing text.
    grade_ = PlayFabManager::GetGrade(wins);
    const auto value = static_cast<float>(grade_);
    if (currentGrades) currentGrades->SetValue(value);
    if (allGrades) allGrades->SetValue(value);
    if (currentGradesText) currentGradesText->SetText(GradeText(grade_));
    if (allGradesText) allGradesText->SetText(GradeText(grade_));
    if (currentGradeIcon) ShowGrade(*currentGradeIcon, grade_);
}

void PlayerProfileManager::GetGrade(float value) {
    // Rounding NaN or infinity to an integer has no defined result, so such a value changes
    // nothing.
    if (!std::isfinite(value)) return;
    // The slider's value goes to the nearest grade. For a player of grade 4, 3.6 gives 4 and hides
    // the bubble, while 3.4 gives 3 and shows it.
    const int browsed = ClampGrade(static_cast<int>(std::lround(value)));
    if (allGradesText) allGradesText->SetText(BrowsingText(browsed));
    Show(gradeBubble, browsed != grade_);
}

void PlayerProfileManager::ShowCanvases(bool profileShown) {
    if (mainCanvas) {
        // The opacity is saved only when the profile canvas is not yet up. Opening a second
        // profile over the first would otherwise save the 0 set here, and closing would leave the
        // main canvas invisible. For the same reason the profile canvas is switched last.
        if (profileShown && profileCanvas && !profileCanvas->IsActiveSelf())
            mainOpacity_ = mainCanvas->opacity;
        mainCanvas->opacity = profileShown ? 0 : mainOpacity_;
    }
    Show(profileCanvas, profileShown);
}

void PlayerProfileManager::CloseProfile() {
    // Read before the flag is cleared: a close with nothing open does not ask for the own
    // character again.
    const bool wasOpen = profile;
    profile = false;
    // Closing raises the count too, so an answer asked for by this profile stays out of date even
    // if the same player is opened again.
    ++opening_;
    ShowCanvases(false);
    Show(betaTester, false);
    if (ReportManager::instance) Show(ReportManager::instance->reportPanel, false);
    if (wasOpen && SkinManager::instance) SkinManager::instance->GetPlayerCharacterData();
}

void PlayerProfileManager::CloseProfileUI() {
    const bool wasOpen = profile;
    profile = false;
    ++opening_;
    ShowCanvases(false);
    if (ReportManager::instance) Show(ReportManager::instance->reportPanel, false);
    // The stand must not keep somebody else's look once the menu comes back.
    if (wasOpen && SkinManager::instance) SkinManager::instance->GetPlayerCharacterData();
}

// Only asks the question; AddPlayer does the work once the player confirms.
void PlayerProfileManager::AddPlayerPopUp() {
    if (PopUpManager::instance) {
        PopUpManager::instance->Ask(*this, {.heading = Localize("friend_confirmation"),
                                            .body = Localize("friend_confirmation_info"),
                                            .onConfirm = [this] { AddPlayer(); }});
    }
    ClickFeedback();
}

void PlayerProfileManager::RemovePlayerPopUp() {
    if (PopUpManager::instance) {
        PopUpManager::instance->Ask(
            *this, {.heading = "Remove friend?",
                    .body = "This cannot be undone. Press yes to remove friend, or maybe try talking it out?",
                    .onConfirm = [this] { RemovePlayer(); }});
    }
    ClickFeedback();
}

void PlayerProfileManager::AddPlayer() {
    // The id, not the name on screen: names change hands.
    if (currentId.empty() || currentId == OwnId()) return;
    if (PlayFabManager::instance) PlayFabManager::instance->AddFriend(currentId);
    ClickFeedback();
    Loading();
    // The buttons change without waiting for the gateway's answer.
    Show(removeFriendButton, true);
    Show(addFriendButton, false);
}

void PlayerProfileManager::RemovePlayer() {
    if (currentId.empty()) return;
    if (PlayFabManager::instance) PlayFabManager::instance->RemoveFriend(currentId);
    ClickFeedback();
    Loading();
    Show(addFriendButton, true);
    Show(removeFriendButton, false);
}

// Ignored once the profile is closed or shows somebody else. After a failed add wasFriend is false
// and the add button returns; after a failed removal it is true and the remove button does.
void PlayerProfileManager::FriendChangeFailed(const std::string& playerId, bool wasFriend) {
    if (!profile || playerId != currentId) return;
    Show(addFriendButton, !wasFriend);
    Show(removeFriendButton, wasFriend);
}

void PlayerProfileManager::ReportPlayer() {
    if (ReportManager::instance) ReportManager::instance->GetReporteeId(currentId, currentName);
}

void PlayerProfileManager::SaveGradeToPhoton() {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    // Without a wins figure the room gets grade 0 and 0 wins, so both properties are written in
    // either case.
    const bool hasWins = gateway && gateway->playerStatistics.contains(statistics::kWins);
    const int wins = hasWins ? gateway->Statistic(statistics::kWins) : 0;
    RoomPlayer& local = Rooms().LocalPlayer();
    DataExtensions::SetGrade(local, hasWins ? PlayFabManager::GetGrade(wins) : 0);
    DataExtensions::SetWins(local, wins);
}

void ReportManager::OnCreate() {
    if (!instance) instance = this;
}

// The id and name are copied into the form, and the reason goes back to the first option so that
// the last report's choice does not carry over.
void ReportManager::GetReporteeId(const std::string& input, const std::string& name) {
    reporteeId = input;
    // A name is whatever its player typed: never markup.
    if (titleText) titleText->SetLiteral(name);
    if (dropdown) dropdown->SetValue(0);
    Show(reportPanel, true);
}

void ReportManager::ToggleUI() {
    if (reportPanel) reportPanel->SetActive(!reportPanel->IsActiveSelf());
}

// The dropdown's index picks from reasons, so the two lists must keep the same order. With 3
// reasons, 2 gives the last and 3 gives an empty string. Without a dropdown the first reason is
// used, if there is one.
std::string ReportManager::GetReason() const {
    const int chosen = dropdown ? dropdown->Value() : 0;
    if (chosen < 0 || chosen >= static_cast<int>(reasons.size())) return {};
    return reasons[chosen];
}

void ReportManager::ReportPlayer() {
    // Nothing is sent before GetReporteeId has named a player, and the panel then stays as it is.
    if (reporteeId.empty()) return;
    if (PlayFabManager::instance) PlayFabManager::instance->ReportPlayer(reporteeId, GetReason());
    Show(reportPanel, false);
    Loading();
}

}  // namespace railhead
