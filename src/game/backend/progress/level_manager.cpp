/*
 * Builds the table of thresholds and carries each award through to a level-up. Start loads the
 * account's record, then the title data, and fills levelXPs, which ThresholdOf reads from then on.
 * AddExperience adds the scaled award and, at the threshold, asks the gateway for the rank;
 * LevelUp takes the answer, carries the surplus over and saves. AddExperience itself writes
 * nothing to the account; LevelUp, ResetXP and a Load that finds no usable record do.
 */
#include "game/backend/progress/level_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/json.h"
#include "base/log.h"
#include "base/record.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/double_xp_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/local_player_data.h"
#include "game/matchmaking/data_extensions.h"
#include "game/matchmaking/match_making.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// The record of "Experience".
struct ExpData {
    int currentLevel = 1;
    int currentExperience = 0;

    void Members(auto& member) {
        member("currentLevel", currentLevel);
        member("currentExperience", currentExperience);
    }
};

constexpr int kRecruitFactor = 3;
constexpr char kBannerRoutine[] = "LevelledUp";
constexpr float kBannerSeconds = 4;

}  // namespace

void LevelManager::OnCreate() {
    if (!instance) instance = this;
}

void LevelManager::Start() {
    if (instance != this) return;
    Load();
    if (!title::Text(title::kMaxLevel)) log::Info("max_level key was not present in title data dictionary");
    // At least 1, because the value becomes a vector size and the upper bound of the clamp below;
    // a negative one would turn into a huge size.
    maxLevel = std::max(1, title::Integer(title::kMaxLevel).value_or(maxLevel));
    if (!title::Text(title::kXpMultiplier))
        log::Info("xp_multiplier key was not present in title data dictionary");
    multiplier = title::Integer(title::kXpMultiplier).value_or(multiplier);
    levelXPs.assign(static_cast<std::size_t>(maxLevel), 0);
    for (int k = 1; k < maxLevel; ++k) {
        // With the default baseXP and modifier, level 1 needs 100, level 2 needs floor(2^1.5 *
        // 100) = 282 and level 3 needs 519. Index 0 stays 0, and the last level has no entry of
        // its own.
        levelXPs[static_cast<std::size_t>(k)] = static_cast<int>(
            std::floor(std::pow(static_cast<float>(k), modifier) * static_cast<float>(baseXP)));
    }
    // A level stored under a higher "max_level" than today's counts as the last one.
    currentLevel = std::clamp(currentLevel, 1, maxLevel);
    expToNextLevel = ThresholdOf(currentLevel);
    UpdateUI();
    BuildProgressionTimeline();
    // The pickers may have locked their tiles by level 1 before the account's level was read.
    OnCurrentLevelUpdated.Raise();
}

void LevelManager::Load() {
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (!gateway || gateway->PlayFabId.empty()) {
        log::Info("No PlayFab instance could be found");
        return;
    }
    ExpData data;
    const std::optional<std::string> stored = gateway->Record(records::kExperience);
    const Result<Json> json = stored ? Json::Parse(*stored) : Result<Json>(Failure{"absent"});
    // The fields are taken over only after the whole record has been read, so an unreadable record
    // starts at level 1 just like an absent one.
    if (stored && json && FromJson(*json, data)) {
        currentLevel = data.currentLevel;
        currentExperience = data.currentExperience;
    } else {
        if (stored) log::Warning("The stored experience cannot be read: {}", *stored);
        log::Info("No data could be found");
        currentLevel = 1;
        currentExperience = 0;
        // Stores the starting values but leaves the backend's rank alone.
        Save(false);
    }
    DataExtensions::SetRank(Rooms().LocalPlayer(), currentLevel);
}

void LevelManager::Save(bool levelUp) {
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (!gateway) return;
    if (levelUp) gateway->UpdateRank(currentLevel);
    gateway->UpdateExperience(ToJson(ExpData{currentLevel, currentExperience}).Text());
}

// Until Start has filled the table, every level needs baseXP. After that the index is held inside
// the table: with a maxLevel of 20 the last index is 19, so level 20 gets the threshold of level
// 19, the same one that LevelUp leaves in place on reaching the last level.
int LevelManager::ThresholdOf(int level) const {
    if (levelXPs.empty()) return baseXP;
    const std::size_t last = levelXPs.size() - 1;
    return levelXPs[std::min(static_cast<std::size_t>(std::max(level, 0)), last)];
}

int LevelManager::Factor() const {
    // Recruit mode replaces both the multiplier and the booster: an award of 50 becomes 150
    // whatever they are. Outside it, a multiplier of 2 with the booster on makes 200.
    if (recruitMode) return kRecruitFactor;
    const bool doubled = DoubleXPManager::instance && DoubleXPManager::instance->isDoubleXP;
    return doubled ? 2 * multiplier : multiplier;
}

void LevelManager::AddExperienceInGame(int amount) {
    if (MatchMaking::instance && !MatchMaking::instance->IsValidGameType()) return;
    log::Info("ADD EXPERIENCE IN GAME {}", amount);
    const int shown = amount * Factor();
    if (xpAdded) {
        // Showing the popup again plays it again.
        Object* popup = xpAdded->GetObject().Parent();
        if (popup) {
            popup->SetActive(false);
            popup->SetActive(true);
        }
        xpAdded->SetText(fmt::format("{}<size=40>xp</size>", shown));
    }
    if (LocalPlayerData::instance) LocalPlayerData::instance->AddXPGained(shown);
    // The unscaled amount goes on, since AddExperience applies the factor itself; passing `shown`
    // would apply it twice.
    AddExperience(amount);
}

void LevelManager::AddExperience(int amount) {
    // The last level gathers no more experience, though AddExperienceInGame has already shown the
    // award and added it to the match's record.
    if (currentLevel >= maxLevel) return;
    currentExperience += amount * Factor();
    // One crossing of the threshold asks once; the answer settles the experience.
    if (currentExperience >= expToNextLevel && !rankAsked_ && PlayFabManager::instance) {
        rankAsked_ = true;
        PlayFabManager::instance->GetLevelRank();
    }
    UpdateUI();
}

void LevelManager::LevelUp(int value) {
    // Cleared before the early return, so that even an answer that brings no new level lets a
    // later award ask again.
    rankAsked_ = false;
    if (value >= maxLevel) return;
    currentLevel = value + 1;
    DataExtensions::SetRank(Rooms().LocalPlayer(), currentLevel);
    OnCurrentLevelUpdated.Raise();
    if (currentLevel >= maxLevel) {
        // Experience equal to the threshold keeps the bar full at the last level.
        currentExperience = expToNextLevel;
    } else {
        // The surplus is measured against the old threshold, so this must come before the next
        // line replaces it. With 130 of 100 at level 1, 30 carry over toward the 282 of level 2.
        // Experience at or below the threshold restarts at 0.
        currentExperience = currentExperience > expToNextLevel ? currentExperience - expToNextLevel : 0;
        expToNextLevel = ThresholdOf(currentLevel);
    }
    UpdateUI();
    UpdateProgressionTimeline();
    Save(true);
}

void LevelManager::ResetXP() {
    currentLevel = 1;
    currentExperience = 0;
    expToNextLevel = ThresholdOf(currentLevel);
    UpdateUI();
    Save(true);
}

// The result points into levelRewards, so it holds only until that list changes. Null means that
// the level brings nothing.
const LevelReward* LevelManager::RewardOf(int level) const {
    const auto reward = std::ranges::find(levelRewards, level, &LevelReward::level);
    return reward != levelRewards.end() ? &*reward : nullptr;
}

int LevelManager::GetRewardCoinsAmountForLevel(int level) const {
    // A weapon reward counts as 0 coins, like a level without a reward.
    const LevelReward* reward = RewardOf(level);
    return reward && reward->rewardType == LevelReward::RewardType::AlphaCoins ? reward->coins : 0;
}

void LevelManager::EnableLevelledUp(int rank) {
    if (UIAudioManager::instance) {
        UIAudioManager::instance->PlayGlitchClick();
        UIAudioManager::instance->PlayLevelUp();
    }
    if (levelledUpRank) levelledUpRank->SetText(std::to_string(rank));
    if (levelledUp) {
        levelledUp->SetActive(false);
        levelledUp->SetActive(true);
        // Without this, a banner shown 3 seconds after another would be hidden 1 second later by
        // the first one's timer.
        StopRoutine(kBannerRoutine);
        StartRoutine(kBannerRoutine, HideBannerLater());
    }
}

Routine LevelManager::HideBannerLater() {
    co_await Seconds(kBannerSeconds);
    if (levelledUp) levelledUp->SetActive(false);
}

}  // namespace railhead
