/*
 * Takes a player through the tutorial and the practice maps by way of the user interface, with the
 * game's services running in the same cluster. The tutorial tests begin with Enter, which ends
 * with the objective on screen; from there the match is finished by shooting both dummies or by
 * ending it directly. Either way has to lead back to a connected menu and leave a stored record.
 * Game state is read inside player.Do, and time moves on through the cluster's Run and RunUntil.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/backend/gateway/record_keys.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/game_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_health.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/results/game_over.h"
#include "game/modes/training/assault_rifle_dummy.h"
#include "game/modes/training/dummy.h"
#include "game/modes/training/shoot_tutorial.h"
#include "harness/game_client.h"
#include "harness/ui_driver.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;

/// A new player, taken into the tutorial by the menu's offer as a person would be: the offer's button, the
/// operator that the picker leaves open, and the explanation's button.
class Tutorial : public testing::Test {
protected:
    Tutorial() : player(game.AddPlayer()) {}

    bool Offered() {
        return player.Do([] { return IsShown(PersistentMenuManager::instance->WelcomePanel2); });
    }
    // Goes through the same steps as a person and waits for each button before pressing it. It
    // returns void because the ASSERT macros leave a function by a plain return.
    void Enter() {
        ASSERT_TRUE(game.RunUntil([&] { return player.Ui().IsVisible("StartTutorial"); }));
        player.Ui().Press("StartTutorial");
        player.AwaitScene("Tutorial1", 30s);
        ASSERT_TRUE(game.RunUntil([&] { return player.Ui().IsVisible("WeaponSelection/AssaultRifle"); }));
        // The tutorial's one operator; the HUD's ways to the pickers are off meanwhile.
        player.Do([] {
            const ShootTutorial& tutorial = *ShootTutorial::instance;
            // Checked first, because the next lines dereference both.
            ASSERT_TRUE(tutorial.WeaponSelectionButton && tutorial.TacticalSelectionButton);
            EXPECT_FALSE(tutorial.WeaponSelectionButton->interactable);
            EXPECT_FALSE(tutorial.TacticalSelectionButton->interactable);
        });
        player.Ui().Press("WeaponSelection/AssaultRifle");
        ASSERT_TRUE(game.RunUntil([&] { return player.Ui().IsVisible("ControlsUI/CloseControls"); }));
        // While the explanation is open, neither the match's interface nor the objective may show.
        // Closing it brings up the objective.
        EXPECT_FALSE(player.Do([] { return ShootTutorial::instance->MatchUI->IsActive(); }));
        EXPECT_FALSE(player.Ui().IsVisible("TutorialObjective"));
        player.Ui().Press("ControlsUI/CloseControls");
        game.Run(0.5s);
        EXPECT_TRUE(player.Ui().IsVisible("TutorialObjective"));
    }
    /// Holds the look stick toward the dummy until it is down.
    void ShootDown(const Ref<Dummy>& dummy) {
        harness::UiDriver hand = player.Ui();
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        // The direction is taken once, over the ground, so this suits a dummy that stands still.
        // World x becomes screen x and world z becomes screen y: for a dummy straight ahead along
        // z the way is (0, 0, 1) and the thumb moves by (0, 150).
        const Vec3 way = player.Do([&] {
            return Normalized(
                Flat(dummy->GetObject().Position() - GameManager::instance->localPlayer->Position()));
        });
        const Vec2 pulled = centre + Vec2(way.x, way.z) * 150.0f;
        hand.Down(centre);
        hand.Move(pulled);
        // An EXPECT and not an ASSERT, so that the thumb is lifted below even when the dummy is
        // still standing after ten seconds.
        EXPECT_TRUE(game.RunUntil([&] { return player.Do([&] { return dummy->playerHealth->dead; }); }, 10s));
        hand.Up(pulled);
    }
    // Gives an empty text when nothing is stored yet, so callers can wait for "true" without a
    // separate check.
    std::string StoredTutorial() {
        const auto records = game.Store().Records(player.PlayerId());
        const auto found = records.find(records::kTutorial);
        return found == records.end() ? "" : found->second;
    }
    bool BackInConnectedMenu() {
        // The scene is compared first: the && then keeps MatchMaking::instance from being used
        // while another scene is active.
        return player.SceneName() == "MatchMaking" && player.Do([] {
            return Rooms().IsConnected() && !Rooms().IsOffline() &&
                   MatchMaking::instance->playButton->interactable;
        });
    }

    // Has to stay declared before player, which refers to a client that this cluster makes.
    harness::GameCluster game;
    harness::GameClient& player;
};

TEST_F(Tutorial, ANewPlayerFinishesItByWhatItShowsAndIsNotOfferedItAgain) {
    ASSERT_TRUE(game.RunUntil([&] { return Offered(); }));
    Enter();
    const std::vector<Ref<Dummy>> targets = player.Do([] { return Runtime::Current().FindAll<Dummy>(); });
    // Both are needed below, and the count is asserted before they are used by index.
    ASSERT_EQ(targets.size(), 2u);
    ShootDown(targets[0]);
    game.Run(0.5s);
    // One dummy down is not enough; the objective is done with the second.
    EXPECT_FALSE(player.Ui().IsVisible("TutorialObjectiveDone"));
    ShootDown(targets[1]);
    game.Run(0.5s);
    EXPECT_TRUE(player.Ui().IsVisible("TutorialObjectiveDone"));
    EXPECT_FALSE(player.Ui().IsVisible("TutorialObjective"));
    EXPECT_EQ(player.SceneName(), "Tutorial1");

    ASSERT_TRUE(game.RunUntil([&] { return BackInConnectedMenu(); }, 30s));
    // The record gets a wait of its own, since the menu can be back before the store has it.
    ASSERT_TRUE(game.RunUntil([&] { return StoredTutorial() == "true"; }));
    EXPECT_FALSE(Offered());

    // After the restart the player comes to the menu as a returning one, and the record has to
    // hold the offer back. The three seconds give a late offer time to show.
    player.Restart();
    player.GoToMenu();
    game.Run(3s);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(StoredTutorial(), "true");
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST_F(Tutorial, TheRollHintShowsAMomentAfterTheZoneIsEnteredAndTheEndOfItsMatchCountsFiveSecondsDown) {
    Enter();
    const auto teleport = [&](Vec3 to) {
        player.Do(
            [&] { GameManager::instance->localPlayer->Get<PhotonTransformViewPlayer>()->Teleport(to); });
    };
    // Puts the player into the hint's zone. The hint is off after 0.2 seconds and on after 0.4, so
    // its delay lies between the two.
    teleport({0, 5, -3});
    game.Run(0.2s);
    EXPECT_FALSE(player.Ui().IsVisible("DoubleTap"));
    game.Run(0.2s);
    EXPECT_TRUE(player.Ui().IsVisible("DoubleTap"));
    teleport({0, 5, -6});
    game.Run(0.1s);
    EXPECT_FALSE(player.Ui().IsVisible("DoubleTap"));

    // Ends the match directly, with both dummies standing, so the objective counts as done by the
    // match's end alone.
    player.Do([] { GameOver::instance->StartGameOver("Blue"); });
    game.Run(2s);
    EXPECT_TRUE(player.Ui().IsVisible("TutorialObjectiveDone"));
    // A tutorial ends without the panels that follow an ordinary match.
    EXPECT_FALSE(player.Do([] {
        const PersistentMenuManager& menu = *PersistentMenuManager::instance;
        return IsShown(menu.endOfMatchUI) || IsShown(menu.loadingScoreboard);
    }));
    // Two of the five seconds have passed, and 2 / 5 = 0.4. The tolerance of 0.05 allows a quarter
    // of a second.
    EXPECT_NEAR(player.Do([] { return ShootTutorial::instance->ObjectiveDoneProgress->fillAmount; }), 0.4f,
                0.05f);
    // Now 4.5 seconds in, just short of the five, so the scene must not have changed yet.
    game.Run(2.5s);
    EXPECT_EQ(player.SceneName(), "Tutorial1");
    ASSERT_TRUE(game.RunUntil([&] { return BackInConnectedMenu(); }, 20s));
    EXPECT_TRUE(game.RunUntil([&] { return StoredTutorial() == "true"; }));
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST(PracticeFromTheMenu, OpensTheTrainingGroundOrForADeveloperTheRange) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        // A new cluster for each account, so the second round starts with nothing from the first.
        harness::GameCluster game;
        harness::GameClient& player = game.AddPlayer({.account = {.developer = developer}});
        ASSERT_EQ(player.Do([] { return DeveloperSettings::instance->isDeveloper; }), developer);
        // The button is there before it can be used, so the wait is for interactable and not for
        // visible.
        ASSERT_TRUE(
            game.RunUntil([&] { return player.Ui().Find<ui::Button>("PracticeButton").interactable; }));
        player.Ui().Press("PracticeButton");
        player.Ui().Press("PopUp/Confirm");
        player.AwaitScene(developer ? "Range" : "WesternTraining", 30s);
        ASSERT_TRUE(game.RunUntil([&] { return player.Ui().IsVisible("WeaponSelection/AssaultRifle"); }));
        player.Ui().Press("WeaponSelection/AssaultRifle");
        game.Run(1s);
        // Both maps must offer the panel that commands the dummies and hold at least one that
        // shoots.
        EXPECT_TRUE(player.Ui().IsVisible("DummyStatePanel/Attack"));
        EXPECT_FALSE(player.Do([] { return Runtime::Current().FindAll<AssaultRifleDummy>().empty(); }));
        EXPECT_EQ(game.ErrorCount(), 0);
    }
}

}  // namespace
}  // namespace railhead
