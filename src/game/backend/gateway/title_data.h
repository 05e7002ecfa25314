/*
 * Declares typed access to the values that the server hands out by name, together with the names
 * themselves. A caller passes one of the key constants to the getter that fits the value's form
 * and supplies its own fallback for an empty result. Nothing is cached here: each call reads the
 * gateway's current table, so a value can differ between two calls, for instance after a logout.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace railhead {

/// A range of the title data, such as a weapon's damage.
struct DamageConfig {
    int min = 0;
    int max = 0;

    // Ties the fields to the names used in the stored text. The strings are part of the data's
    // format, so they must stay as they are even if a field is renamed.
    void Members(auto& member) {
        member("min", min);
        member("max", max);
    }
};

/// The values that the server's operator can tune; assets/title_data.json holds the shipped ones.
namespace title {

// Each gives nothing when nobody is logged in or the key is absent. A value of the wrong form is logged and
// counts as absent.
std::optional<std::string> Text(std::string_view key);
// An absent value stays distinct from a stored 0, so the caller can tell "not set" from "set to
// nothing".
std::optional<int> Integer(std::string_view key);
// A number beyond float's range counts as having the wrong form.
std::optional<float> Number(std::string_view key);
// The value's text is a record with both bounds, such as min 10 and max 20, and the bounds are
// handed on as read.
std::optional<DamageConfig> Range(std::string_view key);

// The lookup goes by the key's text. A string changed here without the server's data finds
// nothing, and the getter then returns empty without logging.
inline constexpr char kVersion[] = "version";
inline constexpr char kVersionHistory[] = "version_history";
inline constexpr char kPlay[] = "play";
inline constexpr char kPlayDisabledMessage[] = "play_disabled_message";
inline constexpr char kEtaCalculation[] = "eta_calculation";
// The server's key is an abbreviation, so searching its data for the constant's name finds
// nothing.
inline constexpr char kLevelMatchmaking[] = "sbmm";
inline constexpr char kPlayerAfkFeature[] = "player_afk_feature";
inline constexpr char kVoteMap1[] = "vote_map1";
inline constexpr char kVoteMap2[] = "vote_map2";

inline constexpr char kWelcomeMessage[] = "welcome_message";
inline constexpr char kWelcomeMessageTitle[] = "welcome_message_title";
// Holds a record with one text per language, not plain text; `MessageOfTheDay` picks the player's.
inline constexpr char kMessageOfTheDay[] = "mod";
inline constexpr char kBetaRewards[] = "beta_rewards";
/// Optional: an invitation to the community's chat, and the regions' codes with blanks between them.
inline constexpr char kCommunityLink[] = "community_link";
inline constexpr char kRegions[] = "regions";
inline constexpr char kRecruitMode[] = "recruit_mode";
inline constexpr char kMaxLevel[] = "max_level";
inline constexpr char kXpMultiplier[] = "xp_multiplier";
// Holds JSON with a reset mark and the list of achievements, which `AchievementManager::Load`
// parses.
inline constexpr char kWeeklyAchievements[] = "achievements_weekly_v2";

inline constexpr char kMaxHealth[] = "max_health";
inline constexpr char kBotsTargetReset[] = "bots_target_reset";
inline constexpr char kCritChance[] = "crit_chance";
inline constexpr char kCritDamage[] = "crit_damage";
inline constexpr char kShotgunExtraBullet[] = "shotgun_extra_bullet";
inline constexpr char kMeleeDamage[] = "melee_damage";

// These come in pairs: the second key is the first with "_ultimate" appended.
inline constexpr char kAk47Damage[] = "ak47_damage";
inline constexpr char kAk47DamageUltimate[] = "ak47_damage_ultimate";
inline constexpr char kArDamage[] = "ar_damage";
inline constexpr char kArDamageUltimate[] = "ar_damage_ultimate";
inline constexpr char kBulldogDamage[] = "bulldog_damage";
inline constexpr char kBulldogDamageUltimate[] = "bulldog_damage_ultimate";
inline constexpr char kButtercupDamage[] = "buttercup_damage";
inline constexpr char kButtercupDamageUltimate[] = "buttercup_damage_ultimate";
inline constexpr char kFlamethrowerDamage[] = "flamethrower_damage";
inline constexpr char kFlamethrowerDamageUltimate[] = "flamethrower_damage_ultimate";
inline constexpr char kMinigunDamage[] = "minigun_damage";
inline constexpr char kMinigunDamageUltimate[] = "minigun_damage_ultimate";
inline constexpr char kShotgunDamage[] = "shotgun_damage";
inline constexpr char kShotgunDamageUltimate[] = "shotgun_damage_ultimate";
inline constexpr char kAutobowDamage[] = "autobow_damage";
inline constexpr char kAutobowDamageUltimate[] = "autobow_damage_ultimate";
inline constexpr char kBowDamage[] = "bow_damage";
inline constexpr char kBowDamageUltimate[] = "bow_damage_ultimate";
inline constexpr char kExplosionDamage[] = "explosion_damage";
inline constexpr char kExplosionDamageUltimate[] = "explosion_damage_ultimate";

inline constexpr char kSentryGunDamage[] = "sentrygun_damage";
inline constexpr char kSentryGunStartTimer[] = "sentrygun_starttimer";
inline constexpr char kMiniSentryGunDamage[] = "minisentrygun_damage";
inline constexpr char kMiniSentryGunStartTimer[] = "minisentrygun_starttimer";
inline constexpr char kMiniSentryGunMaxHealth[] = "minisentrygun_maxhealth";

}  // namespace title
}  // namespace railhead
