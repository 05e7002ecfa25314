/*
 * Checks the operator and tactical pickers and the account levels that unlock their tiles. The
 * fixture starts a player at level 3; tests press tiles through the UI, then compare tile state,
 * toasts and the choice stored in the preferences. Tests that need another language, a stored
 * record or a restart build their own cluster. Level changes go through LevelManager, and the
 * pickers must follow them without being reopened.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/pickers/tactical_selection_manager.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/secondary_manager.h"
#include "harness/game_client.h"

namespace railhead {
namespace {

using harness::GameClient;
using testing::HasSubstr;

class Pickers : public testing::Test {
protected:
    // Runs while the cluster still exists, so a logged error fails whichever test of the fixture
    // caused it.
    ~Pickers() override { EXPECT_EQ(game.ErrorCount(), 0); }

    // The opacity of the tile's icon: 1 when unlocked, about a third when locked.
    static float IconAlpha(const WeaponSelectionUI& tile) { return tile.icon->tint.a; }

    // Looks the tile up by name inside the player's Do, then goes through its object to the
    // component. The result is dereferenced at once, so the name must belong to an existing tile.
    WeaponSelectionUI& Tile(std::string_view name) {
        return *player.Do([&] { return WeaponSelectionManager::instance->Tile(name); })
                    ->GetObject()
                    .Get<WeaponSelectionUI>();
    }
    // Reads this player's own preferences, where the pickers keep their choice under their
    // kStoredChoice keys.
    std::string Stored(std::string_view key) {
        return player.Do([&] { return Runtime::Current().GetPreferences().GetString(key); });
    }

    harness::GameCluster game;
    // Level 3 lies between the tiles tested as open and the sticky launcher, which takes level 7.
    GameClient& player = game.AddPlayer({.account = {.level = 3}});
    harness::UiDriver ui = player.Ui();
};

TEST_F(Pickers, TheOperatorTilesFollowTheLevelAndALockedOneOnlySaysWhatItTakes) {
    ui.Press("OperatorsButton");
    ASSERT_TRUE(ui.IsVisible("WeaponSelection"));
    EXPECT_EQ(player.Do([] { return LevelManager::instance->currentLevel; }), 3);
    for (const char* open : {"AssaultRifle", "Shotgun", "GrenadeLauncher"}) {
        EXPECT_TRUE(Tile(open).isUnlocked) << open;
        EXPECT_EQ(IconAlpha(Tile(open)), 1) << open;
    }
    WeaponSelectionUI& sticky = Tile("StickyGrenadeLauncher");
    EXPECT_FALSE(sticky.isUnlocked);
    EXPECT_FLOAT_EQ(IconAlpha(sticky), 0.3333333f);
    EXPECT_THAT(ui.Read("WeaponSelection/StickyGrenadeLauncher"), HasSubstr("(Unlock at level 7)"));

    // A locked tile still takes the press, but answers with the level it needs instead of choosing
    // the operator.
    ui.Press("WeaponSelection/StickyGrenadeLauncher");
    EXPECT_EQ(player.Toast(), "Require level 7 to unlock");
    EXPECT_EQ(Stored(WeaponSelectionManager::kStoredChoice), "");

    ui.Press("WeaponSelection/Shotgun");
    EXPECT_EQ(Stored(WeaponSelectionManager::kStoredChoice), "Shotgun");
    // In the menu a pick opens the skins of its weapon, and leaving them brings the picker back.
    ASSERT_TRUE(ui.IsVisible("WeaponSkins"));
    ui.Press("WeaponSkins/Close");
    EXPECT_TRUE(ui.IsVisible("WeaponSelection/Shotgun/CurrentSelection"));
    EXPECT_EQ(player.Do([] { return WeaponSelectionManager::instance->RememberedOperator(); }), "Shotgun");

    // A level reached while the picker is open opens the tile at once.
    player.Do([] { LevelManager::instance->LevelUp(6); });
    // The sticky launcher takes level 7, and LevelUp(6) must be enough for it. The picker is not
    // reopened in between, so the tile has to be refreshed by the level change itself.
    EXPECT_TRUE(Tile("StickyGrenadeLauncher").isUnlocked);
    EXPECT_FALSE(Tile("StickyGrenadeLauncher").lockIcon->IsActive());
}

TEST_F(Pickers, TheTutorialsGreyingOutNeitherStrandsALockedTileNorTakesABadIndex) {
    ui.Press("OperatorsButton");
    // Index 1 is the Shotgun. The AssaultRifle stops taking clicks although level 3 has opened it,
    // so this call overrides the level's rule.
    player.Do([] { WeaponSelectionManager::instance->UnlockSpecificWeapon(1); });
    EXPECT_FALSE(Tile("AssaultRifle").GetObject().Get<ui::Button>()->interactable);
    EXPECT_TRUE(Tile("Shotgun").isUnlocked);

    // Back to the level's rule: a locked tile answers clicks again.
    player.Do([] { WeaponSelectionManager::instance->UpdateSelections(false); });
    // Being clickable and being unlocked are separate: the Minigun stays locked, yet must take the
    // press in order to say which level it needs.
    EXPECT_TRUE(Tile("Minigun").GetObject().Get<ui::Button>()->interactable);
    ui.Press("WeaponSelection/Minigun");
    EXPECT_EQ(player.Toast(), "Require level 11 to unlock");

    // Neither an index nor a name without a tile changes anything.
    player.Do([] {
        WeaponSelectionManager::instance->UnlockSpecificWeapon(99);
        WeaponSelectionManager::instance->UnlockSpecificWeapon(-1);
        WeaponSelectionManager::instance->CurrentSelection("Catapult");
    });
    EXPECT_FALSE(Tile("Minigun").isUnlocked);
    // Had a bad index got as far as the greying out, the AssaultRifle would no longer take clicks.
    EXPECT_TRUE(Tile("AssaultRifle").GetObject().Get<ui::Button>()->interactable);
}

TEST_F(Pickers, TheTacticalItemIsRememberedFromTheMenuWithoutAMatch) {
    ui.Press("OperatorsButton");
    ui.Press("WeaponSelection/TacticalButton");
    ASSERT_TRUE(ui.IsVisible("TacticalSelection"));
    EXPECT_THAT(ui.Read("TacticalSelection/SentryGun"), HasSubstr("(Unlock at level 10)"));

    ui.Press("TacticalSelection/SentryGun");
    // The comparison is exact: this text ends in a space, which the operator picker's toast does
    // not have.
    EXPECT_EQ(player.Toast(), "Require level 10 to unlock ");
    EXPECT_EQ(Stored(SecondaryManager::kStoredChoice), "");

    // The melee item takes level 4, so the level 3 account has to rise before the press can count.
    player.Do([] { LevelManager::instance->LevelUp(3); });
    ui.Press("TacticalSelection/Melee");
    EXPECT_EQ(Stored(SecondaryManager::kStoredChoice), "Melee");
    EXPECT_FALSE(ui.IsVisible("TacticalSelection"));
    // The selection marker is a single object that moves between tiles, so its parent tells which
    // item is chosen: here the description of the melee tile.
    EXPECT_TRUE(player.Do([] {
        const TacticalSelectionManager& picker = *TacticalSelectionManager::instance;
        return picker.currentSelection->Parent() ==
               picker.Tile("Melee")->GetObject().Get<TacticalSelectionUI>()->tacticalDescription.Get();
    }));
}

// The language is set as the player is added, and both pickers are opened before their lock lines
// are read.
TEST(PickersInFrench, TheOperatorsLockLineIsTranslatedAndTheTacticalOneStaysEnglish) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer({.language = "value-fr-FR.json"});
    player.Ui().Press("OperatorsButton");
    player.Ui().Press("WeaponSelection/TacticalButton");
    player.Do([] {
        EXPECT_EQ(WeaponSelectionManager::instance->Tile("AK47")->lockText->GetText(), "(Niveau 18)");
        EXPECT_EQ(TacticalSelectionManager::instance->Tile("Melee")->lockText->GetText(),
                  "(Unlock at level 4)");
    });
    EXPECT_EQ(game.ErrorCount(), 0);
}

// The first award alone passes the 519 points that level 3 takes, and the second arrives while
// that step is still waiting for its answer. Handled twice, it would give two levels or two
// rewards.
TEST(LevelsOfAnAccount, OneCrossingOfTheThresholdGivesOneLevelOneRewardAndLastsThroughARestart) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer({.account = {.level = 3}});
    const int coins = player.Do([] { return PlayFabManager::instance->PlayerCoins(); });
    // Awards are multiplied by this factor, so the expected remainder is worked out from it and
    // not written as a fixed number.
    const int factor = player.Do([] { return LevelManager::instance->Factor(); });
    // Two awards before the backend has answered the first one's question.
    player.Do([] {
        LevelManager::instance->AddExperience(600);
        LevelManager::instance->AddExperience(600);
    });
    game.Run(std::chrono::seconds(2));
    player.Do([&] {
        const LevelManager& levels = *LevelManager::instance;
        EXPECT_EQ(levels.currentLevel, 4);
        // Both awards count and the threshold is taken off once: with a factor of 1, 1200 - 519
        // leaves 681 towards the next 800.
        EXPECT_EQ(levels.currentExperience, 1200 * factor - 519);
        EXPECT_EQ(levels.expToNextLevel, 800);
        EXPECT_EQ(PlayFabManager::instance->PlayerCoins(), coins + 200);
        EXPECT_TRUE(TacticalSelectionManager::instance->Tile("Melee")->isUnlocked);
    });
    EXPECT_TRUE(player.Ui().IsVisible("LevelledUp"));

    // After the restart the level must come from what was stored, the Rank statistic must agree,
    // and the 200 coins must not be paid again.
    player.Restart();
    player.GoToMenu();
    player.Do([&] {
        EXPECT_EQ(LevelManager::instance->currentLevel, 4);
        EXPECT_EQ(PlayFabManager::instance->Statistic("Rank"), 4);
        EXPECT_EQ(PlayFabManager::instance->PlayerCoins(), coins + 200);
    });
    EXPECT_EQ(game.ErrorCount(), 0);
}

// The record says level 25, but levels end at 20, so it is read as 20 and the tiles open
// accordingly. The 40 points stored with it are kept, and an award of 100000 adds nothing to them.
TEST(LevelsOfAnAccount, ALevelStoredAboveTheLastCountsAsTheLastAndEarnsNoMore) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer(
        {.account = {.records = {{"Experience", R"({"currentLevel":25,"currentExperience":40})"}}}});
    player.Do([] {
        LevelManager& levels = *LevelManager::instance;
        EXPECT_EQ(levels.currentLevel, 20);
        EXPECT_EQ(levels.expToNextLevel, 8281);
        levels.AddExperience(100000);
        EXPECT_EQ(levels.currentExperience, 40);
        EXPECT_TRUE(WeaponSelectionManager::instance->Tile("Bulldog")->isUnlocked);
    });
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
