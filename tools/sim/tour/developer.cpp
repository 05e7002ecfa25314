#include <stdexcept>

#include "game/matchmaking/match_making.h"
#include "online/rooms/rooms_client.h"
#include "sim/tour/chapters.h"
#include "sim/tour/tour.h"

namespace railhead::sim {

using namespace std::chrono_literals;

/// A developer's panel in the menu, with its lag simulation open, and its wrench in a match of developers.
void TourDeveloper(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty", {.developer = true}));
    if (!game.RunUntil([&] { return player.Do([] { return Rooms().InLobby(); }); }))
        throw std::runtime_error("the developer never reached the lobby");
    // Past the first readings of the frame rate and the round trip.
    game.Run(4s);
    tour.Show(player, "developer_menu");
    harness::UiDriver ui = player.Ui();
    ui.Press("DevSettingsButton");
    tour.Show(player, "developer");
    ui.Press("TogglePhotonLagSimulation");
    ui.Press("SimulateLag");
    tour.Show(player, "developer_lag");
    ui.Choose("MaxPlayers", 0);
    ui.Press("DevSettingsButton");

    ui.Press("PlayButton");
    if (ui.IsVisible("PopUp")) ui.Press("PopUp/Confirm");
    player.AwaitScene("Westland", 30s);
    game.Run(2s);
    ui.Press("WeaponSelection/AssaultRifle");
    game.Run(1s);
    tour.Show(player, "developer_match");
    ui.Press("DeveloperSettings");
    tour.Show(player, "developer_in_match");
}

}  // namespace railhead::sim
