#pragma once

#include "protocol/accounts/records.h"

// The names under which an account's data is stored. Stored accounts rely on every one of them.

/// Of `PlayFabManager::playerData`. Each weapon's statistics lie under the weapon's name.
namespace railhead::records {

inline constexpr char kExperience[] = "Experience";
inline constexpr char kAchievements[] = "Achievements";
inline constexpr char kDoubleXp[] = "double_xp";
inline constexpr char kCombatLogs[] = "Combat_logs";
inline constexpr char kTutorial[] = "Tutorial";
inline constexpr char kSettings[] = "Settings";
inline constexpr char kWeaponSelections[] = "Weapon_selections";
inline constexpr char kSkin[] = "skin";
inline constexpr char kBotType[] = "Bot_type";
inline constexpr char kDistance[] = "Distance";

// Only the server's operator writes these.
inline constexpr std::string_view kBot = protocol::api::kBotRecord;
inline constexpr std::string_view kRegion = protocol::api::kRegionRecord;
inline constexpr std::string_view kDeveloper = protocol::api::kDeveloperRecord;

}  // namespace railhead::records

/// Of `PlayFabManager::playerStatistics`.
namespace railhead::statistics {

inline constexpr char kKills[] = "Kills";
inline constexpr char kWeeklyKills[] = "Weekly_kills";
inline constexpr char kWins[] = "Wins";
inline constexpr char kWeeklyWins[] = "Weekly_wins";
inline constexpr char kGamesAbandoned[] = "Games_abandoned";
inline constexpr char kWeeklyAchievements[] = "Weekly_achievements";
inline constexpr char kAlphaKills[] = "Alpha_kills";
inline constexpr char kMeleeKills[] = "Melee_kills";
inline constexpr char kSentryGunKills[] = "Sentry_gun_kills";
inline constexpr char kAssists[] = "Assists";
inline constexpr char kDeaths[] = "Deaths";
inline constexpr char kKillstreak[] = "Killstreak";
inline constexpr char kDraws[] = "Draws";
inline constexpr char kDefeats[] = "Defeats";
/// The account's level.
inline constexpr char kRank[] = "Rank";

}  // namespace railhead::statistics

/// What the device remembers of a login.
namespace railhead::saved_login {

// In the preferences.
inline constexpr char kEmail[] = "Email";
inline constexpr char kDisplayName[] = "DisplayName";
/// In the secret store only.
inline constexpr char kPassword[] = "Password";

}  // namespace railhead::saved_login
