#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Text;
}

/// What reaching a level brings.
struct LevelReward {
    enum class RewardType { AlphaCoins = 0, weapon = 1 };

    int level = 0;
    RewardType rewardType = RewardType::AlphaCoins;
    int coins = 0;
};

/// Experience and levels. The backend's "Rank" decides every level-up; the experience toward the next level
/// is kept in the account's "Experience" record.
// PENDING(progress): the experience bar, the reward bubbles and the tier timeline.
class LevelManager : public Behaviour {
public:
    static constexpr Instance<LevelManager> instance{};

    int maxLevel = 20;
    int baseXP = 100;
    int multiplier = 1;
    float modifier = 1.5f;
    /// The account's level; 1 until it is known.
    int currentLevel = 1;
    int currentExperience = 0;
    int expToNextLevel = 0;
    /// The experience that each level needs, from level 1.
    std::vector<int> levelXPs;
    bool recruitMode = false;
    /// For each level, at most one; set with the layout.
    std::vector<LevelReward> levelRewards;

    /// The levelled-up banner, and its rank line.
    Ref<Object> levelledUp;
    Ref<ui::Text> levelledUpRank;

    /// Raised once the level has changed.
    Event<> OnCurrentLevelUpdated;

    /// With the backend's "Rank": the level after it, unless that is past the last.
    void LevelUp(int value);
    int GetRewardCoinsAmountForLevel(int level) const;
    void EnableLevelledUp(int rank);
    /// An award of a match, shown and added to the match's record after the multipliers.
    void AddExperienceInGame(int amount);
    /// Scales and adds the award; at the threshold it asks the backend for the level-up.
    void AddExperience(int amount);
    /// What an award is multiplied by.
    int Factor() const;
    /// Writes the level and experience to the account, and first the rank when `levelUp`.
    void Save(bool levelUp);

private:
    void OnCreate() override;
    void Start() override;
    void Load();
    int ThresholdOf(int level) const;
    Routine HideBannerLater();

    /// Between the question to the backend and its answer, further awards only add experience.
    bool rankAsked_ = false;
};

}  // namespace railhead
