#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One achievement of the week as the title data defines it.
struct WeeklyAchievementData {
    std::string id;
    int achievement = 0;
    /// The coins, as decimal text.
    std::string reward;
    bool inRotation = false;

    void Members(auto& member) {
        member("id", id);
        member("achievement", achievement);
        member("reward", reward);
        member("inRotation", inRotation);
    }
};

/// The text shown for an achievement.
struct AchievementReferences {
    std::string id;
    /// The key of its text in the string tables.
    std::string description;
};

/// One row of the achievements panel.
class AchievementUI : public Behaviour {
public:
    Ref<ui::Text> descriptionText;
    Ref<ui::Text> rewardsText;
    Ref<ui::Image> completed;
    Ref<ui::Image> progressBar;
    Ref<ui::Text> progressText;
    /// The row's own background.
    Ref<ui::Image> background;
    std::string id;

    void SetMaxProgress(int value);
    void SetCurrentProgress(int value);
    int MaxProgress() const { return maxProgress_; }
    int CurrentProgress() const { return currentProgress_; }

private:
    void Refresh();

    int maxProgress_ = 0;
    int currentProgress_ = 0;
    /// For finished achievements whose progress the service has not confirmed yet. Shared with the writes
    /// under way, which pay also when the game closes before they are answered.
    std::shared_ptr<int> owedCoins_ = std::make_shared<int>(0);
};

/// The weekly achievements: the title data puts a set of targets in rotation each week, the match code
/// reports progress toward them, and a target reached pays its coins once. Progress is kept in the account's
/// "Achievements" record under the week's tag, so a new week starts empty. It also runs the achievements
/// panel and the notification of an unlock.
class AchievementManager : public Behaviour {
public:
    static constexpr Instance<AchievementManager> instance{};

    /// "021": a kill while on the objective.
    static constexpr char kObjectiveKill[] = "021";

    /// The active definitions, in title-data order.
    std::vector<WeeklyAchievementData> weeklyAchievements;
    std::map<std::string, int> myWeeklyAchievements;
    /// The tag of this week.
    std::string reset;
    /// The lifetime tab's; nothing fills them.
    std::vector<WeeklyAchievementData> lifetimeAchievements;
    std::map<std::string, int> myLifetimeAchievements;
    std::vector<AchievementReferences> weeklyAchievementReferences;
    std::vector<AchievementReferences> lifetimeAchievementReferences;
    std::map<std::string, Ref<AchievementUI>> AchievementUIs;

    // The panel: tabs, header and rows.
    Ref<ui::Text> weeklyTabText;
    Ref<ui::Text> lifetimeTabText;
    Ref<ui::Image> headerBar;
    Ref<ui::Text> headerText;
    Ref<ui::Image> headerIcon;
    Template achievementTemplate;
    Ref<Object> rowParent;
    Ref<Object> noAchievements;
    // The notification.
    Ref<Object> notification;
    Ref<ui::Text> notificationDescription;
    Ref<ui::Text> notificationCoins;
    Ref<ui::Text> notificationAmount;

    /// Reports the achievement of a weapon index.
    void SetProgression(int weapon, int amount);
    void SetProgression(std::string_view id, int amount);
    /// Once the service has confirmed the progress, pays the coins of the achievements finished before it.
    void Save();
    void SetToWeeklyAchievements();
    void SetToLifetimeAchievements();
    /// Empty for a row that is not on screen.
    std::string GetAchievementID(const AchievementUI& row) const;
    void DisableNotification();

    void SetMaxProgress(int value);
    void SetCurrentProgress(int value);
    int MaxProgress() const { return maxProgress_; }
    int CurrentProgress() const { return currentProgress_; }
    /// The key of an id's text, empty when it has none.
    std::string DescriptionOf(std::string_view id) const;
    const WeeklyAchievementData* Find(std::string_view id) const;

private:
    void OnCreate() override;
    void Start() override;
    void OnPause(bool paused) override;
    void Load();
    void UnlockAchievement(const WeeklyAchievementData& achievement, std::string_view kind);
    void ShowTab(const std::vector<WeeklyAchievementData>& list, const std::map<std::string, int>& progress,
                 bool weekly);
    void RefreshHeader();
    Routine HideNotificationLater();

    int maxProgress_ = 0;
    int currentProgress_ = 0;
    /// For finished achievements whose progress the service has not confirmed yet. Shared with the writes
    /// under way, which pay also when the game closes before they are answered.
    std::shared_ptr<int> owedCoins_ = std::make_shared<int>(0);
    bool weeklyShown_ = true;
};

}  // namespace railhead
