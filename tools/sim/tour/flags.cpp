/*
 * Plays a flag match between two clients and takes its pictures from the Blue player's side. The
 * rival is just placed on the field, while the player scores three times by being teleported to
 * the flag and then to its own zone. Pick-ups and captures are waited for in the game's state, and
 * a wait that runs out throws and so ends the chapter.
 */
#include "game/common/scene_names.h"
#include "game/match/game_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/flags/flag.h"
#include "game/modes/flags/flag_manager.h"
#include "harness/straight_to_map.h"
#include "online/rooms/rooms_client.h"
#include "sim/tour/chapters.h"
#include "sim/tour/tour.h"

namespace railhead::sim {
namespace {

using namespace std::chrono_literals;

FlagManager& Flags() {
    return *FlagManager::Instance;
}

// Moves the avatar in the ground plane only: the height of `spot` is ignored and the avatar keeps
// its own, so callers may pass 0.
void Put(harness::GameClient& player, Vec3 spot) {
    player.Do([&] {
        Object& avatar = *GameManager::instance->localPlayer;
        avatar.Get<PhotonTransformViewPlayer>()->Teleport({spot.x, avatar.Position().y, spot.z});
    });
}

void Await(harness::GameCluster& game, std::string_view what, const std::function<bool()>& done,
           harness::Cluster::Duration limit = 20s) {
    if (!game.RunUntil(done, limit)) throw std::runtime_error(fmt::format("{} never came", what));
}

/// Blue takes Red's flag and runs home with it along the track's side, holding the move stick.
void CarryHome(harness::GameCluster& game, harness::GameClient& carrier, bool shown, Tour& tour) {
    const Vec3 theirs = carrier.Do([] { return Flags().redFlagPickup->GetObject().Position(); });
    const Vec3 home = carrier.Do([] { return Flags().blueFlagZone->Position(); });
    Put(carrier, theirs);
    Await(game, "the pick-up", [&] { return carrier.Do([] { return !Flags().redFlagHolder.empty(); }); });
    // With home at x 20, z 40 the spot is x 11, z 14. The stick stays down while time runs and the
    // picture is taken, and is let go only afterwards, so that the carrier is shown moving.
    if (shown) {
        // Halfway home, and running.
        Put(carrier, {home.x * 0.35f + 4, 0, home.z * 0.35f});
        harness::UiDriver hand = carrier.Ui();
        const Vec2 stick = hand.Find<ui::Widget>("MoveStick/Base").ScreenRect().Centre();
        hand.Down(stick, 0);
        hand.Move(stick + Vec2(0, 150), 0);
        game.Run(1.2s);
        tour.Show(carrier, "flag_carrier");
        hand.Up(stick + Vec2(0, 150), 0);
    }
    // Read before the move home, so that the capture can't slip in ahead of it. With 1 point
    // before, the wait ends at 2, which lets repeated calls each wait for their own capture.
    const int before = carrier.Do([] { return Flags().blueTeamPoints; });
    Put(carrier, home);
    Await(game, "the capture", [&] { return carrier.Do([&] { return Flags().blueTeamPoints > before; }); });
}

}  // namespace

void TourFlags(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& player = game.Launch(tour.Player("Dusty", {.developer = true}));
    harness::GameClient& rival = game.Launch({.name = "Rosa", .account = {.developer = true}});
    const std::vector<harness::GameClient*> players{&player, &rival};
    for (harness::GameClient* each : players) each->GoToMenu();
    // Teams go by position: the player is Blue, which CarryHome relies on, and the rival Red.
    harness::StartInMap(game, players, scenes::kWestlandCtf, std::vector{Team::Blue, Team::Red});
    for (harness::GameClient* each : players) each->Ui().Press("WeaponSelection/AssaultRifle");
    game.Run(3s);
    tour.Show(player, "flag_prematch");
    Await(game, "the start", [&] { return player.Do([] { return Flags().isActive; }); });
    // The rival keeps to its own side of the field.
    Put(rival, {-8, 0, 14});
    game.Run(2.5s);
    tour.Show(player, "flag_start");

    CarryHome(game, player, true, tour);
    game.Run(0.5s);
    tour.Show(player, "flag_scored");

    CarryHome(game, player, false, tour);
    CarryHome(game, player, false, tour);
    game.Run(1.5s);
    tour.Show(player, "flag_end");
}

}  // namespace railhead::sim
