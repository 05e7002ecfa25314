#include "game/modes/bots/bot_steering.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "game/common/layers.h"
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

/// Five bots and a person, from Play to every avatar in the map.
void StartMatch(harness::GameCluster& game, GameClient& person) {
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
}

bool Aiming(Client& bot) {
    return bot.Do(
        [] { return !IsZero(GameManager::instance->localPlayer->Get<PlayerMove>()->r_moveDirection); });
}

TEST(BotSteering, BotsOfEveryKindRunToTheCartInAMatch) {
    harness::GameCluster game;
    game.AddBots(5);
    GameClient& person = game.AddPlayer();
    ASSERT_NO_FATAL_FAILURE(StartMatch(game, person));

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

    // Through the pre-match and on: the cart is where they gather, though one shot down starts again at its
    // base.
    std::map<std::string, float> nearest;
    const auto gathered = [&] {
        for (Client* bot : game.Bots()) {
            const float distance = FromCart(*bot);
            auto [place, added] = nearest.try_emplace(bot->Name(), distance);
            if (!added) place->second = std::min(place->second, distance);
        }
        return std::ranges::all_of(nearest, [](const auto& entry) { return entry.second < 6; }) &&
               nearest.size() == game.Bots().size();
    };
    EXPECT_TRUE(game.RunUntil(gathered, 20s));
    for (const auto& [name, distance] : nearest) EXPECT_LT(distance, 6) << name;

    // Both teams are at the cart now, within reach of each other: every bot aims, and so fires.
    std::set<std::string> aimed;
    const auto aiming = Aiming;
    const bool allAimed = game.RunUntil(
        [&] {
            for (Client* bot : game.Bots()) {
                if (aiming(*bot)) aimed.insert(bot->Name());
            }
            return aimed.size() == game.Bots().size();
        },
        30s);
    EXPECT_TRUE(allAimed) << aimed.size() << " of them aimed";

    // Walls all round a rifle bot block its line of fire whichever way it turns: it holds its fire until they
    // are gone.
    const auto rifle = std::ranges::find_if(game.Bots(), [](Client* bot) {
        return bot->Do(
            [] { return static_cast<bool>(GameManager::instance->localPlayer->Get<AssaultRifleBot>()); });
    });
    ASSERT_NE(rifle, game.Bots().end());
    Client& caged = **rifle;
    const Ref<Object> cage = caged.Do([] {
        // Out of the crowd at the cart, yet within sight of it.
        Object& avatar = *GameManager::instance->localPlayer;
        const Vec3 cart = GameManager::instance->payload->Position();
        const Vec3 at =
            Vec3(cart.x, avatar.Position().y, cart.z) + 5.0f * Normalized(Flat(avatar.Position() - cart));
        avatar.SetPosition(at);
        Object& walls = Runtime::Current().GetScenes().Active().Create("Cage", at);
        for (const Vec3 side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            Object& wall = walls.CreateChild("Wall");
            wall.SetPosition(at + 1.5f * side + Vec3(0, 1.5f, 0));
            const bool acrossX = side.x != 0;
            wall.Add<BoxCollider>().SetSize(acrossX ? Vec3(0.3f, 3, 3.3f) : Vec3(3.3f, 3, 0.3f));
        }
        return Ref<Object>(walls);
    });
    const bool opponentInSight = caged.Do([] {
        const Team own = Rooms().LocalPlayer().GetTeam();
        const Layer opponents = own == Team::Red ? layers::kBlue : layers::kRed;
        const Vec3 at = GameManager::instance->localPlayer->Position();
        return !Use<Physics>().OverlapSphere(at, 8, QueryFilter(LayerMask{opponents})).empty();
    });
    ASSERT_TRUE(opponentInSight);
    bool firedInCage = false;
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        firedInCage = firedInCage || (frame > 2 && aiming(caged));
    }
    EXPECT_FALSE(firedInCage);
    caged.Do([&] { cage->Destroy(); });
    // The fight goes on meanwhile: the next opponent in sight may first have to come back from its base.
    EXPECT_TRUE(game.RunUntil([&] { return aiming(caged); }, 20s));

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

TEST(BotSteering, ARifleBotsTargetThatIsDestroyedCountsAsNone) {
    harness::GameCluster game;
    game.AddBots(5);
    GameClient& person = game.AddPlayer();
    ASSERT_NO_FATAL_FAILURE(StartMatch(game, person));
    const auto rifle = std::ranges::find_if(game.Bots(), [](Client* bot) {
        return bot->Do(
            [] { return static_cast<bool>(GameManager::instance->localPlayer->Get<AssaultRifleBot>()); });
    });
    ASSERT_NE(rifle, game.Bots().end());
    Client& bot = **rifle;
    // At its base, far from every opponent, a stand-in for one appears beside it.
    const auto decoy = [&] {
        return bot.Do([] {
            Object& avatar = *GameManager::instance->localPlayer;
            const Layer opponents =
                Rooms().LocalPlayer().GetTeam() == Team::Red ? layers::kBlue : layers::kRed;
            Object& standIn = Runtime::Current().GetScenes().Active().Create(
                "StandIn", avatar.Position() + 3.0f * avatar.Forward());
            standIn.layer = opponents;
            standIn.tag = "Player";
            standIn.Add<SphereCollider>().SetRadius(0.5f);
            return Ref<Object>(standIn);
        });
    };
    ASSERT_FALSE(Aiming(bot));

    // Gone before the reaction time is up: the bot never takes aim.
    const Ref<Object> early = decoy();
    game.Run(0.5s);
    bot.Do([&] { early->Destroy(); });
    bool aimed = false;
    for (int frame = 0; frame < 90; ++frame) {
        game.Step();
        aimed = aimed || Aiming(bot);
    }
    EXPECT_FALSE(aimed);

    // Gone while aimed at: the aim drops in the frame of its destruction, ahead of its removal.
    const Ref<Object> late = decoy();
    ASSERT_TRUE(game.RunUntil([&] { return Aiming(bot); }, 3s));
    bot.Do([&] { late->Destroy(); });
    game.Step();
    EXPECT_FALSE(Aiming(bot));
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
