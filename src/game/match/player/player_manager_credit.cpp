// How a player is credited for kills, assists and deaths, and how an avatar hands over what it has measured.

#include "game/backend/progress/achievement_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/data_extensions.h"
#include "game/modes/results/game_over.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr int kKillExperience = 10;
constexpr int kAssistExperience = 5;
constexpr int kKillCharge = 10;
constexpr int kAssistCharge = 5;

void AddExperience(int amount) {
    if (LevelManager* levels = LevelManager::instance.Get()) levels->AddExperienceInGame(amount);
}

void AddWeaponStat(const std::string& weapon, std::string_view stat, float amount) {
    if (WeaponStatsManager* stats = WeaponStatsManager::instance.Get())
        stats->UpdateWeaponStats(weapon, stat, amount);
}

/// Once the match is decided its figures are booked and its board is final: what a turret or a burn still
/// does afterwards counts for nobody.
bool Decided() {
    return GameOver::instance && GameOver::instance->gameOver;
}

}  // namespace

void PlayerManager::IncrementKills(std::uint8_t weapon) {
    if (Decided()) return;
    DataExtensions::AddKills(Rooms().LocalPlayer());
    LocalPlayerData* record = LocalPlayerData::instance.Get();
    if (UltimateManager* ultimate = UltimateManager::instance.Get()) {
        // A kill during the ultimate charges nothing.
        if (!ultimate->isUltimateActive) {
            ultimate->AddUltimateProgress(kKillCharge);
        } else if (record) {
            record->IncrementAlphaKills();
        }
    }
    if (record && weapon == weapon_bytes::kMelee) record->IncrementMeleeKills();
    if (record && weapon == weapon_bytes::kSentryGun) record->IncrementSentryGunKills();
    AchievementManager* achievements = AchievementManager::instance.Get();
    if (achievements && isOnObjective) achievements->SetProgression(AchievementManager::kObjectiveKill, 1);
    if (record) record->IncrementKillstreak();
    AddExperience(kKillExperience);
    if (achievements) achievements->SetProgression(static_cast<int>(weapon), 1);
    // A turret's or a swing's kill counts for the operator's weapon.
    AddWeaponStat(playerWeapon, WeaponStatsManager::kKills, 1);
}

void PlayerManager::IncreamentAssists() {
    if (Decided()) return;
    DataExtensions::AddAssists(Rooms().LocalPlayer());
    AddExperience(kAssistExperience);
    if (UltimateManager* ultimate = UltimateManager::instance.Get())
        ultimate->AddUltimateProgress(kAssistCharge);
}

void PlayerManager::IncrementDeath() {
    if (Decided()) return;
    DataExtensions::AddDeaths(Rooms().LocalPlayer());
    if (LocalPlayerData* record = LocalPlayerData::instance.Get()) record->ResetKillstreak();
    AddWeaponStat(playerWeapon, WeaponStatsManager::kDeaths, 1);
}

float PlayerManager::GetObjectiveTime() {
    isOnObjective = false;
    return objectiveTime;
}

float PlayerManager::GetDistanceTravelled() {
    UpdateWeaponStats();
    return distanceTravelled;
}

void PlayerManager::UpdateWeaponStats() {
    if (LocalPlayerData* record = LocalPlayerData::instance.Get())
        record->AddDistanceTravelled(distanceTravelled);
    AddWeaponStat(playerWeapon, WeaponStatsManager::kDistance, distanceTravelled);
}

}  // namespace railhead
