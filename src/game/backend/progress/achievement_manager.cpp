/*
 * Tracks the player's progress on the weekly achievements, pays for finished ones and shows them
 * in a tabbed list. `Load` combines the week's list from the title data with the account's stored
 * progress, and must run before progress can count, since ids outside that list are ignored.
 * `SetProgression` then advances an entry and, at its goal, goes through `UnlockAchievement` to
 * `Save`. Coins wait in the shared counter `owedCoins_` until a write is confirmed. The rows are
 * rebuilt on a change of tab and otherwise only updated.
 */
#include "game/backend/progress/achievement_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "base/json.h"
#include "base/log.h"
#include "base/record.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/utilities.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/matchmaking/match_making.h"

namespace railhead {
namespace {

constexpr Colour kUnlocked = Colour::Hex(0x5C4420);
constexpr Colour kLocked = Colour::Hex(0x3A332B);
constexpr char kNotificationRoutine[] = "Notification";
constexpr float kNotificationSeconds = 3;
/// Shown in minutes and seconds.
constexpr std::string_view kObjectiveMinutes = "020";

// The form of the title data's weekly entry. `reset` marks the rotation that the list belongs to
// and is only compared for equality, never read as a date.
struct WeeklyAchievements {
    std::string reset;
    std::vector<WeeklyAchievementData> weeklyAchievements;

    void Members(auto& member) {
        member("reset", reset);
        member("weeklyAchievements", weeklyAchievements);
    }
};

struct AchievementProgression {
    std::string id;
    int progress = 0;

    void Members(auto& member) {
        member("id", id);
        member("progress", progress);
    }
};

// The form of the account's stored record. `reset` repeats the mark of the rotation in which the
// progress was made, so `Load` can tell whether it still applies.
struct MyAchievements {
    std::vector<AchievementProgression> lifetimeAchievements;
    std::vector<AchievementProgression> weeklyAchievements;
    std::string reset;

    // Stored accounts use these names, so changing one cuts off the progress saved under it.
    void Members(auto& member) {
        member("lifetimeAchievements", lifetimeAchievements);
        member("weeklyAchievements", weeklyAchievements);
        member("reset", reset);
    }
};

/// The achievement of each weapon index. The flame of an ultimate, burns, falls out of bounds and mini
/// turrets feed none.
constexpr std::pair<int, std::string_view> kWeaponAchievements[] = {
    {weapon_bytes::kAssaultRifle, "001"}, {weapon_bytes::kShotgun, "002"},
    {weapon_bytes::kGrenade, "003"},      {weapon_bytes::kFlame, "004"},
    {weapon_bytes::kBow, "005"},          {weapon_bytes::kStickyGrenade, "006"},
    {weapon_bytes::kRocket, "007"},       {weapon_bytes::kMinigun, "008"},
    {weapon_bytes::kButtercup, "009"},    {weapon_bytes::kAutobow, "010"},
    {weapon_bytes::kBulldog, "011"},      {weapon_bytes::kSentryGun, "012"},
    {weapon_bytes::kMelee, "013"},        {weapon_bytes::kAK47, "018"},
};

// Without a matchmaking object there is no game type to object to, so progress counts.
bool Counts() {
    return !MatchMaking::instance || MatchMaking::instance->IsValidGameType();
}

template <class T>
T* Live(const Ref<T>& ref) {
    return ref ? ref.Get() : nullptr;
}

void SetText(const Ref<ui::Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

// Accepts only a whole, non-negative number. "250" gives 250, while "250 coins", "-5", an empty
// text and a number too large for int give nothing. Checking `end` is what refuses trailing
// characters.
std::optional<int> Coins(std::string_view reward) {
    int value = 0;
    const auto [end, error] = std::from_chars(reward.data(), reward.data() + reward.size(), value);
    if (error != std::errc() || end != reward.data() + reward.size() || value < 0) return std::nullopt;
    return value;
}

/// 0 for an id without progress.
int ProgressOf(const std::map<std::string, int>& progress, const std::string& id) {
    const auto found = progress.find(id);
    return found != progress.end() ? found->second : 0;
}

// Finished means exactly at the goal, which works because `SetProgression` caps progress there. An
// entry without stored progress counts as 0.
int CompletedOf(const std::vector<WeeklyAchievementData>& list, const std::map<std::string, int>& progress) {
    return static_cast<int>(std::ranges::count_if(list, [&](const WeeklyAchievementData& entry) {
        return ProgressOf(progress, entry.id) == entry.achievement;
    }));
}

// Dims the finished count until the list is complete: with 3 of 5 the "3" is painted translucent,
// with 5 of 5 the text is plain.
std::string TabText(std::string_view name, int done, int of) {
    return done == of ? fmt::format("{} {}/{}", name, done, of)
                      : fmt::format("{} <color=#ffffff90>{}</color>/{}", name, done, of);
}

}  // namespace

void AchievementUI::SetMaxProgress(int value) {
    maxProgress_ = value;
    Refresh();
}

void AchievementUI::SetCurrentProgress(int value) {
    currentProgress_ = value;
    Refresh();
}

// Redraws the whole row from the two stored numbers. It also reads `id`, which therefore has to be
// set before either setter is called.
void AchievementUI::Refresh() {
    const bool complete = currentProgress_ == maxProgress_;
    if (progressBar) {
        // A goal of 0 gives an empty bar instead of a division by zero.
        progressBar->fillAmount =
            maxProgress_ > 0 ? std::clamp(static_cast<float>(currentProgress_) / maxProgress_, 0.0f, 1.0f)
                             : 0;
    }
    if (id == kObjectiveMinutes) {
        // This achievement's progress is kept in seconds. With 754 of 1200 the row reads "12m
        // 34s/20m"; at 1200 the seconds are dropped and it reads "20m/20m".
        const int minutes = currentProgress_ / 60;
        const std::string done = complete ? fmt::format("{:02}m", minutes)
                                          : fmt::format("{:02}m {:02}s", minutes, currentProgress_ % 60);
        SetText(progressText, fmt::format("{}/{:02}m", done, maxProgress_ / 60));
    } else {
        SetText(progressText,
                fmt::format("{}/{}", Utilities::AbbreviateNumber(static_cast<float>(currentProgress_)),
                            Utilities::AbbreviateNumber(static_cast<float>(maxProgress_))));
    }
    if (completed) completed->tint = completed->tint.WithAlpha(complete ? 1.0f : 0.2f);
    if (background) background->tint = complete ? kUnlocked : kLocked;
}

void AchievementManager::OnCreate() {
    if (!instance) instance = this;
}

void AchievementManager::Start() {
    // The first manager created holds `instance`; a further one neither loads nor saves on a
    // pause.
    if (instance != this) return;
    Load();
}

void AchievementManager::OnPause(bool paused) {
    // `SetProgression` saves only when an achievement is finished, so this is where partial
    // progress gets stored.
    if (paused && instance == this && PlayFabManager::instance) Save();
}

// Can be run again: it first drops the earlier list, progress and reset mark, so nothing of a
// previous load mixes with the new one.
void AchievementManager::Load() {
    weeklyAchievements.clear();
    myWeeklyAchievements.clear();
    reset.clear();
    // A new counter rather than a zeroed one. Writes asked before this load still hold the old
    // counter, so their confirmations pay from that and leave the new one alone.
    owedCoins_ = std::make_shared<int>(0);
    SetMaxProgress(0);
    SetCurrentProgress(0);
    if (const std::optional<std::string> title = title::Text(title::kWeeklyAchievements)) {
        log::Info("WEEKLY ACHIEVEMENTS");
        WeeklyAchievements week;
        const Result<Json> json = Json::Parse(*title);
        if (json && FromJson(*json, week)) {
            for (WeeklyAchievementData& entry : week.weeklyAchievements) {
                // `Find` searches the list being filled, so of two entries with the same id the
                // first one in rotation wins. Progress is kept by id and could not tell them
                // apart.
                if (entry.inRotation && !Find(entry.id)) weeklyAchievements.push_back(std::move(entry));
            }
            reset = week.reset;
        } else {
            log::Warning("The weekly achievements cannot be read: {}", *title);
        }
    }
    if (noAchievements) noAchievements->SetActive(weeklyAchievements.empty());

    PlayFabManager* gateway = PlayFabManager::instance.Get();
    const std::optional<std::string> stored =
        gateway ? gateway->Record(records::kAchievements) : std::nullopt;
    if (stored) {
        MyAchievements mine;
        const Result<Json> json = Json::Parse(*stored);
        if (!json || !FromJson(*json, mine)) {
            log::Warning("The stored achievements cannot be read: {}", *stored);
        } else if (mine.reset == reset) {
            // Progress counts only within its own rotation. Once the server changes `reset`, the
            // stored numbers are passed over and the achievements start from 0.
            for (const AchievementProgression& entry : mine.weeklyAchievements) {
                myWeeklyAchievements[entry.id] = std::max(entry.progress, 0);
            }
        }
    }
    SetToWeeklyAchievements();
}

// The pointer leads into `weeklyAchievements` and is valid only until that list changes.
const WeeklyAchievementData* AchievementManager::Find(std::string_view id) const {
    const auto found = std::ranges::find(weeklyAchievements, id, &WeeklyAchievementData::id);
    return found != weeklyAchievements.end() ? &*found : nullptr;
}

// Gives a localization key, not finished text. It is empty for an unknown id, and callers then
// show nothing instead of localizing an empty key.
std::string AchievementManager::DescriptionOf(std::string_view id) const {
    const auto found = std::ranges::find(weeklyAchievementReferences, id, &AchievementReferences::id);
    return found != weeklyAchievementReferences.end() ? found->description : std::string();
}

void AchievementManager::SetProgression(int weapon, int amount) {
    const auto found =
        std::ranges::find(kWeaponAchievements, weapon, &std::pair<int, std::string_view>::first);
    if (found == std::end(kWeaponAchievements)) {
        log::Info("Invalid Id: {}", weapon);
        return;
    }
    SetProgression(found->second, amount);
}

// Adds to the progress of one weekly achievement. Ids that are not in this week's list are
// ignored, so callers may report without checking the rotation.
void AchievementManager::SetProgression(std::string_view id, int amount) {
    if (!Counts()) return;
    const WeeklyAchievementData* achievement = Find(id);
    if (!achievement) return;
    const int before = ProgressOf(myWeeklyAchievements, achievement->id);
    // A finished achievement stops here, which keeps it from being unlocked and paid a second
    // time.
    if (before == achievement->achievement) return;
    // Capped at the goal: 95 plus 10 with a goal of 100 gives 100. The equality tests for
    // completion depend on this.
    const int progress = std::min(before + amount, achievement->achievement);
    // Stored before the unlocking below, because `Save` writes this map and the header's tab text
    // is counted from it.
    myWeeklyAchievements[achievement->id] = progress;
    if (const auto row = AchievementUIs.find(achievement->id); row != AchievementUIs.end() && row->second) {
        row->second->SetCurrentProgress(progress);
    }
    if (progress < achievement->achievement) return;
    UnlockAchievement(*achievement, "weekly");
    if (PlayFabManager::instance) PlayFabManager::instance->IncrementWeeklyAchievements();
    // The header counts the tab on display. While the lifetime tab is open its number must stay;
    // `ShowTab` counts afresh on the way back.
    if (weeklyShown_) SetCurrentProgress(currentProgress_ + 1);
}

void AchievementManager::UnlockAchievement(const WeeklyAchievementData& achievement, std::string_view kind) {
    log::Info("UNLOCKED ACHIEVEMENT {} {}", achievement.id, kind);
    const std::optional<int> coins = Coins(achievement.reward);
    const std::string key = DescriptionOf(achievement.id);
    SetText(notificationDescription, key.empty() ? std::string() : Localize(key));
    SetText(notificationCoins, std::to_string(coins.value_or(0)));
    SetText(notificationAmount, fmt::format("{}/{}", achievement.achievement, achievement.achievement));
    if (notification) {
        notification->SetActive(true);
        // Restarts the countdown for a notification that is still showing. With unlocks at 0 and 2
        // seconds it disappears at 5; the first countdown would have hidden it at 3.
        StopRoutine(kNotificationRoutine);
        StartRoutine(kNotificationRoutine, HideNotificationLater());
    }
    if (UIAudioManager::instance) UIAudioManager::instance->PlayLevelUp();
    // An unreadable reward still unlocks the achievement and shows 0 coins, but nothing is owed
    // for it.
    if (!coins) {
        log::Warning("The reward of achievement {} is not a number of coins: {}", achievement.id,
                     achievement.reward);
    } else {
        // Paid once a write that holds the finished achievement is stored: a write that fails pays nothing
        // yet, so that a restart that finds the achievement unfinished finds it unpaid as well.
        *owedCoins_ += *coins;
    }
    // Has to follow the addition above, since `Save` notes the amount owed at the moment it is
    // called.
    Save();
}

Routine AchievementManager::HideNotificationLater() {
    co_await Seconds(kNotificationSeconds);
    DisableNotification();
}

void AchievementManager::DisableNotification() {
    if (notification) notification->SetActive(false);
}

// Writes the weekly progress with its reset mark and settles owed coins once the write is
// confirmed. Without a login it does nothing, and the coins stay owed for a later save.
void AchievementManager::Save() {
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (!gateway || gateway->PlayFabId.empty()) return;
    log::Info("SAVING ACHIEVMENTS...");
    MyAchievements mine{.reset = reset};
    for (const auto& [id, progress] : myWeeklyAchievements) mine.weeklyAchievements.push_back({id, progress});
    // What was owed when this write was asked is what its confirmation pays, at most.
    gateway->UpdateAchievements(ToJson(mine).Text(), [owed = owedCoins_, upTo = *owedCoins_] {
        // Overlapping writes cannot pay twice. Say 100 is owed at the first write and 150 at the
        // second: the first confirmation pays 100, the second min(150, 50) = 50. If the first
        // write fails, the second pays all 150; if the second is confirmed first, the first finds
        // 0 left.
        const int coins = std::min(upTo, *owed);
        *owed -= coins;
        // The gateway is looked up again because the confirmation arrives later, when it may be
        // gone. The manager itself is not needed: the callback shares ownership of the counter.
        if (coins > 0 && PlayFabManager::instance) PlayFabManager::instance->AddUserVirtualCurrency(coins);
    });
}

void AchievementManager::SetToWeeklyAchievements() {
    ShowTab(weeklyAchievements, myWeeklyAchievements, true);
}

void AchievementManager::SetToLifetimeAchievements() {
    ShowTab(lifetimeAchievements, myLifetimeAchievements, false);
}

// Replaces the rows with those of the given list and sets the header to match. Rows are told apart
// by id alone, so those of the other tab must be gone before new ones are entered.
void AchievementManager::ShowTab(const std::vector<WeeklyAchievementData>& list,
                                 const std::map<std::string, int>& progress, bool weekly) {
    weeklyShown_ = weekly;
    for (auto& [id, row] : AchievementUIs) {
        if (row) row->GetObject().Destroy();
    }
    AchievementUIs.clear();
    SetMaxProgress(static_cast<int>(list.size()));
    SetCurrentProgress(CompletedOf(list, progress));
    if (weeklyTabText) weeklyTabText->style.colour = weekly ? kWhite : kWhite.WithAlpha(0.5f);
    if (lifetimeTabText) lifetimeTabText->style.colour = weekly ? kWhite.WithAlpha(0.5f) : kWhite;
    // Comes after the header and tab colours, which are therefore right even without a template or
    // a place for the rows.
    if (!achievementTemplate || !rowParent) return;
    for (const WeeklyAchievementData& entry : list) {
        Object& made = GetRuntime().Instantiate("Achievement" + entry.id, achievementTemplate,
                                                {.parent = rowParent.Get()});
        const Ref<AchievementUI> row = made.Get<AchievementUI>();
        if (!row) continue;
        // Moves the new row to the end so the rows keep the list's order; with five children the
        // last index is 4.
        made.SetSiblingIndex(static_cast<int>(rowParent->Children().size()) - 1);
        made.SetActive(true);
        // Set before the progress, because `Refresh` chooses between minutes and plain numbers by
        // the id.
        row->id = entry.id;
        const std::string key = DescriptionOf(entry.id);
        SetText(row->descriptionText, key.empty() ? std::string() : Localize(key));
        SetText(row->rewardsText, entry.reward);
        row->SetMaxProgress(entry.achievement);
        row->SetCurrentProgress(ProgressOf(progress, entry.id));
        AchievementUIs[entry.id] = row;
    }
}

// Finds the row by its address among those on display. A row that is not in the current tab gives
// an empty id.
std::string AchievementManager::GetAchievementID(const AchievementUI& row) const {
    for (const auto& [id, shown] : AchievementUIs) {
        if (shown.Get() == &row) return id;
    }
    return {};
}

void AchievementManager::SetMaxProgress(int value) {
    maxProgress_ = value;
    RefreshHeader();
}

void AchievementManager::SetCurrentProgress(int value) {
    currentProgress_ = value;
    RefreshHeader();
}

void AchievementManager::RefreshHeader() {
    // With nothing listed there is nothing to fill.
    if (headerBar) {
        // Converted to float before dividing, as whole numbers would leave the bar empty until the
        // last achievement; 3 of 4 fills 0.75.
        headerBar->fillAmount =
            maxProgress_ > 0 ? static_cast<float>(currentProgress_) / static_cast<float>(maxProgress_) : 0;
    }
    SetText(headerText, fmt::format("{:02}/{:02}", currentProgress_, maxProgress_));
    if (headerIcon) headerIcon->tint = currentProgress_ == maxProgress_ ? kUnlocked : kLocked;
    // Each tab counts its own list, whichever is shown.
    SetText(weeklyTabText, TabText(Localize("weekly"), CompletedOf(weeklyAchievements, myWeeklyAchievements),
                                   static_cast<int>(weeklyAchievements.size())));
    SetText(lifetimeTabText,
            TabText(Localize("lifetime"), CompletedOf(lifetimeAchievements, myLifetimeAchievements),
                    static_cast<int>(lifetimeAchievements.size())));
}

}  // namespace railhead
