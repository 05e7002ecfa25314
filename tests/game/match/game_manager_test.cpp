/*
 * Builds a bare match on two clients, with a GameManager and one spawn point per side, and waits
 * until both clients hold both avatars. The first client is a person on Blue, the second a bot on
 * Red. The bot's property is set before its scene is built, and each team after it, once
 * MatchMaking exists.
 */
#include "game/match/game_manager.h"

#include <gmock/gmock.h>

#include "content/registry.h"
#include "engine/core/scenes.h"
#include "game/match/player/player_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/bots/bot_kind.h"
#include "game/modes/bots/bots_manager.h"
#include "game/one_room.h"

namespace railhead::test {
namespace {

TEST(GameManager, ASceneWithoutAModeACartOrStationsStillGivesAPersonAndABotTheirAvatars) {
    OneRoom room(2, {.maxPlayers = 2}, GameRegistry());
    room.GiveTitleData();
    const Team teams[] = {Team::Blue, Team::Red};
    for (std::size_t i = 0; i < 2; ++i) {
        OneRoom::Member& member = room[i];
        if (i == 1) {
            member.Do([&] {
                member.Rooms().LocalPlayer().SetProperty(std::string(BotsManager::bot),
                                                         NameOf(BotKind::Shotgun));
            });
        }
        member.Build([&] {
            Scene& scene = member.client.GetRuntime().GetScenes().Persistent();
            scene.Create("MatchMaking").Add<MatchMaking>().SetEnabled(false);
            if (i == 1) scene.Create("BotsManager").Add<BotsManager>().SetEnabled(false);
            Object& match = scene.Create("Match");
            match.Add<GameManager>([&](GameManager& game) {
                game.spawnPointsBlue = scene.Create("SpawnPointsBlue");
                game.spawnPointsBlue->CreateChild("Point", {0, 5, -10});
                game.spawnPointsRed = scene.Create("SpawnPointsRed");
                game.spawnPointsRed->CreateChild("Point", {0, 5, 10});
            });
        });
        member.Do([&] { MatchMaking::instance->SetPlayerTeam(teams[i]); });
    }
    // Each client must see two avatars, its own and the other's, so this also waits for them to
    // travel between the clients.
    room.Await([&] {
        return std::ranges::all_of(room.Members(), [](OneRoom::Member& member) {
            return member.Do([] { return Runtime::Current().FindAll<PlayerManager>().size() == 2; });
        });
    });
    // The bot's avatar carries the name of its kind, matching the property set above.
    room[1].Do([] { EXPECT_EQ(GameManager::instance->localPlayer->name, "Shotgun"); });
}

}  // namespace
}  // namespace railhead::test
