/*
 * Runs one map scene on this client, from the moment it loads until the result is booked. Start
 * sets up the display, menus and controls, then a routine polls until matchmaking has set the
 * local team; the avatar and the team-dependent pieces come up only after that. One avatar at a
 * time is held in `localPlayer` and `localPlayerManager`, and a swap carries health over through
 * `currentHealth` and `currentShieldHealth`. At the end, the result goes to the gateway, levels,
 * achievements and the menu, once per served room. Most collaborators are singletons or scene
 * references that may be empty, hence the null checks before use.
 */
#include "game/match/game_manager.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/preferences.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "engine/view/display.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/achievement_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/tags.h"
#include "game/common/utilities.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/frontend/menu/menu_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/pickers/tactical_selection_manager.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/audio/audio_fade_out.h"
#include "game/match/audio/music_manager.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/countdown_timer.h"
#include "game/match/game_menu_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_shield.h"
#include "game/match/secondary_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/data_extensions.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/chat_manager.h"
#include "game/modes/bots/bot_kind.h"
#include "game/modes/flags/flag_manager.h"
#include "game/modes/history/combat_log_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/payload/payload_ui.h"
#include "game/modes/results/game_over.h"
#include "game/modes/results/scoreboard_manager.h"
#include "game/weapons/stations/replenisher.h"
#include "online/objects/network_object.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

// WaitForTeam sleeps this long before its first look at the team and again between looks.
constexpr float kTeamPollSeconds = 0.5f;
constexpr float kMusicFadeSeconds = 5;
/// The match is seen from further off than the menu's close-up.
constexpr float kShadowDistance = 30;
constexpr int kAntiAliasing = 2;
/// What a control of the scene may award.
constexpr int kSceneExperience = 100;
// In milliseconds, so a player who drops out has 30 seconds to come back to the same place in the
// room.
constexpr int kKeptPlaceMs = 30000;
// Used only when the title data gives no maximum health. The shield below has no such served
// value.
constexpr int kStartingHealth = 100;
constexpr int kStartingShieldHealth = 300;
// Prefixes the name both when a template is looked up and when the avatar is created, so a name
// that passes the lookup is the one that gets instantiated.
constexpr char kOperatorFolder[] = "operators/";
// The waiting swap runs under this name so that a later pick can stop it.
constexpr char kSwapRoutine[] = "SwapAfterRespawn";

// Blue looks along the scene's zero heading and any other team, None included, is turned by 180
// degrees.
Quat FacingOf(Team team) {
    return Euler(0, team == Team::Blue ? 0.0f : 180.0f, 0);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    if (!prematch && MatchMaking::instance) MatchMaking::instance->inMatchRoom = false;
}

// The team may still be unknown here, so whatever depends on it belongs in InitAfterTeamJoin.
// Subscriptions made here are undone in OnDisable.
void GameManager::Start() {
    isActive = true;
    if (MusicManager::instance && MusicManager::instance->audioSource)
        StartRoutine(AudioFadeOut::FadeOut(MusicManager::instance->audioSource, kMusicFadeSeconds, 0));
    if (timer) {
        timer->OnCountdownTimerHasExpired.Subscribe(*this, &GameManager::CountdownTimerHasExpired);
        timer->OnTimerStarted.Subscribe(*this, &GameManager::OnTimerStarted);
    }
    Quality& quality = Use<Display>().quality;
    quality.shadowDistance = kShadowDistance;
    quality.antiAliasing = kAntiAliasing;
    const bool developer = DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper;
    Show(developerSettings, developer);
    // Only hides: for a developer the object keeps the state that the scene gave it.
    if (!developer) Show(alphaModeTest, false);
    if (PersistentMenuManager::instance) {
        PersistentMenuManager::instance->ToggleLeave(true);
        // Leaving together with the party is offered to its leader alone; the plain leave above is
        // there for everyone.
        if (MatchMaking::instance && MatchMaking::instance->IsPartyLeader())
            PersistentMenuManager::instance->ToggleLeaveWithParty(true);
    }
    // The routine sleeps before it looks at the team, so the rest of Start has run by the time the
    // avatar is spawned.
    StartRoutine(WaitForTeam());
    if (MatchMaking::instance) MatchMaking::instance->currentStatus = MatchMaking::Status::match;
    if (Rooms().InRoom()) Rooms().CurrentRoom().SetPlayerTtl(kKeptPlaceMs);
    PrepareControls();
    if (PersistentMenuManager::instance) {
        PersistentMenuManager::instance->DisableActiveMenu();
        PersistentMenuManager::instance->CloseProgressionPanel();
    }
    PrepareMenus();
}

// Both switches are set even without a settings manager; they then get false, meaning not inverted
// and sticks shown.
void GameManager::PrepareControls() {
    const SettingsManager* settings = SettingsManager::instance.Get();
    InvertControls(settings && settings->GetInvert());
    // The saved layout is laid over the controls editor, which a HUD may lack.
    const ControlsManager* controls = ControlsManager::instance.Get();
    if (settings && controls && controls->controlsEditor) SettingsManager::instance->SetCustomControls();
    HideJoysticks(settings && settings->GetHideJoysticks());
}

void GameManager::PrepareMenus() {
    if (MatchMaking::instance) {
        MatchMaking::instance->EnableMatchmakingMenu(false);
        MatchMaking::instance->DeactivateSearchPanel();
    }
    // Opens the picker for everyone, as it is not yet settled here whether a bot plays; SpawnBot
    // closes it again.
    if (GameMenuManager::instance) GameMenuManager::instance->ToggleWeaponSelection(true, false);
}

// Stops counting as soon as `isActive` is cleared, so the length written to the combat log leaves
// out the time after that.
void GameManager::Update() {
    if (isActive) gameTime += DeltaTime();
}

// Without a timer Start subscribed to nothing, so there is nothing to undo.
void GameManager::OnDisable() {
    if (!timer) return;
    timer->OnCountdownTimerHasExpired.Unsubscribe(*this);
    timer->OnTimerStarted.Unsubscribe(*this);
}

// Sleeps first, even when the team is already set, then looks about every half second. A team set
// 1.2 seconds after the start is missed at 0.5 and 1.0 and found at about 1.5.
Routine GameManager::WaitForTeam() {
    co_await Seconds(kTeamPollSeconds);
    while (!MatchMaking::instance || !MatchMaking::instance->teamSet) {
        log::Info("waiting for team join");
        co_await NextFrame();
        co_await Seconds(kTeamPollSeconds);
    }
    InitAfterTeamJoin();
}

// Every piece is optional: a scene without a mode, a scoreboard or a cart still gets its avatar.
void GameManager::InitAfterTeamJoin() {
    // The avatar comes first, so the pieces told afterwards can already find `localPlayer` if the
    // spawn succeeded.
    SpawnPlayer();
    SetEndZoneParticles();
    if (payloadManager && payloadManager->payloadUI) payloadManager->payloadUI->StartAfterTeamJoin();
    if (ScoreboardManager::instance) ScoreboardManager::instance->StartAfterTeamJoin();
    if (ChatManager::instance) ChatManager::instance->StartAfterTeamJoin();
    if (replenisherBlue) replenisherBlue->StartAfterTeamJoin();
    if (replenisherRed) replenisherRed->StartAfterTeamJoin();
    if (FlagManager::Instance) FlagManager::Instance->StartAfterTeamJoin();
    // The tactical item chosen in an earlier match.
    if (const Preferences& preferences = GetRuntime().GetPreferences();
        SecondaryManager::instance && preferences.Has(SecondaryManager::kStoredChoice)) {
        // The choice has to be applied before the picker is marked, because the mark is read back
        // from the manager and not from the stored text.
        SecondaryManager::instance->SelectSecondary(preferences.GetString(SecondaryManager::kStoredChoice));
        // The picker marks what the match has equipped, which a locked choice leaves as it was.
        if (TacticalSelectionManager::instance)
            TacticalSelectionManager::instance->CurrentSelection(
                std::string(SecondaryManager::Name(SecondaryManager::instance->secondaryWeapon)));
    }
    if (MatchMaking::instance) MatchMaking::instance->SetChatToTeams();
}

// Must run before an avatar is created, since these fields are what it starts with.
void GameManager::ResetStartingHealth() {
    currentHealth = title::Integer(title::kMaxHealth).value_or(kStartingHealth);
    currentShieldHealth = kStartingShieldHealth;
}

void GameManager::SpawnPlayer() {
    // Makes repeated calls harmless: a second one neither adds an avatar nor resets the health.
    if (localPlayer) return;
    ResetStartingHealth();
    const Team team = LocalTeam();
    // A bot client leaves here, so the remembered operator is not consulted and `lastOperator`
    // stays unchanged.
    if (const std::optional<BotKind> kind = LocalBotKind())
        return SpawnBot(NameOf(*kind), GetRandomSpawnPoint(team));
    // The operator last chosen on this device, while it is still open to the player.
    std::string chosen =
        WeaponSelectionManager::instance ? WeaponSelectionManager::instance->RememberedOperator() : "";
    // An empty name is tested on its own, as the lookup would otherwise be made with the bare
    // folder. A remembered name without a template falls back to the default as well.
    if (chosen.empty() || !GetRuntime().GetRegistry().FindTemplate(kOperatorFolder + chosen))
        chosen = kDefaultOperator;
    CreateAvatar(chosen, GetRandomSpawnPoint(team), FacingOf(team));
    if (WeaponSelectionManager::instance) WeaponSelectionManager::instance->CurrentSelection(chosen);
    lastOperator = chosen;
}

void GameManager::SpawnBot(std::string_view kind, Vec3 position) {
    // Nobody picks for a bot: the picker opened at the scene's start closes.
    if (GameMenuManager::instance) GameMenuManager::instance->ToggleWeaponSelection(false, true);
    const BotKind bot = BotKindNamed(kind);
    const std::string wanted(OperatorOf(bot));
    // An operator that this build lacks is played by the rifle, so that the bot still has an avatar.
    const bool known = GetRuntime().GetRegistry().FindTemplate(kOperatorFolder + wanted) != nullptr;
    CreateAvatar(known ? wanted : kDefaultOperator, position, kNoRotation);
    // CreateAvatar leaves `localPlayer` empty when the instantiation fails, and then there is
    // nothing to steer.
    if (localPlayer) AttachSteering(*localPlayer, bot);
    // Bots walk round the cart rather than into it, also while it moves.
    if (const Ref<Object> cart = GetRuntime().FindByTag(tags::kCartModel)) {
        if (const Ref<NavObstacle> obstacle = cart->Get<NavObstacle>()) obstacle->carving = true;
    }
}

// Both references are set together, and only on success. On failure they keep their old values,
// which is why SelectOperator empties them before it calls this.
void GameManager::CreateAvatar(std::string_view name, Vec3 position, Quat rotation) {
    const Ref<Object> avatar =
        NetworkInstantiate(fmt::format("{}{}", kOperatorFolder, name), position, rotation);
    if (!avatar) return;
    localPlayer = avatar;
    localPlayerManager = avatar->Get<PlayerManager>();
}

// Picks one child of the team's group at random and shifts it by whole units on x and z, so that
// players who draw the same point need not stand in one another. Without a team, a group or any
// children it logs an error and returns the origin, unshifted.
Vec3 GameManager::GetRandomSpawnPoint(Team team) {
    const Vec3 offset(static_cast<float>(RandomRange(0, 2)), 0, static_cast<float>(RandomRange(0, 2)));
    const Ref<Object>& group = team == Team::Blue ? spawnPointsBlue : spawnPointsRed;
    if (team == Team::None || !group || group->Children().empty()) {
        log::Error("Team has not been set");
        return {};
    }
    const auto points = group->Children();
    // The index depends on RandomRange leaving out its upper bound: with four points it must give
    // 0 to 3.
    return points[static_cast<std::size_t>(RandomRange(0, static_cast<int>(points.size())))]->Position() +
           offset;
}

// Replaces the avatar where it stands. The order matters: health, position and weapon statistics
// are taken from the old avatar before it is destroyed, and the references are emptied before the
// new one is created. The new name is remembered as `lastOperator` last of all.
void GameManager::SelectOperator(const std::string& name) {
    if (!GetRuntime().GetRegistry().FindTemplate(kOperatorFolder + name)) {
        log::Warning("There is no operator {}; the avatar stays as it is", name);
        return;
    }
    const Ref<PlayerHealth> health = localPlayer ? localPlayer->Get<PlayerHealth>() : Ref<PlayerHealth>();
    if (health && health->dead) {
        // A swap now would stand up a living avatar with no health; the respawn comes first.
        StopRoutine(kSwapRoutine);
        StartRoutine(kSwapRoutine, SwapAfterRespawn(name));
        return;
    }
    // An avatar that has not started yet has no health of its own to hand on.
    if (health && health->IsRunning()) {
        // Carried over so that a swap does not heal: an avatar swapped at 40 health hands 40 to
        // its successor. An avatar without a shield component hands on the full 300.
        currentHealth = health->currentHealth;
        const Ref<PlayerShield> shield = localPlayer->Get<PlayerShield>();
        currentShieldHealth = shield ? shield->health : kStartingShieldHealth;
    } else {
        ResetStartingHealth();
    }

    const Team team = LocalTeam();
    // Used only when there is no avatar to replace; otherwise the old one's position overwrites it
    // below.
    Vec3 position = GetRandomSpawnPoint(team);
    if (localPlayer) {
        position = localPlayer->Position();
        // Has to come before the destruction, because the manager belongs to the avatar that is
        // about to go.
        if (localPlayerManager) localPlayerManager->UpdateWeaponStats();
        Show(detonateButton, false);
        if (const Ref<PlayerAmmo> ammo = localPlayer->Get<PlayerAmmo>()) ammo->DisableAmmoUI();
        NetworkDestroy(*localPlayer);
        localPlayer = {};
        localPlayerManager = {};
    }
    CreateAvatar(name, position, FacingOf(team));
    if (WeaponSelectionManager::instance) WeaponSelectionManager::instance->CurrentSelection(name);
    lastOperator = name;
    if (UltimateManager::instance) UltimateManager::instance->DeactivateUltimate();
    if (GameMenuManager::instance) GameMenuManager::instance->ToggleWeaponSelection(false, true);
}

// Takes the name by value because the routine outlives the call that started it. The avatar and
// its health are looked up anew each frame, as either may vanish during the wait. If the avatar
// does, the loop ends and SelectOperator creates one at a spawn point.
Routine GameManager::SwapAfterRespawn(std::string name) {
    while (localPlayer && localPlayer->Get<PlayerHealth>() && localPlayer->Get<PlayerHealth>()->dead) {
        co_await NextFrame();
    }
    SelectOperator(name);
}

Team GameManager::LocalTeam() {
    return Rooms().LocalPlayer().GetTeam();
}

// Keeps its first answer, so the first call belongs after the local team is known. A Red player
// gets Blue.
Team GameManager::OpponentTeam() {
    if (enemyTeam == Team::None) enemyTeam = LocalTeam() == Team::Red ? Team::Blue : Team::Red;
    return enemyTeam;
}

void GameManager::EnableOutOfBounds(bool state) {
    Show(outOfBoundsPanel, state);
}

// Switched off first so that a hit landing while the marker still shows activates it afresh;
// activating an active object would change nothing.
void GameManager::ActivateHitmarker() {
    if (!hitMarker) return;
    hitMarker->SetActive(false);
    hitMarker->SetActive(true);
}

void GameManager::SetEndZoneParticles() {
    // Matchmaking gets a chance to settle a missing team first, and the team is read again
    // afterwards for that reason.
    if (LocalTeam() == Team::None && MatchMaking::instance) MatchMaking::instance->SoloCheckTeamCount();
    const bool red = LocalTeam() == Team::Red;
    // Switches one child on and leaves its sibling alone. For a Red player that is child 1 of the
    // red zone and child 0 of the blue one; for any other team it is the reverse.
    const auto mark = [](const Ref<Object>& zone, std::size_t child) {
        if (zone && zone->Children().size() > child) zone->Children()[child]->SetActive(true);
    };
    mark(TeamRedEndZone, red ? 1 : 0);
    mark(TeamBlueEndZone, red ? 0 : 1);
}

void GameManager::DeactivateControlEditor() {
    const ControlsManager* controls = ControlsManager::instance.Get();
    if (SettingsManager::instance && controls && controls->controlsEditor)
        SettingsManager::instance->ActivateControlsEditor(false);
}

// The timer is given its text before it starts. The menu button is locked and its icon hidden for
// the countdown, and CountdownTimerHasExpired turns these back.
void GameManager::StartCountdownTimer() {
    PersistentMenuManager* menu = PersistentMenuManager::instance.Get();
    if (!timer || !menu) return;
    timer->Text = menu->endOfMatchTimerText;
    if (menu->endOfMatchTimerText) menu->endOfMatchTimerText->GetObject().SetActive(true);
    Show(menu->endOfMatchMenuButtonIcon, false);
    if (menu->endOfMatchMenuButton) menu->endOfMatchMenuButton->interactable = false;
    timer->StartTimer();
}

void GameManager::OnTimerStarted() {
    if (MenuManager::instance && MenuManager::instance->endOfMatchTimerText)
        MenuManager::instance->endOfMatchTimerText->SetText("Loading..");
}

// Raised on the master client only.
void GameManager::CountdownTimerHasExpired() {
    PersistentMenuManager* menu = PersistentMenuManager::instance.Get();
    if (!menu) return;
    if (menu->endOfMatchTimerText) menu->endOfMatchTimerText->GetObject().SetActive(false);
    Show(menu->endOfMatchMenuButtonIcon, true);
    if (menu->endOfMatchMenuButton) menu->endOfMatchMenuButton->interactable = true;
}

void GameManager::IncreaseXP() {
    if (LevelManager::instance) LevelManager::instance->AddExperience(kSceneExperience);
}

// The result is read from the room's properties, which a client that was away can still see. Both
// the winner and the progress must be there; with either missing the match is treated as undecided
// and nothing happens.
void GameManager::OnReconnected() {
    if (!Rooms().InRoom() || !MatchMaking::instance ||
        MatchMaking::instance->currentStatus != MatchMaking::Status::match || !payloadManager)
        return;
    const Room& room = Rooms().CurrentRoom();
    const std::optional<std::string> winner = room.Property<std::string>(kWinnerProperty);
    const std::optional<int> progress = room.Property<int>(kProgressProperty);
    if (winner && progress) payloadManager->_CheckIfWon(*winner, *progress);
}

namespace {

// The room whose end this device has already booked: a rejoin replays the result, and the replay must not
// book the match a second time. Served room names are never reused; an offline room always has the same name
// and cannot be rejoined.
constexpr std::string_view kBookedMatch = "BookedMatch";

// True means that the caller should book. Outside a room, or offline, that is the answer each time
// and nothing is stored. Otherwise only the latest room is remembered: the first call in room A
// stores A and gives true, a replay after a rejoin finds A and gives false, and a later match in
// room B overwrites it.
bool BookOnce(Preferences& preferences) {
    if (!Rooms().InRoom() || Rooms().IsOffline()) return true;
    const std::string& room = Rooms().CurrentRoom().Name();
    if (preferences.GetString(kBookedMatch) == room) {
        log::Info("match {} is already booked", room);
        return false;
    }
    preferences.SetString(kBookedMatch, room);
    return true;
}

}  // namespace

// Expects the result to be final, because the room is marked as booked before anything is sent. A
// match of a type that does not count still fills the results menu, but changes no wins,
// experience, achievements or gateway figures.
void GameManager::UpdateStatsToPlayFab(const std::string& winningTeam) {
    // Tested before BookOnce, so a bot client does not touch the stored room name.
    if (LocalBotKind()) return;
    if (!BookOnce(GetRuntime().GetPreferences())) return;
    const bool counts = !MatchMaking::instance || MatchMaking::instance->IsValidGameType();
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    LevelManager* levels = LevelManager::instance.Get();
    AchievementManager* achievements = AchievementManager::instance.Get();
    if (counts) {
        // The draw is ruled out before the names are compared, so whatever is neither a draw nor
        // the local team's name counts as a defeat. The experience follows the same split: 50, 100
        // or 25.
        const bool draw = winningTeam == kDraw;
        const bool won = !draw && winningTeam == TeamName(LocalTeam());
        if (gateway) {
            if (draw) {
                gateway->UpdateDraw();
            } else if (won) {
                gateway->UpdateWins();
                gateway->UpdateWeeklyWins();
            } else {
                gateway->UpdateDefeats();
            }
        }
        if (levels)
            levels->AddExperienceInGame(draw ? kDrawExperience : won ? kWinExperience : kDefeatExperience);
        if (won && achievements) achievements->SetProgression("017", 1);
        if (levels) levels->Save(false);
    }

    const RoomPlayer& me = Rooms().LocalPlayer();
    const int kills = DataExtensions::GetKills(me);
    const int deaths = DataExtensions::GetDeaths(me);
    const int assists = DataExtensions::GetAssists(me);
    // Without this record its figures become zero, while kills, deaths and assists still come from
    // the room player.
    const LocalPlayerData* record = LocalPlayerData::instance.Get();
    const float accuracy = WeaponStatsManager::instance ? WeaponStatsManager::instance->GetAccuracy() : 0;
    const float damage = record ? record->GetDamageDealt() : 0;
    const int streak = record ? record->GetHighestKillstreak() : 0;
    float objective = record ? record->GetObjectiveTime() : 0;
    float distance = record ? record->GetDistanceTravelled() : 0;
    // The living avatar's own figures are added to the record's. Its objective time joins in only
    // while it is on the objective: a recorded 40 with 12 on the avatar gives 52.
    if (localPlayerManager) {
        if (localPlayerManager->isOnObjective) objective += localPlayerManager->GetObjectiveTime();
        distance += localPlayerManager->GetDistanceTravelled();
    }
    if (MenuManager::instance)
        MenuManager::instance->UpdateStatsUI(
            std::to_string(kills), std::to_string(deaths), std::to_string(assists), FormatFixed(accuracy, 1),
            FormatGrouped(RoundToInt(damage)), objective, distance,
            std::to_string(record ? record->GetXPGained() : 0), std::to_string(streak));
    // Placed after the menu update so that uncounted matches still show their figures.
    if (!counts) return;

    if (achievements) {
        achievements->SetProgression("015", 1);
        achievements->SetProgression("016", RoundToInt(damage));
        // This and the next achievement advance by the same rounded objective time.
        achievements->SetProgression("019", RoundToInt(objective));
        achievements->SetProgression("020", RoundToInt(objective));
        achievements->SetProgression("014", record ? record->GetAlphaKills() : 0);
        achievements->Save();
    }
    if (WeaponStatsManager::instance) WeaponStatsManager::instance->UpdateStatsToPlayFab();
    if (gateway) {
        gateway->UpdateKills(kills);
        gateway->UpdateWeeklyKills(kills);
        gateway->UpdateAlphaKills(record ? record->GetAlphaKills() : 0);
        gateway->UpdateMeleeKills(record ? record->GetMeleeKills() : 0);
        gateway->UpdateSentryGunKills(record ? record->GetSentryGunKills() : 0);
        gateway->UpdateDeaths(deaths);
        gateway->UpdateAssists(assists);
        gateway->UpdateKillstreak(streak);
        gateway->UpdateDistance(distance);
    }
}

// Call it once the menu shows the result, because the outcome is copied from the text on screen.
// Without that text the entry is still added, with an empty outcome.
void GameManager::UpdateCombatLogs() {
    if (!Rooms().InRoom() || !CombatLogManager::instance) return;
    std::vector<PlayerData> players;
    for (const Ref<RoomPlayer>& player : Rooms().CurrentRoom().Players())
        players.push_back({player->Nickname(), player->UserId(), std::string(TeamName(player->GetTeam()))});
    const PersistentMenuManager* menu = PersistentMenuManager::instance.Get();
    const std::string outcome = menu && menu->winStatus ? menu->winStatus->GetText() : std::string();
    CombatLogManager::instance->AddCombatLog(outcome, Utilities::LocalNow(), gameTime, std::move(players));
}

}  // namespace railhead
