/*
 * Plays the three training grounds as a player would and pictures their stages: the tutorial,
 * practice and the developers' range. Each part builds a cluster of its own, so no state passes
 * between them and only the tour's findings are shared. Within a part, Await or AwaitScene holds
 * the steps until a button or scene is there, and the fixed runs give movement and effects time
 * before Tour::Show. A wait that fails throws, which ends the chapter.
 */
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "game/match/game_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_health.h"
#include "game/modes/training/assault_rifle_dummy.h"
#include "game/modes/training/dummy.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"
#include "sim/tour/chapters.h"
#include "sim/tour/tour.h"

namespace railhead::sim {
namespace {

using namespace std::chrono_literals;

// Call it inside the player's Do and only once an operator has been picked: it dereferences the
// game manager and its local player without a check.
Object& Own() {
    return *GameManager::instance->localPlayer;
}

// Runs the cluster until `done` holds. After 30 s without that it throws `what`, so the message
// should say what failed to appear.
void Await(harness::GameCluster& game, const std::function<bool()>& done, const char* what) {
    if (!game.RunUntil(done, 30s)) throw std::runtime_error(what);
}

/// A newcomer's offer of the tutorial, its explanation, its objective, the roll hint and its end.
void TourTutorial(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    Await(
        game, [&] { return player.Ui().IsVisible("StartTutorial"); }, "the tutorial was never offered");
    game.Run(1s);
    tour.Show(player, "menu_tutorial_offer");
    player.Ui().Press("StartTutorial");
    player.AwaitScene("Tutorial1", 30s);
    Await(
        game, [&] { return player.Ui().IsVisible("WeaponSelection/AssaultRifle"); }, "no operator picker");
    tour.Show(player, "tutorial_operators");
    player.Ui().Press("WeaponSelection/AssaultRifle");
    game.Run(0.5s);
    tour.Show(player, "tutorial_controls");
    player.Ui().Press("ControlsUI/CloseControls");
    game.Run(0.5s);
    tour.Show(player, "tutorial_objective");

    // In the zone that asks for a roll, a moment later.
    player.Do([] { Own().Get<PhotonTransformViewPlayer>()->Teleport({0, 5, -3}); });
    game.Run(1s);
    tour.Show(player, "tutorial_double_tap");

    // Every dummy is brought down, since the objective's completion and the way back to the menu
    // are awaited below. The damage is credited to the player's own actor.
    const auto dummies = player.Do([] { return Runtime::Current().FindAll<Dummy>(); });
    for (const Ref<Dummy>& dummy : dummies)
        player.Do([&] { dummy->DamageDummy(200, 0, Rooms().LocalPlayer().Actor()); });
    game.Run(1s);
    tour.Show(player, "tutorial_objective_done");
    Await(
        game, [&] { return player.SceneName() == "MatchMaking"; }, "the tutorial never led back");
}

/// Practice: the confirmation, the ground with its panel, the shooting dummies closing in, and a fallen
/// dummy with its kill line and countdown.
void TourPractice(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    Await(
        game, [&] { return player.Ui().IsVisible("PracticeButton"); }, "no practice button");
    game.Run(2s);
    player.Ui().Press("PracticeButton");
    game.Run(0.5s);
    tour.Show(player, "menu_practice");
    player.Ui().Press("PopUp/Confirm");
    player.AwaitScene("WesternTraining", 30s);
    Await(
        game, [&] { return player.Ui().IsVisible("WeaponSelection/AssaultRifle"); }, "no operator picker");
    player.Ui().Press("WeaponSelection/AssaultRifle");
    game.Run(1s);
    tour.Show(player, "practice");

    player.Do([] { Own().Get<PhotonTransformViewPlayer>()->Teleport({0, 5, 1}); });
    player.Ui().Press("Attack");
    game.Run(4s);
    tour.Show(player, "practice_attack");

    // Ends the attack before the player is moved, so the picture of the fallen dummy is not taken
    // in the middle of it.
    player.Ui().Press("Idle");
    player.Do([] { Own().Get<PhotonTransformViewPlayer>()->Teleport({-2, 5, -5}); });
    game.Run(1s);
    const auto dummies = player.Do([] { return Runtime::Current().FindAll<Dummy>(); });
    for (const Ref<Dummy>& dummy : dummies) {
        // Passes over the shooting dummies. The first one without that component is hit and the
        // loop stops, so a single dummy is down in the picture.
        if (player.Do([&] { return dummy->GetObject().Get<AssaultRifleDummy>(); })) continue;
        player.Do([&] { dummy->DamageDummy(200, 0, Rooms().LocalPlayer().Actor()); });
        break;
    }
    // Show adds its 0.6 s, so the picture comes about 2.1 s after the hit, while the countdown
    // should still be running.
    game.Run(1.5s);
    tour.Show(player, "practice_dummy_down");
}

/// The developers' range, which their practice opens.
void TourRange(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    // The developer flag is what sets this part apart: the same button and confirmation lead to
    // the scene Range, where TourPractice arrives in WesternTraining.
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty", {.developer = true}));
    Await(
        game, [&] { return player.Ui().IsVisible("PracticeButton"); }, "no practice button");
    game.Run(2s);
    player.Ui().Press("PracticeButton");
    player.Ui().Press("PopUp/Confirm");
    player.AwaitScene("Range", 30s);
    Await(
        game, [&] { return player.Ui().IsVisible("WeaponSelection/AssaultRifle"); }, "no operator picker");
    player.Ui().Press("WeaponSelection/AssaultRifle");
    player.Do([] { Own().Get<PhotonTransformViewPlayer>()->Teleport({0, 5, -6}); });
    game.Run(1.5s);
    tour.Show(player, "practice_range");
}

}  // namespace

// Goes from the newcomer's tutorial to the developers' range. An exception in one part skips those
// after it, as nothing is caught here.
void TourTraining(Tour& tour) {
    TourTutorial(tour);
    TourPractice(tour);
    TourRange(tour);
}

}  // namespace railhead::sim
