/*
 * Builds the level service and the two pickers, for operators and for tactical items. Constant
 * tables give each choice its name, text key and unlock level; one loop per picker turns them into
 * tiles, and the operators' table also yields the rewards of the levels. Each tile carries its own
 * UI component, which handles its click, while a manager under `shell.managers` keeps the page,
 * the container of tiles and the marker. BuildPickers sets the order: levels first, then the
 * tactical picker, then the operators' page that links to it.
 */
#include "content/frontend/pickers/pickers.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "content/frontend/menu/shell.h"
#include "content/frontend/progress/tiers.h"
#include "content/match/player/operators.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "game/backend/progress/level_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/pickers/tactical_selection_manager.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/game_menu_manager.h"

namespace railhead {
namespace {

using namespace kit;

struct Choice {
    // For an operator this must match both the template "operators/{name}" and the name of its
    // kit. A missing template drops the tile; a missing kit only costs the picture and the model.
    const char* name;
    /// Its display name's key.
    const char* key;
    // For operators this also decides which level's reward brings them, so a change here moves the
    // reward too.
    int unlockLevel;
};

// In the order of their levels, which match the rewards of the levels.
constexpr Choice kOperators[] = {
    {"AssaultRifle", "operator_assault_rifle", 1},
    {"Shotgun", "operator_shotgun", 2},
    {"GrenadeLauncher", "operator_grenade_launcher", 3},
    {"Flamethrower", "operator_flamethrower", 5},
    {"Bow", "operator_bow", 6},
    {"StickyGrenadeLauncher", "operator_sticky_grenade_launcher", 7},
    {"RocketLauncher", "operator_rocket_launcher", 8},
    {"Minigun", "operator_minigun", 11},
    {"Buttercup", "operator_buttercup", 12},
    {"Autobow", "operator_autobow", 14},
    {"Bulldog", "operator_bulldog", 16},
    {"AK47", "operator_ak47", 18},
    {"SentryLauncher", "operator_sentry_launcher", 20},
};

struct Item {
    Choice choice;
    std::string_view icon;
};

// The levels are those that the match itself checks.
constexpr Item kTactical[] = {
    {{"TacticalShield", "tactical_shield", 1}, "shield"},
    {{"Melee", "tactical_melee", 4}, "melee"},
    {{"SentryGun", "tactical_sentry_gun", 10}, "turret"},
    {{"MiniReplenisher", "tactical_mini_replenisher", 15}, "heal"},
};

// Multiplied by the level, so the sums grow: level 4 brings 200 coins and level 9 brings 450.
constexpr int kCoinsPerLevel = 50;
/// Past the default "max_level", for a title that raises it.
constexpr int kLastRewardedLevel = 50;

constexpr Vec2 kOperatorTile{336, 236};
constexpr Vec2 kOperatorPicture{288, 144};
constexpr Vec2 kTacticalTile{400, 300};
constexpr TextStyle kTileName = Centred(Sized(kTitle, 26));
constexpr TextStyle kLockLine = Centred(kCaption);

// Compares whole names, case included, and returns null when no kit matches. Callers must check
// for that before they read the weapon.
const OperatorKit* KitOf(std::string_view name) {
    const auto kits = Operators();
    const auto found = std::ranges::find(kits, name, &OperatorKit::name);
    return found != kits.end() ? &*found : nullptr;
}

/// The parts of a tile below its picture: the name, which it returns, and the lock line beside the padlock.
Text& AddTileFoot(Button& tile, PickerTile& picker, const char* key) {
    // The lock fields belong to PickerTile, the common base of both kinds of tile UI, which is why
    // both pickers can share this function.
    Text& name = AddLabel(tile, Tr(key), kTileName, {.size = {kFit, 36}});
    Widget& lock = AddRow(tile, {}, 8, Align::Centre);
    picker.lockIcon = AddIcon(lock, "lock", 28, kFaded).GetObject();
    picker.lockText = AddLabel(lock, {}, kLockLine);
    // The text starts empty and both parts start inactive, so a new tile shows no lock until its
    // state is set.
    picker.lockText->GetObject().SetActive(false);
    picker.lockIcon->SetActive(false);
    return name;
}

/// A brass frame, which the picker moves onto the current choice.
Ref<Object> AddMarker(Widget& parent) {
    // Both callers add the frame after the last tile and to the same container, so it comes after
    // the tiles among the children.
    Image& frame = AddFrame(parent, kBrass);
    frame.GetObject().name = "CurrentSelection";
    frame.SetVisible(false);
    return frame.GetObject();
}

// Takes the tactical picker because a button on this page opens it, so that picker has to exist
// first.
void AddOperators(const Shell& shell, TacticalSelectionManager& tactical) {
    Object& root = shell.managers.CreateChild("WeaponSelectionManager");
    WeaponSelectionManager& picker = root.Add<WeaponSelectionManager>();
    const Page page = AddPage(shell.pages, "WeaponSelection", Tr("operators"), {.icon = "gun"});
    picker.weaponSelection = page.root.GetObject();
    picker.backButton = page.close.GetObject();
    page.close.Wire(picker, &WeaponSelectionManager::CloseWeaponSelection);
    // The lambda holds a reference, not a copy, so the tactical picker must live as long as this
    // button.
    AddButton(page.tools, "TacticalButton", Tr("tactical_items"), {.icon = "shield"}).Wire([&tactical] {
        tactical.ToggleSecondarySelection(true);
    });

    Widget& grid = AddGrid(page.body, kOperatorTile);
    grid.GetObject().name = "Selections";
    picker.selections = grid.GetObject();
    Runtime& runtime = root.GetRuntime();
    for (const Choice& choice : kOperators) {
        // An operator that this build lacks gets no tile.
        if (!runtime.GetRegistry().FindTemplate(fmt::format("operators/{}", choice.name))) continue;
        Button& tile = AddCardButton(grid, choice.name);
        tile.flow = ColumnFlow(4, {12, 8, 12, 10}, Align::Centre);
        WeaponSelectionUI& ui = tile.GetObject().Add<WeaponSelectionUI>();
        // The click handler takes no argument, so the tile's component has to know its own
        // operator.
        ui.weaponName = choice.name;
        ui.unlockLevel = choice.unlockLevel;
        ui.icon = AddPicture(tile, OperatorPicture(runtime, choice.name), {.size = kOperatorPicture});
        ui.displayName = AddTileFoot(tile, ui, choice.key);
        tile.Wire(ui, &WeaponSelectionUI::WeaponSelection);
    }
    picker.currentSelection = AddMarker(grid);
}

// Goes on the overlays layer rather than among the pages, so it can open over the operators' page,
// whose button leads here. Returns the picker for that link.
TacticalSelectionManager& AddTactical(const Shell& shell) {
    TacticalSelectionManager& picker =
        shell.managers.CreateChild("TacticalSelectionManager").Add<TacticalSelectionManager>();
    const Page page =
        AddPage(shell.overlays, "TacticalSelection", Tr("tactical_items"), {.icon = "shield", .width = 1760});
    picker.GUI = page.root.GetObject();
    // The close button passes false to the operation that the button on the operators' page calls
    // with true.
    page.close.Wire(picker, &TacticalSelectionManager::ToggleSecondarySelection, false);

    Widget& row = AddRow(page.body, {}, kGap, Align::Centre);
    row.GetObject().name = "Selections";
    picker.selections = row.GetObject();
    for (const Item& item : kTactical) {
        Button& tile = AddCardButton(row, item.choice.name, {.size = kTacticalTile});
        tile.flow = ColumnFlow(6, {16, 12, 16, 12}, Align::Centre);
        TacticalSelectionUI& ui = tile.GetObject().Add<TacticalSelectionUI>();
        ui.unlockLevel = item.choice.unlockLevel;
        ui.icon = AddIcon(tile, item.icon, 96, kParchment);
        AddTileFoot(tile, ui, item.choice.key);
        // Each item needs a second text, under its key with "_info" added: "tactical_shield" is
        // explained by "tactical_shield_info". The label is 360 wide, 40 less than the tile, and
        // wraps within that.
        AddLabel(tile, Tr(fmt::format("{}_info", item.choice.key)), Wrapped(Centred(kCaption)),
                 {.size = {kTacticalTile.x - 40, 72}});
        // The marker frames the whole tile, as on the operators' tiles.
        ui.tacticalDescription = tile.GetObject();
        // The name travels with the click as an argument, whereas an operator's tile keeps it in
        // `weaponName`.
        tile.Wire(ui, &TacticalSelectionUI::TacticalSelection, std::string(item.choice.name));
    }
    picker.currentSelection = AddMarker(row);
    return picker;
}

/// Each operator's level brings it; the levels between bring coins, and the first nothing.
std::vector<LevelReward> LevelRewards(Runtime& runtime) {
    std::vector<LevelReward> rewards;
    // Starts at 2, so the operator of level 1 never appears as a reward. Both ends are included,
    // which makes 49 entries in rising order.
    for (int level = 2; level <= kLastRewardedLevel; ++level) {
        // Finds the first operator with exactly this level. Two operators on one level would yield
        // a reward for only the first of them. Level 5 finds the Flamethrower; level 4 finds
        // nothing and falls to coins.
        const auto choice = std::ranges::find(kOperators, level, &Choice::unlockLevel);
        if (choice == std::end(kOperators)) {
            rewards.push_back({.level = level, .coins = kCoinsPerLevel * level});
            continue;
        }
        // Without a kit the reward still stands, with an empty model and the fallback picture.
        const OperatorKit* kit = KitOf(choice->name);
        rewards.push_back({.level = level,
                           .rewardType = LevelReward::RewardType::weapon,
                           .picture = OperatorPicture(runtime, choice->name),
                           .nameKey = choice->key,
                           .model = kit ? fmt::format("weapons/{}", kit->weapon) : std::string()});
    }
    return rewards;
}

/// The banner of a new level, high in the middle of the screen, over menu and match alike.
void AddLevelledUp(Widget& overlays, LevelManager& levels) {
    constexpr Box kHigh{.anchor = kTop, .size = {kFit, kFit}, .margin = {0, 160}};
    Image& banner = AddRounded(overlays, "LevelledUp", kLeather.WithAlpha(0.95f), kHigh);
    banner.flow = RowFlow(16, {32, 20}, Align::Centre);
    banner.motion = kDropIn;
    AddIcon(banner, "medal", 56, kBrass);
    AddLabel(banner, Tr("levelled_up"), Sized(kTitle, 40));
    // The label starts empty; the manager holds it apart from the banner, so it can write the
    // level without touching the fixed text.
    levels.levelledUpRank = AddLabel(banner, {}, Tinted(Sized(kTitle, 56), kBrass));
    banner.SetVisible(false);
    levels.levelledUp = banner.GetObject();
}

}  // namespace

std::string OperatorPicture(Runtime& runtime, std::string_view name) {
    const OperatorKit* kit = KitOf(name);
    const std::string picture = kit ? fmt::format("weapons/{}", kit->weapon) : std::string();
    // The file is looked for only if there is a kit. The check uses the full path,
    // "pictures/weapons/….png", but the result is the short name without folder and extension.
    // Either failure gives the gun icon, so the result is never empty for want of a picture.
    return kit && runtime.GetAssets().Has(fmt::format("pictures/{}.png", picture)) ? picture
                                                                                   : IconPicture("gun");
}

// The buttons go through the match's menu manager and not to the pickers, so the HUD needs no
// reference to what BuildPickers makes.
void AddPickerButtons(Widget& row, GameMenuManager& menu) {
    constexpr Box kButton{.size = Vec2(kTouchSize)};
    AddActionButton(row, "ChangeOperator", "gun", kButton)
        .button.Wire(menu, &GameMenuManager::OpenWeaponSelection);
    AddActionButton(row, "ChangeTactical", "shield", kButton)
        .button.Wire(menu, &GameMenuManager::OpenSecondarySelection);
}

void BuildPickers(const Shell& shell) {
    LevelManager& levels = shell.managers.CreateChild("LevelManager").Add<LevelManager>();
    // The rewards are in place before BuildTiers receives the manager below.
    levels.levelRewards = LevelRewards(shell.managers.GetRuntime());
    // Of the shell's layers, endOfMatch is the highest, so the banner is not covered by a page or
    // an overlay.
    AddLevelledUp(shell.endOfMatch, levels);
    BuildTiers(shell, levels);
    // The inner call runs first, as its result is an argument: the tactical picker is complete
    // before the operators' page links to it.
    AddOperators(shell, AddTactical(shell));
}

}  // namespace railhead
