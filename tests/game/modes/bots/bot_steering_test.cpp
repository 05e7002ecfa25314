#include "game/modes/bots/bot_steering.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/ui/button.h"
#include "game/common/scene_names.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_move.h"
#include "game/modes/bots/assault_rifle_bot.h"
#include "game/modes/bots/bots_manager.h"
#include "game/modes/bots/shotgun_bot.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::Client;
using harness::GameClient;

bool InRoom(Client& client) {
    return client.Do([] { return Rooms().InRoom(); });
}

bool HasAvatar(Client& client) {
    return client.Do([] { return GameManager::instance && GameManager::instance->localPlayer; });
}

/// How far the client's own avatar is from the cart, along the ground.
float FromCart(Client& client) {
    return client.Do([] {
        const GameManager& game = *GameManager::instance;
        const Vec3 apart = game.localPlayer->Position() - game.payload->Position();
        return glm::length(Vec3(apart.x, 0, apart.z));
    });
}

TEST(BotSteering, BotsOfEveryKindRunToTheCartInAMatch) {
    harness::GameCluster game;
    game.AddBots(5);
    GameClient& person = game.AddPlayer();
    const auto searching = [&] {
        return std::ranges::all_of(game.Bots(), [](Client* bot) {
            return bot->Do([] { return BotsManager::instance && BotsManager::instance->isBot; });
        });
    };
    ASSERT_TRUE(game.RunUntil(searching, 40s));
    const auto ready = [&] { return person.Ui().Find<ui::Button>("PlayButton").interactable; };
    ASSERT_TRUE(game.RunUntil(ready));
    person.Ui().Press("PlayButton");
    if (person.Ui().IsVisible("PopUp")) person.Ui().Press("PopUp/Confirm");
    const auto spawned = [&] {
        return HasAvatar(person.Device()) &&
               std::ranges::all_of(game.Bots(), [](Client* bot) { return HasAvatar(*bot); });
    };
    ASSERT_TRUE(game.RunUntil(spawned, 60s));

    int rifles = 0;
    int shotguns = 0;
    for (Client* bot : game.Bots()) {
        EXPECT_GT(FromCart(*bot), 15) << bot->Name();
        bot->Do([&] {
            const Object& avatar = *GameManager::instance->localPlayer;
            rifles += avatar.Get<AssaultRifleBot>() ? 1 : 0;
            shotguns += avatar.Get<ShotgunBot>() ? 1 : 0;
            // The sticks are the steering's, not the screen's.
            EXPECT_TRUE(avatar.Get<PlayerMove>()->ignore);
        });
    }
    EXPECT_EQ(rifles, 3);
    EXPECT_EQ(shotguns, 2);

    // Through the pre-match and on: the cart is where they gather.
    game.Run(20s);
    for (Client* bot : game.Bots()) EXPECT_LT(FromCart(*bot), 6) << bot->Name();

    // Both teams are at the cart now, within reach of each other: every bot aims, and so fires.
    std::set<std::string> aimed;
    const auto aiming = [](Client& bot) {
        return bot.Do(
            [] { return !IsZero(GameManager::instance->localPlayer->Get<PlayerMove>()->r_moveDirection); });
    };
    const bool allAimed = game.RunUntil(
        [&] {
            for (Client* bot : game.Bots()) {
                if (aiming(*bot)) aimed.insert(bot->Name());
            }
            return aimed.size() == game.Bots().size();
        },
        30s);
    EXPECT_TRUE(allAimed) << aimed.size() << " of them aimed";

    // A bot that drops out and comes back steers its new avatar as it did the old.
    Client& dropper = *game.Bots().front();
    dropper.Line().cut = true;
    ASSERT_TRUE(game.RunUntil([&] { return !InRoom(dropper); }, 15s));
    dropper.Line().cut = false;
    ASSERT_TRUE(game.RunUntil([&] { return InRoom(dropper) && HasAvatar(dropper); }, 30s));
    game.Run(2s);
    dropper.Do([] {
        const Object& avatar = *GameManager::instance->localPlayer;
        EXPECT_TRUE(avatar.Get<AssaultRifleBot>() || avatar.Get<ShotgunBot>());
        EXPECT_TRUE(avatar.Get<PlayerMove>()->ignore);
    });

    // Once the match is over they drop their targets and lower their guns.
    for (Client* bot : game.Bots()) bot->Do([] { GameManager::instance->isActive = false; });
    game.Run(1s);
    for (Client* bot : game.Bots()) EXPECT_FALSE(aiming(*bot)) << bot->Name();
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
