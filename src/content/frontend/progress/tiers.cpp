/*
 * Builds the widgets that show the player's level and hands LevelManager references to the parts
 * that change later. The bar goes into the home screen's level slot and toggles the progression
 * panel when clicked; the timeline goes into the body of the progression page. No real progress is
 * read here: texts start as placeholders or empty, and the reward bubbles start switched off.
 * Timeline rows are not built here either. BuildTierRow is stored in the manager as the function
 * that makes one, next to the list that holds them.
 */
#include "content/frontend/progress/tiers.h"

#include "content/frontend/menu/shell.h"
#include "engine/view/camera.h"
#include "game/backend/progress/level_manager.h"
#include "game/backend/progress/tier_progression.h"
#include "game/frontend/menu/persistent_menu_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kBarWidth = 240;
constexpr float kBubbleHeight = 64;
constexpr Vec2 kWeaponBubblePicture{112, 56};
// The fixed parts of a row are the header (88), picture (200), model (260) and name (64), 612
// together. With 36 of padding above and below, 112 of the 760 is left for gaps and spacers, so a
// taller part needs a taller row.
constexpr Vec2 kRowSize{240, 760};
constexpr float kRowHeaderHeight = 88;
constexpr float kRowPictureHeight = 200;
constexpr float kModelHeight = 260;
/// The model turned to show its side, muzzle to the right, and a little from above.
constexpr float kModelYaw = 270;
constexpr float kModelPitch = 14;

/// The rounded square with the level in it, at the head of the bar.
Text& AddLevelBadge(Widget& parent) {
    Image& badge = AddRounded(parent, "Level", kBrass, {.size = {72, 72}}, 12);
    badge.flow = RowFlow(0, {}, Align::Centre);
    // The label is returned, not the badge, because the caller keeps it to change the number. It
    // is as wide as the badge, so one digit or two stay centred.
    return AddLabel(badge, "01", Centred(Tinted(Sized(kTitle, 40), kSoot)), {.size = {72, kFit}});
}

/// What the next level brings: coins, an operator's weapon, or nothing more at the last level.
void AddRewardBubbles(Widget& parent, LevelManager& levels) {
    Widget& bubbles = AddRow(parent, {.size = {kFit, kBubbleHeight}}, 0);
    bubbles.GetObject().name = "RewardBubbles";
    levels.rewardBubbles = bubbles.GetObject();

    levels.coinAdded = AddCounter(bubbles, "coin", "0", kBrass, {.size = {kFit, kBubbleHeight}});
    // AddCounter returns the number's label, so the bubble to switch on or off is found as its
    // parent. A widget put between the two would be taken for the bubble instead.
    levels.coinBubble = levels.coinAdded->ParentWidget()->GetObject();
    levels.coinBubble->name = "CoinBubble";

    Image& weapon = AddPlate(bubbles, "WeaponBubble", {.size = {kFit, kBubbleHeight}});
    // Half the height, 32 of 64, makes both ends round.
    weapon.corner = kBubbleHeight / 2;
    weapon.flow.padding = {16, 0, 16, 0};
    levels.weaponBubbleImage = AddPicture(weapon, IconPicture("gun"), {.size = kWeaponBubblePicture});
    levels.weaponBubble = weapon.GetObject();

    Text& last = AddTag(bubbles, Tr("max_tier"), kBrass);
    // As with the coins, the tag's label comes back and its parent is the bubble.
    levels.maxLevelBubble = last.ParentWidget()->GetObject();
    levels.maxLevelBubble->name = "MaxLevelBubble";
    // Runs after the three bubbles have been added, so the row starts empty until one is switched
    // on. A bubble added below this loop would start visible.
    for (Object* bubble : bubbles.GetObject().Children()) bubble->SetActive(false);
}

/// The level, the bar with "experience / threshold" under it, and the next reward. Opens the timeline.
void AddExperienceBar(const Shell& shell, LevelManager& levels) {
    PersistentMenuManager& menu = shell.menu;
    Button& bar = AddCardButton(shell.home.level, "ExperienceBar", {.size = {kFit, kTouchSize}});
    bar.flow = RowFlow(12, {8, 0, 16, 0});
    bar.flow.across = Align::Centre;
    // These colours must follow AddCardButton, which has already styled the button as a card. The
    // tint is brass at no opacity, so hovering changes the opacity and not the hue.
    bar.tint = kBrass.WithAlpha(0);
    bar.hoverTint = kBrass.WithAlpha(0.2f);
    // Holds the menu and not the shell, so the menu must outlive the button but the shell need
    // not. The panel is looked up at the click, so it may be set after this bar is built.
    bar.Wire([&menu] { menu.ToggleProgressionPanel(menu.progressionPanel); });

    levels.levelText = AddLevelBadge(bar);
    Widget& gauge = AddColumn(bar, {.size = {kBarWidth, kFit}}, 6);
    AddLabel(gauge, Tr("tier"), Sized(kSection, 22));
    // AddBar returns the filled part inside the track, and that is what the manager gets.
    levels.experienceBar = AddBar(gauge, "Experience", kBrass, {.size = {kBarWidth, 16}});
    levels.experienceText = AddLabel(gauge, "0 / 100", Sized(kCaption, 22));
    levels.experienceText->style.colour = kParchment;
    AddRewardBubbles(bar, levels);
}

/// One level of the timeline: the number on a coloured header, then the reward's picture or model and its
/// name or amount.
void BuildTierRow(Object& root) {
    Image& card = root.Add<Image>([](Image& image) { image.box.size = kRowSize; });
    StyleAsCard(card);
    card.flow = ColumnFlow(kGap, {12, 12, 12, 24}, Align::Start);
    // Sits on the root and holds the parts that differ from level to level, so a row can be filled
    // without searching its children.
    ProgressionTimelineTemplate& row = root.Add<ProgressionTimelineTemplate>();

    Image& header = AddRounded(card, "Header", Colour::Hex(0x161616), {.size = {kFit, kRowHeaderHeight}}, 12);
    header.flow = RowFlow(12, {}, Align::Centre);
    row.levelIcon = AddIcon(header, "medal", 40, kFaded);
    row.levelText = AddLabel(header, "1", Sized(kTitle, 44), {.size = {kFit, kFit}});
    row.levelText->style.colour = kFaded;

    // This spacer and the one after the name share the spare height, which keeps the reward in the
    // middle below the header.
    AddSpacer(card);
    row.image = AddPicture(card, IconPicture("coin"), {.size = {kFit, kRowPictureHeight}});
    row.image->tint = kBrass;
    // The stand is a child of the root, outside the card. The camera and the object for the model
    // hang together on it, and the card shows what that camera sees.
    Object& stand = root.CreateChild("Stand");
    PreviewCamera& camera = stand.Add<PreviewCamera>();
    camera.fitToContent = camera.still = true;
    camera.yaw = kModelYaw;
    camera.pitch = kModelPitch;
    row.weaponStand = stand.CreateChild("Weapon");
    // This is the flat preview in the card, whereas weaponStand is the empty object that a model
    // goes under.
    row.WeaponModel = AddPreview(card, camera, {.size = {kFit, kModelHeight}}).GetObject();
    row.title = AddLabel(card, {}, Centred(Sized(kTitle, 40)), {.size = {kFit, 64}});
    AddSpacer(card);
}

/// The card after the last level.
Widget& AddTimelineEnd(Widget& items) {
    // The same size as a row, so it lines up with the levels before it.
    Image& card = AddCard(items, "MoreTiers", {.size = kRowSize});
    card.flow = ColumnFlow(kGap, {24, 24}, Align::Centre);
    card.flow.across = Align::Centre;
    AddIcon(card, "star", 96, kTimber);
    AddLabel(card, Tr("more_tiers"), Wrapped(Centred(Tinted(kParagraph, kFaded))));
    return card;
}

// Puts the level's label among the page's tools and the list in its body. The end card is the
// list's one item at this point, so rows added later have to go in front of it; the manager gets a
// reference to it for that.
void AddTimeline(const Shell& shell, LevelManager& levels) {
    const Page& page = shell.progression;
    levels.progressionLevelText = AddLabel(page.tools, {}, Tinted(Sized(kTitle, 44), kBrass));
    levels.progressionLevelText->GetObject().name = "Tier";
    AddSpacer(page.tools);

    const List list = AddList(page.body, "Timeline", {.gap = kGap, .horizontal = true});
    list.items.flow.across = Align::Centre;
    levels.progressionTimelineTemplate = BuildTierRow;
    levels.timelineContent = list.items.GetObject();
    levels.timelineEnd = AddTimelineEnd(list.items).GetObject();
    // The callback refers to the local list, so it can be used only while Add runs.
    // TierProgression must not keep it.
    list.view.GetObject().Add<TierProgression>([&](TierProgression& tiers) {
        tiers.scrollRect = list.view;
        tiers.contentPanel = list.items.GetObject();
    });
}

}  // namespace

// The home slot and the progression page in the shell must exist before this call. The two halves
// fill different fields of the manager, so neither depends on the other having run.
void BuildTiers(const Shell& shell, LevelManager& levels) {
    AddExperienceBar(shell, levels);
    AddTimeline(shell, levels);
}

}  // namespace railhead
