/*
 * Fills the achievements page, adds the banner for an unlocked achievement, and builds the card of
 * the double-experience booster on the home screen. The code here only makes widgets and hands
 * them to two managers, AchievementManager and DoubleXPManager, which are created before their
 * views so that buttons can be wired to them. The rows of the list are not built here: the manager
 * receives BuildAchievementRow as a template and the list's container as their parent.
 */
#include "content/frontend/progress/achievements.h"

#include <fmt/core.h>

#include "content/frontend/menu/shell.h"
#include "game/backend/progress/achievement_manager.h"
#include "game/backend/progress/double_xp_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kRowHeight = 120;
constexpr float kHeaderBarWidth = 360;
constexpr float kRowBarWidth = 420;

/// The ids that have a text, each under the key "achievement_" + id.
constexpr std::string_view kDescribed[] = {"001", "002", "003", "004", "005", "006", "007", "008",
                                           "009", "010", "011", "012", "013", "014", "015", "016",
                                           "017", "018", "019", "020", "021", "022"};

/// One achievement: the mark, the description over its bar, the progress and the coins.
void BuildAchievementRow(Object& root) {
    // As a template this gets nothing but a bare object, so whatever a row needs must be added
    // here. The texts are placeholders, and AchievementUI holds the widgets that change from one
    // achievement to another.
    Image& card = root.Add<Image>([](Image& image) { image.box.size = {kFit, kRowHeight}; });
    StyleAsCard(card);
    card.flow = RowFlow(24, {24, 12, 24, 12});
    card.flow.across = Align::Centre;
    AchievementUI& row = root.Add<AchievementUI>();
    row.background = card;
    row.completed = AddIcon(card, "trophy", 64, kBrass);
    // Only this column grows, so it takes the width that the trophy and the coins leave, and long
    // descriptions wrap within it.
    Widget& text = AddColumn(card, {.size = {kFit, kFit}, .grow = 1}, 8);
    row.descriptionText = AddLabel(text, {}, Wrapped(kBody), {.size = {kFit, kFit}});
    Widget& gauge = AddRow(text, {.size = {kFit, kFit}}, 16);
    gauge.flow.across = Align::Centre;
    row.progressBar = AddBar(gauge, "Progress", kBrass, {.size = {kRowBarWidth, 14}});
    row.progressText = AddLabel(gauge, "0/0", Sized(kCaption, 24));
    row.rewardsText = AddCounter(card, "coin", "0", kBrass, {.size = {kFit, 64}});
}

// Puts the two tabs at the start of the tool row and the overall progress at its end. Both tabs
// act on the same manager and the page has a single list, so they switch its content and not the
// page.
void AddHeader(const Page& page, AchievementManager& achievements) {
    Button& weekly = AddCardButton(page.tools, "WeeklyTab", {.size = {kFit, 72}});
    weekly.flow = RowFlow(0, {20, 0, 20, 0}, Align::Centre);
    weekly.Wire(achievements, &AchievementManager::SetToWeeklyAchievements);
    achievements.weeklyTabText = AddLabel(weekly, "weekly", Sized(kHeading, 28));
    Button& lifetime = AddCardButton(page.tools, "LifetimeTab", {.size = {kFit, 72}});
    lifetime.flow = RowFlow(0, {20, 0, 20, 0}, Align::Centre);
    lifetime.Wire(achievements, &AchievementManager::SetToLifetimeAchievements);
    achievements.lifetimeTabText = AddLabel(lifetime, "lifetime", Sized(kHeading, 28));
    // Takes up the free width between the tabs and the progress, so it has to be added between
    // them.
    AddSpacer(page.tools);

    Widget& header = AddRow(page.tools, {.size = {kFit, 72}}, 16);
    header.flow.across = Align::Centre;
    achievements.headerIcon = AddIcon(header, "trophy", 48, kFaded);
    achievements.headerBar = AddBar(header, "Completed", kBrass, {.size = {kHeaderBarWidth, 16}});
    achievements.headerText = AddLabel(header, "00/00", Sized(kHeading, 28));
}

/// Drops in high in the middle of the screen, over menu and match alike.
void AddNotification(Widget& overlays, AchievementManager& achievements) {
    // The margin is 140 more than the 160 of the banner for a new level, so the two do not start
    // at the same height when one match brings both.
    constexpr Box kHigh{.anchor = kTop, .size = {kFit, kFit}, .margin = {0, 300}};
    Image& banner = AddRounded(overlays, "AchievementUnlocked", kLeather.WithAlpha(0.95f), kHigh);
    banner.flow = RowFlow(20, {32, 20}, Align::Centre);
    banner.flow.across = Align::Centre;
    banner.motion = kDropIn;
    AddIcon(banner, "trophy", 64, kBrass);
    Widget& text = AddColumn(banner, {.size = {kFit, kFit}}, 4);
    AddLabel(text, Tr("achievement_unlocked"), Tinted(kSection, kBrass));
    achievements.notificationDescription = AddLabel(text, {}, kBody);
    achievements.notificationAmount = AddLabel(banner, {}, Sized(kHeading, 32));
    achievements.notificationCoins = AddCounter(banner, "coin", "0", kBrass, {.size = {kFit, 64}});
    banner.SetVisible(false);
    // The manager gets the whole banner to show and hide, besides the three widgets above whose
    // content changes.
    achievements.notification = banner.GetObject();
}

/// The booster: its price and button, or the time it has left, or a spinner while the purchase is out.
void AddBooster(Widget& free, DoubleXPManager& booster) {
    constexpr Box kMiddle{.anchor = kCentre, .size = {600, 440}};
    Image& card = AddCard(free, "DoubleXP", kMiddle);
    card.flow = ColumnFlow(kGap, {24, 24}, Align::Centre);
    card.flow.across = Align::Centre;
    AddLabel(card, Tr("double_xp"), Centred(Tinted(kTitle, kBrass)), {.size = {kFit, 64}});

    // This column and the unlocked one below are both 300 high, so swapping one for the other does
    // not shift the card's layout.
    Widget& locked = AddColumn(card, {.size = {kFit, 300}}, kGap);
    locked.flow.across = Align::Centre;
    locked.GetObject().name = "Locked";
    AddLabel(locked, Tr("double_xp_offer"), Wrapped(Centred(kParagraph)), {.size = {kFit, 96}});
    // The price comes from the manager's own constant, so a change there reaches this label
    // without an edit here.
    AddCounter(locked, "coin", fmt::format("{}", DoubleXPManager::kPrice), kBrass, {.size = {kFit, 64}});
    booster.doubleXpButton = AddButton(locked, "Activate", Tr("activate"));
    booster.doubleXpButton->Wire(booster, &DoubleXPManager::UnlockDoubleXP);
    booster.locked = locked.GetObject();

    Widget& unlocked = AddColumn(card, {.size = {kFit, 300}}, kGap);
    unlocked.flow.across = Align::Centre;
    unlocked.GetObject().name = "Unlocked";
    AddIcon(unlocked, "star", 72, kBrass);
    booster.timerText = AddLabel(unlocked, {}, Centred(Sized(kHeading, 36)), {.size = {kFit, 56}});
    booster.unlocked = unlocked.GetObject();
    // The card starts with the offer as its only active view: the timer is hidden here and the
    // spinner below. The manager holds all three, and switches between them by these references.
    unlocked.SetVisible(false);

    Image& spinner = AddSpinner(card);
    booster.loading = spinner.GetObject();
    spinner.SetVisible(false);
    // Hides the card as a whole, whatever view is set inside it, so the offer is not seen as soon
    // as the menu is built.
    card.SetVisible(false);
}

}  // namespace

void BuildAchievements(const Shell& shell) {
    AchievementManager& achievements =
        shell.managers.CreateChild("AchievementManager").Add<AchievementManager>();
    for (const std::string_view id : kDescribed) {
        // Pairs an id with the key of its text: "007" becomes {"007", "achievement_007"}. A new
        // achievement needs its id in the table above and a text under that key.
        achievements.weeklyAchievementReferences.push_back(
            {std::string(id), fmt::format("achievement_{}", id)});
    }
    const Page& page = shell.achievements;
    AddHeader(page, achievements);
    // The list brings its own message for when it is empty, so the manager is given no placeholder
    // for it.
    const List list =
        AddList(page.body, "Achievements", {.whenEmpty = Tr("no_achievements"), .emptyIcon = "trophy"});
    achievements.rowParent = list.items.GetObject();
    // Stores the function itself, not a row; each call makes one row on the object it is given.
    achievements.achievementTemplate = BuildAchievementRow;
    AddNotification(shell.overlays, achievements);

    DoubleXPManager& booster = shell.managers.CreateChild("DoubleXPManager").Add<DoubleXPManager>();
    // The card goes in the home screen's free area, since it sets its own place by its centre
    // anchor.
    AddBooster(shell.home.free, booster);
}

}  // namespace railhead
