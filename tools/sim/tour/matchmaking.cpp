#include "engine/ui/button.h"
#include "game/common/scene_names.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "online/rooms/rooms_client.h"
#include "sim/tour/chapters.h"
#include "sim/tour/tour.h"

namespace railhead::sim {
namespace {

using namespace std::chrono_literals;

bool CanPlay(harness::GameClient& player) {
    return player.Do([] { return MatchMaking::instance && MatchMaking::instance->playButton->interactable; });
}

void AwaitPlay(harness::GameCluster& game, harness::GameClient& player) {
    if (!game.RunUntil([&] { return CanPlay(player); }, 20s)) throw std::runtime_error("Play never came");
}

/// Searching alone, the practice question, and a room that fills up to the map vote and the map.
void TourRoom(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    AwaitPlay(game, player);

    player.Ui().Press("PracticeButton");
    tour.Show(player, "practice_question");
    player.Ui().PressKey(Key::Escape);

    player.Ui().Press("PlayButton");
    tour.Show(player, "voice_question");
    player.Ui().Press("PopUp/Confirm");
    game.Run(4s);
    tour.Show(player, "search_waiting");

    const std::vector<harness::GameClient*> others = game.AddPlayers(5);
    for (harness::GameClient* other : others) {
        AwaitPlay(game, *other);
        other->Ui().Press("PlayButton");
        other->Ui().Press("PopUp/Confirm");
    }
    const auto full = [&] {
        return player.Do([] { return Rooms().InRoom() && Rooms().CurrentRoom().PlayerCount() == 6; });
    };
    if (!game.RunUntil(full, 30s)) throw std::runtime_error("the room never filled");
    game.Run(2s);
    tour.Show(player, "room_full");
    const Ref<ui::Button> option =
        player.Do([] { return MapVotingManager::instance->mapSelection01->mapObj; });
    player.Ui().Press(*option);
    tour.Show(player, "room_voted");

    player.AwaitScene(player.Do([] { return MapVotingManager::instance->mapSelection01->SceneName(); }), 20s);
    game.Run(2s);
    tour.Show(player, "map");
}

/// What the menu says when it cannot let the player search.
void TourLobbyNotices(Tour& tour) {
    harness::ClusterSettings settings = tour.Stage();
    settings.host.accounts.content.titleData["play"] = "false";
    harness::GameCluster game(std::move(settings));
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    game.Run(3s);
    tour.Show(player, "menu_play_disabled");

    game.KillHost();
    game.Run(12s);
    tour.Show(player, "menu_reconnecting");
}

void TourOldVersion(Tour& tour) {
    harness::ClusterSettings settings = tour.Stage();
    settings.host.accounts.content.titleData["version"] = "2.0";
    harness::GameCluster game(std::move(settings));
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    game.Run(3s);
    tour.Show(player, "menu_old_version");
}

}  // namespace

void TourMatchmaking(Tour& tour) {
    TourRoom(tour);
    TourLobbyNotices(tour);
    TourOldVersion(tour);
}

}  // namespace railhead::sim
