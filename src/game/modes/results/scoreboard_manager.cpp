/*
 * Builds a scoreboard row for each player and refreshes it from the player's room properties.
 * `ScoreboardManager` starts a waiting routine for the players already in the room and for those
 * who enter later. Once that player and the local one both have a team, `AddRow` fills a
 * `ScoreboardUI` and files it under the nickname. `OnPlayerPropertiesChanged` finds the row by
 * that nickname, copies the changed values and redraws it.
 */
#include "game/modes/results/scoreboard_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/grade_badge.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/matchmaking/data_extensions.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr char kKillCountAnimation[] = "ScaleOut";

// A property that the player has not set yet counts as 0.
int IntOf(const RoomPlayer& player, std::string_view key) {
    return player.Property<int>(key).value_or(0);
}

float FloatOf(const RoomPlayer& player, std::string_view key) {
    return player.Property<float>(key).value_or(0);
}

void Write(const Ref<ui::Text>& text, const std::string& value, bool literal = false) {
    if (!text) return;
    literal ? text->SetLiteral(value) : text->SetText(value);
}

}  // namespace

void ScoreboardUI::Start() {
    UpdateScoreboardUI();
}

void ScoreboardUI::UpdateScoreboardUI() {
    // Padded to two digits: 7 is shown as "07" and 12 as "12".
    Write(rankText, fmt::format("{:02}", PlayerRank));
    // Names are whatever the players chose: never markup.
    Write(nameText, PlayerName, true);
    Write(killsText, std::to_string(PlayerKills));
    Write(assistsText, std::to_string(PlayerAssists));
    Write(deathsText, std::to_string(PlayerDeaths));
}

void ScoreboardUI::SetGrade(int grade) {
    if (gradeImage) ShowGrade(*gradeImage, grade);
}

void ScoreboardUI::SetTextColor(Colour colour) {
    for (const Ref<ui::Text>& text :
         {rankText, nameText, killsText, deathsText, assistsText, accuracyText, objectiveTimeText}) {
        if (text) text->style.colour = colour;
    }
}

void ScoreboardUI::ToggleMyProfile() {
    // The rank is passed on without the row's padding, as "7" rather than "07".
    if (PlayerProfileManager::instance)
        PlayerProfileManager::instance->SetPlayerProfile(PlayerName, std::to_string(PlayerRank), PlayerId);
}

void ScoreboardUI::ToggleScoreboard() {
    if (ScoreboardManager::instance) ScoreboardManager::instance->ToggleScoreboard();
}

void ScoreboardManager::OnCreate() {
    // The first manager keeps the place; one created while it is there does not replace it.
    if (!instance) instance = this;
}

void ScoreboardManager::StartAfterTeamJoin() {
    for (const Ref<RoomPlayer>& player : Rooms().CurrentRoom().Players()) StartRoutine(AddWhenInTeam(player));
}

void ScoreboardManager::ToggleScoreboard() {
    // Goes by the panel's own flag, so the toggle does not depend on whether its parents are
    // active.
    if (scoreboardPanel) scoreboardPanel->SetActive(!scoreboardPanel->IsActiveSelf());
}

void ScoreboardManager::OnPlayerEntered(RoomPlayer& player) {
    StartRoutine(AddWhenInTeam(Ref<RoomPlayer>(player)));
}

// Both teams must be known because `AddRow` picks the column by comparing them. Two players
// without a team would compare equal, and the newcomer would land among the mates.
Routine ScoreboardManager::AddWhenInTeam(Ref<RoomPlayer> player) {
    // Each player waits on its own, so that one without a team (a leaver, for one) holds up nobody else.
    while (player && (player->GetTeam() == Team::None || Rooms().LocalPlayer().GetTeam() == Team::None))
        co_await NextFrame();
    // The loop also ends when the reference has become empty, and then there is nobody to add.
    if (player) AddRow(*player);
}

void ScoreboardManager::AddRow(const RoomPlayer& player) {
    // The insertion both tests and records the actor, so a player who is announced twice still
    // gets one row. The template is checked first; without one, the actor is not recorded.
    if (!scoreboardTemplate || !rowActors_.insert(player.Actor()).second) return;
    const bool local = player.IsLocal();
    const bool mate = player.GetTeam() == Rooms().LocalPlayer().GetTeam();
    // The first column belongs to the local player's team, whichever that is: a Red player sees
    // Red there, a Blue player sees Blue.
    const Ref<Object> column = mate ? teamAPanel : teamBPanel;
    Object& row = GetRuntime().Instantiate("Row", scoreboardTemplate, {.parent = column.Get()});
    row.SetActive(true);
    const Ref<ScoreboardUI> ui = row.GetInChildren<ScoreboardUI>();
    if (!ui) return;
    // The local player is a mate as well, so the test for `local` has to come first.
    if (const Ref<ui::Image> background = row.Get<ui::Image>())
        background->tint = local ? myColor : mate ? teamColor : enemyColor;
    ui->PlayerName = player.Nickname();
    ui->PlayerId = player.UserId();
    ui->PlayerRank = DataExtensions::GetRank(player);
    ui->PlayerKills = DataExtensions::GetKills(player);
    ui->PlayerAssists = DataExtensions::GetAssists(player);
    ui->PlayerDeaths = DataExtensions::GetDeaths(player);
    ui->PlayerObjectiveTime = FloatOf(player, PunPlayerData::ObjectiveTime);
    ui->PlayerHits = IntOf(player, PunPlayerData::Hits);
    ui->PlayerMisses = IntOf(player, PunPlayerData::Misses);
    ui->SetGrade(DataExtensions::GetGrade(player));
    ui->SetTextColor(local ? grey : white);
    // Drawn now as well as at its start, which waits until the panel is first opened.
    ui->UpdateScoreboardUI();
    activeScoreboardUIs[player.Nickname()] = ui;
}

void ScoreboardManager::OnPlayerPropertiesChanged(RoomPlayer& player, const PropertyMap& changes) {
    // The HUD's kill count is the local player's own, whether or not its row has been made yet.
    if (player.IsLocal()) {
        if (killCountText) killCountText->SetText(std::to_string(DataExtensions::GetKills(player)));
        if (killCountTextAnimation) killCountTextAnimation->Play(kKillCountAnimation);
    }
    const auto found = activeScoreboardUIs.find(player.Nickname());
    // A change may arrive before the row exists. Nothing is lost, since `AddRow` reads the
    // player's current properties when it makes the row.
    if (found == activeScoreboardUIs.end() || !found->second) return;
    ScoreboardUI& row = *found->second;
    // `changes` only tells which values to refresh; the values themselves are read from the
    // player. Those not named keep what the row already holds.
    if (changes.Contains(PunPlayerData::Rank)) row.PlayerRank = DataExtensions::GetRank(player);
    if (changes.Contains(PunPlayerData::Kills)) row.PlayerKills = DataExtensions::GetKills(player);
    if (changes.Contains(PunPlayerData::Deaths)) row.PlayerDeaths = DataExtensions::GetDeaths(player);
    if (changes.Contains(PunPlayerData::Assists)) row.PlayerAssists = DataExtensions::GetAssists(player);
    if (changes.Contains(PunPlayerData::ObjectiveTime))
        row.PlayerObjectiveTime = FloatOf(player, PunPlayerData::ObjectiveTime);
    if (changes.Contains(PunPlayerData::Hits)) row.PlayerHits = IntOf(player, PunPlayerData::Hits);
    if (changes.Contains(PunPlayerData::Misses)) row.PlayerMisses = IntOf(player, PunPlayerData::Misses);
    row.UpdateScoreboardUI();
}

}  // namespace railhead
