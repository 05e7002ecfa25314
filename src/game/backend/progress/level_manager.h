#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui

class ProgressionTimelineTemplate;

/// What reaching a level brings.
struct LevelReward {
    enum class RewardType { AlphaCoins = 0, weapon = 1 };

    int level = 0;
    RewardType rewardType = RewardType::AlphaCoins;
    int coins = 0;
    // How a weapon reward shows: its picture, the key of its name and its model, if the build has one.
    std::string picture;
    std::string nameKey;
    std::string model;
};

/// Experience and levels. The backend's "Rank" decides every level-up; the experience toward the next level
/// is kept in the account's "Experience" record. It also shows them: the experience bar with the next
/// level's reward, the popup of each award in a match, the levelled-up banner and the tier timeline.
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
    /// The tier timeline's row of each level.
    std::map<int, Ref<ProgressionTimelineTemplate>> activeProgressions;

    // The experience bar: its fill from 0 to 1, the "experience / threshold" line and the level.
    Ref<ui::Image> experienceBar;
    Ref<ui::Text> experienceText;
    Ref<ui::Text> levelText;
    /// The level on the progression panel.
    Ref<ui::Text> progressionLevelText;
    /// The award's popup. Its parent plays the popup each time it is shown.
    Ref<ui::Text> xpAdded;
    /// The next level's reward: a coin bubble with its amount, a weapon bubble with its picture, or the
    /// max-level bubble. All three are children of `rewardBubbles`.
    Ref<Object> rewardBubbles;
    Ref<Object> coinBubble;
    Ref<ui::Text> coinAdded;
    Ref<Object> weaponBubble;
    Ref<ui::Image> weaponBubbleImage;
    Ref<Object> maxLevelBubble;

    /// The levelled-up banner, and its rank line.
    Ref<Object> levelledUp;
    Ref<ui::Text> levelledUpRank;

    /// The tier timeline: rows made from the template go into `timelineContent`, and `timelineEnd`, the row
    /// that leads to further levels, is moved after them.
    Template progressionTimelineTemplate;
    Ref<Object> timelineContent;
    Ref<Object> timelineEnd;

    /// Raised once the level has changed.
    Event<> OnCurrentLevelUpdated;

    /// With the backend's "Rank": the level after it, unless that is past the last.
    void LevelUp(int value);
    /// The backend could not tell the rank: the next award asks again.
    void RankUnknown() { rankAsked_ = false; }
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
    void ActivateRecruitMode(bool activate) { recruitMode = activate; }
    /// Back to level 1 with no experience, also at the backend.
    void ResetXP();

    void UpdateUI();
    void UpdateLevelRewardsUI();
    /// Marks the current level's row of the timeline.
    void UpdateProgressionTimeline();

private:
    void OnCreate() override;
    void Start() override;
    void Load();
    int ThresholdOf(int level) const;
    const LevelReward* RewardOf(int level) const;
    void BuildProgressionTimeline();
    void FillRow(ProgressionTimelineTemplate& row, int level) const;
    Routine HideBannerLater();

    /// Between the question to the backend and its answer, further awards only add experience.
    bool rankAsked_ = false;
};

}  // namespace railhead
