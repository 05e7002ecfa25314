/*
 * Draws the level state and changes none of it. UpdateUI refreshes the bar and the reward bubbles
 * after each change, while the timeline is built once from Start and afterwards only recoloured,
 * through the rows that activeProgressions keeps by level. TierProgression reads the current level
 * from the manager when it is enabled, to scroll to its row. Widgets that are not set are skipped,
 * so a layout may leave some out.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/view/model_objects.h"
#include "game/backend/progress/level_manager.h"
#include "game/backend/progress/tier_progression.h"
#include "game/frontend/localization/localized_text.h"

namespace railhead {
namespace {

constexpr Colour kCurrentTier = Colour::Hex(0x1173E5);  // 17, 115, 229
constexpr Colour kOtherTier = Colour::Hex(0x161616);    // 22, 22, 22
constexpr float kWeaponTitleSize = 24;
constexpr float kCoinTitleSize = 40;
constexpr Vec2 kWeaponImage{300, 300};
constexpr float kWeaponRowWidth = 400;

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void HideChildren(const Ref<Object>& parent) {
    if (!parent) return;
    for (Object* child : parent->Children()) child->SetActive(false);
}

/// The image behind a row's level number.
ui::Image* LevelBackground(const ProgressionTimelineTemplate& row) {
    // The level text sits inside the image's object, so the image is found one step up; null if
    // the text, its parent or the image is absent.
    Object* parent = row.levelText ? row.levelText->GetObject().Parent() : nullptr;
    return parent ? parent->Get<ui::Image>().Get() : nullptr;
}

}  // namespace

void LevelManager::UpdateUI() {
    // With 30 of 282 the bar is filled to about 0.11. A threshold of 0, as in the table of a
    // single-level game, counts as full and avoids a division by zero.
    if (experienceBar)
        experienceBar->fillAmount =
            expToNextLevel > 0 ? static_cast<float>(currentExperience) / static_cast<float>(expToNextLevel)
                               : 1;
    if (experienceText)
        experienceText->SetText(
            fmt::format("<b>{}</b> / <color=ffffff90>{}</color>", currentExperience, expToNextLevel));
    if (levelText) levelText->SetText(fmt::format("{:02}", currentLevel));
    if (progressionLevelText) progressionLevelText->SetText(fmt::format("Tier {:02}", currentLevel));
    // The last level has no next reward to announce, so only its own bubble is left on.
    if (currentLevel >= maxLevel) {
        SetActive(coinBubble, false);
        SetActive(weaponBubble, false);
        SetActive(maxLevelBubble, true);
    } else {
        UpdateLevelRewardsUI();
        SetActive(maxLevelBubble, false);
    }
}

void LevelManager::UpdateLevelRewardsUI() {
    // Everything goes off first, so a next level without a reward shows no bubble, and the bubble
    // of the previous reward does not linger beside the new one.
    HideChildren(rewardBubbles);
    const LevelReward* reward = RewardOf(currentLevel + 1);
    if (!reward) return;
    if (reward->rewardType == LevelReward::RewardType::AlphaCoins) {
        if (coinAdded) coinAdded->SetText(std::to_string(reward->coins));
        SetActive(coinBubble, true);
        return;
    }
    if (weaponBubbleImage) weaponBubbleImage->picture = reward->picture;
    SetActive(weaponBubble, true);
}

void LevelManager::BuildProgressionTimeline() {
    if (!progressionTimelineTemplate || !timelineContent) return;
    // Only the map is emptied. Rows are appended to the content and none are removed, so this is
    // meant to run once, after maxLevel is final.
    activeProgressions.clear();
    for (int level = 1; level <= maxLevel; ++level) {
        Object& made = GetRuntime().Instantiate(fmt::format("Tier{:02}", level), progressionTimelineTemplate,
                                                {.parent = timelineContent.Get()});
        const Ref<ProgressionTimelineTemplate> row = made.Get<ProgressionTimelineTemplate>();
        if (!row) continue;
        FillRow(*row, level);
        activeProgressions[level] = row;
    }
    // Making rows puts them behind the end row, so it is moved back to the last place: 20 rows and
    // the end row are 21 children, and it gets index 20.
    if (timelineEnd) timelineEnd->SetSiblingIndex(static_cast<int>(timelineContent->Children().size()) - 1);
    // Needs the filled map, so it comes after the loop.
    UpdateProgressionTimeline();
}

void LevelManager::FillRow(ProgressionTimelineTemplate& row, int level) const {
    if (row.levelText) row.levelText->SetText(std::to_string(level));
    // An empty title and a hidden model are the starting point, so each case below only has to set
    // what it shows. The coin case leaves the image as the template has it.
    if (row.title) row.title->SetText("");
    SetActive(row.WeaponModel, false);
    const LevelReward* reward = RewardOf(level);
    if (!reward) {
        if (row.image) row.image->GetObject().SetActive(false);
        return;
    }
    if (reward->rewardType == LevelReward::RewardType::AlphaCoins) {
        if (row.title) {
            row.title->SetText(std::to_string(reward->coins));
            row.title->style.size = kCoinTitleSize;
        }
        return;
    }
    // The model takes the picture's place; the picture stays set for a build that cannot show the model.
    if (row.image) {
        row.image->picture = reward->picture;
        row.image->tint = kWhite;
        row.image->box.size = kWeaponImage;
        // Hidden for now; it is shown again below only when there is no model, so a weapon row
        // shows one or the other.
        row.image->GetObject().SetActive(false);
    }
    Assets& assets = GetRuntime().GetAssets();
    // A model needs both a stand to be placed on and its file in the build: for a reward model
    // "abc" that is "models/abc.glb", while Get takes the bare name.
    const bool hasModel = row.weaponStand && assets.Has(fmt::format("models/{}.glb", reward->model));
    if (hasModel) CreateModel(*row.weaponStand, assets.Get<Model>(reward->model));
    SetActive(row.WeaponModel, hasModel);
    if (!hasModel && row.image) row.image->GetObject().SetActive(true);
    if (row.title) {
        // The name is given as a key and not as finished text, so LocalizedText supplies the
        // wording.
        row.title->GetObject().Add<LocalizedText>([&](LocalizedText& text) { text.key = reward->nameKey; });
        row.title->style.size = kWeaponTitleSize;
    }
    // Weapon rows are widened to 400 to hold the 300-wide picture; other rows keep the template's
    // width.
    if (ui::Widget* widget = row.GetObject().Get<ui::Widget>().Get()) widget->box.size.x = kWeaponRowWidth;
}

void LevelManager::UpdateProgressionTimeline() {
    for (const auto& [level, row] : activeProgressions) {
        if (!row) continue;
        const bool current = level == currentLevel;
        // Every row is tinted, not just the current one, so that the row of the level just left
        // loses its highlight.
        if (ui::Image* background = LevelBackground(*row))
            background->tint = current ? kCurrentTier : kOtherTier;
        if (!current) continue;
        if (row->levelText) row->levelText->style.colour = kWhite;
        if (row->levelIcon) row->levelIcon->tint = kWhite;
    }
}

void TierProgression::OnEnable() {
    const LevelManager* levels = LevelManager::instance.Get();
    if (!scrollRect || !contentPanel || !levels) return;
    const auto rows = contentPanel->Children();
    // Rows stand in level order from index 0, so level 5 is at index 4. If the content has too few
    // children, as before the timeline is built, the scroll position is left alone.
    const std::size_t index = static_cast<std::size_t>(std::max(levels->currentLevel - 1, 0));
    if (index >= rows.size()) return;
    if (ui::Widget* target = rows[index]->Get<ui::Widget>().Get()) scrollRect->ScrollToStartOf(*target);
}

}  // namespace railhead
