/*
 * Runs a two-client match and checks the ultimate from charge to end, by timeout, death, operator
 * swap or direct call, and then how orb points are reserved. The fixture brings both clients into
 * one map before a test body starts. Tests act as client 0 inside its Do, where the singletons and
 * Runtime::Current() are read, and look at client 1 for what reached the other side. The cluster
 * has to run between a change and that look.
 */
#include <gmock/gmock.h>

#include "content/registry.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/pickups/collectable.h"
#include "game/one_room.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

/// A Blue player, whose ultimate it is, and a Red one who watches, in "Westland".
class MatchUltimate : public testing::Test {
protected:
    // The order matters: title data first, then a MatchMaking object and a team for each member,
    // and only then the map. The lobby object sits in the persistent scene, so loading "Westland"
    // does not remove it.
    MatchUltimate() : room(2, {.maxPlayers = 6}, GameRegistry()) {
        room.GiveTitleData();
        for (std::size_t i = 0; i < 2; ++i) {
            OneRoom::Member& member = room[i];
            member.Build([&] {
                Object& lobby = member.client.GetRuntime().GetScenes().Persistent().Create("MatchMaking");
                lobby.Add<MatchMaking>().SetEnabled(false);
            });
            member.Do([&] { MatchMaking::instance->SetPlayerTeam(i == 0 ? Team::Blue : Team::Red); });
        }
        room.cluster.Run(0.5s);
        room[0].Do([] { Rooms().LoadScene("Westland"); });
        // Both clients must hold both avatars, their own and the other's copy, before Own() or
        // SeenInUltimate() can be relied on.
        room.Await([&] {
            return std::ranges::all_of(room.Members(), [](OneRoom::Member& member) {
                return member.Do([] { return Runtime::Current().FindAll<PlayerManager>().size() == 2; });
            });
        });
        room.cluster.Run(0.5s);
    }

    // Looks the avatar up on each call and does not check for null. Call it inside a Do, and don't
    // keep the reference across an operator swap.
    static Object& Own() { return *GameManager::instance->localPlayer; }
    static UltimateManager& Ultimate() { return *UltimateManager::instance; }
    /// What the owner's avatar looks like on the other client.
    bool SeenInUltimate() {
        // Read on client 0, because inside client 1's Do the local player would be the watcher.
        const int actor = room[0].Do([] { return Rooms().LocalPlayer().Actor(); });
        return room[1].Do([&] {
            for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>()) {
                if (avatar->playerID == actor) return avatar->ultimateMode;
            }
            // Throwing keeps a missing avatar from passing as "not in ultimate" in the
            // EXPECT_FALSE checks.
            throw std::runtime_error("no copy");
        });
    }
    void Charge(int amount) {
        room[0].Do([&] { Ultimate().AddUltimateProgress(amount); });
    }
    std::string Shown() {
        return room[0].Do([] { return Ultimate().progressText->GetText(); });
    }
    bool ButtonLive() {
        return room[0].Do([] { return Ultimate().ultimateButton->interactable; });
    }
    // Input goes to client 0, but each step the driver takes advances the whole cluster. The
    // callback captures the fixture, so the driver must not outlive it.
    harness::UiDriver Hand() {
        return {room[0].client.GetRuntime(), [this] { room.cluster.Step(); }};
    }

    OneRoom room;
};

TEST_F(MatchUltimate, AFullChargeLightsTheButtonAndQRunsTenSecondsOfDoubledPaceAndAmmunition) {
    const auto [normalPace, normalAmmo] = room[0].Do([] {
        return std::pair{Own().Get<PlayerMove>()->maxSpeed, Own().Get<PlayerAmmo>()->maxAmmo};
    });
    Charge(5);
    EXPECT_EQ(Shown(), "05%");
    Charge(90);
    // 5 + 90 = 95, still short of a full charge.
    EXPECT_FALSE(ButtonLive());
    // The last addition may carry it past the top; then nothing more counts until it is used.
    Charge(10);
    Charge(10);
    // 95 + 10 = 105 is accepted, and the second 10 is dropped, so it is not 115.
    EXPECT_EQ(room[0].Do([] { return Ultimate().ultimateProgress; }), 105);
    EXPECT_TRUE(ButtonLive());
    EXPECT_NE(Shown(), "105%");
    EXPECT_TRUE(room[0].Do([] { return Ultimate().ultimateButtonIcon->IsVisible(); }));

    // Lowered so that the 100 expected later proves activation refills health.
    room[0].Do([] { Own().Get<PlayerHealth>()->currentHealth = 40; });
    Hand().PressKey(Key::Q);
    room.cluster.Run(0.5s);
    room[0].Do([&] {
        EXPECT_TRUE(Ultimate().isUltimateActive);
        EXPECT_FALSE(Ultimate().ultimateButton->interactable);
        EXPECT_GT(Own().Get<PlayerMove>()->maxSpeed, normalPace);
        EXPECT_FLOAT_EQ(Own().Get<PlayerAmmo>()->maxAmmo, 2 * normalAmmo);
        EXPECT_FLOAT_EQ(Own().Get<PlayerAmmo>()->currentAmmo, 2 * normalAmmo);
        EXPECT_EQ(Own().Get<PlayerHealth>()->currentHealth, 100);
        EXPECT_TRUE(Own().Get<PlayerManager>()->ultimateParticle);
        // Counting down.
        EXPECT_EQ(Ultimate().progressText->GetText(), "95%");
    });
    EXPECT_TRUE(SeenInUltimate());
    Charge(10);
    EXPECT_EQ(room[0].Do([] { return Ultimate().ultimateProgress; }), 105);

    // With the 0.5 s above this makes 10.1 s, just past the full length.
    room.cluster.Run(9.6s);
    room[0].Do([&] {
        EXPECT_FALSE(Ultimate().isUltimateActive);
        // The surplus 5 over 100 is not carried into the next charge.
        EXPECT_EQ(Ultimate().ultimateProgress, 0);
        EXPECT_EQ(Ultimate().progressText->GetText(), "00%");
        EXPECT_FLOAT_EQ(Own().Get<PlayerMove>()->maxSpeed, normalPace);
        EXPECT_FLOAT_EQ(Own().Get<PlayerAmmo>()->maxAmmo, normalAmmo);
        EXPECT_FALSE(Own().Get<PlayerManager>()->ultimateMode);
    });
    EXPECT_FALSE(SeenInUltimate());
    EXPECT_FALSE(ButtonLive());
}

TEST_F(MatchUltimate, DeathEndsItAtOnceAndAChargeFilledWhileDeadWaitsForTheRespawn) {
    const auto [normalPace, normalAmmo] = room[0].Do([] {
        return std::pair{Own().Get<PlayerMove>()->maxSpeed, Own().Get<PlayerAmmo>()->maxAmmo};
    });
    Charge(100);
    Hand().Press("UltimateButton");
    room.cluster.Run(1s);
    // Stops here if the ultimate never started, since the later checks for its end would then
    // prove nothing.
    ASSERT_TRUE(SeenInUltimate());

    // 200 is more than full health, so one call kills.
    room[0].Do([] { Own().Get<PlayerHealth>()->HurtSelf(200, weapon_bytes::kOutOfBounds); });
    room.cluster.Run(0.5s);
    room[0].Do([&] {
        // ASSERT inside a lambda leaves only the lambda; the test body carries on after it.
        ASSERT_TRUE(Own().Get<PlayerHealth>()->dead);
        EXPECT_FALSE(Ultimate().isUltimateActive);
        EXPECT_EQ(Ultimate().ultimateProgress, 0);
        EXPECT_FLOAT_EQ(Own().Get<PlayerMove>()->maxSpeed, normalPace);
        EXPECT_FLOAT_EQ(Own().Get<PlayerAmmo>()->maxAmmo, normalAmmo);
    });
    EXPECT_FALSE(SeenInUltimate());

    // Charged in full while lying there: the charge is kept, but the button stays out of use.
    Charge(100);
    EXPECT_FALSE(ButtonLive());
    Hand().PressKey(Key::Q);
    // Calls the manager directly as well, so the refusal can't rest on the key or the button
    // alone.
    room[0].Do([] { Ultimate().ActivateUltimate(); });
    EXPECT_FALSE(room[0].Do([] { return Ultimate().isUltimateActive; }));

    room.Await([&] { return room[0].Do([] { return !Own().Get<PlayerHealth>()->dead; }); }, 5s);
    // Respawning alone lights the button; no further charge is added.
    EXPECT_TRUE(ButtonLive());
    EXPECT_EQ(room[0].Do([] { return Ultimate().ultimateProgress; }), 100);
}

TEST_F(MatchUltimate, AnOperatorSwapEndsItAndTheNewAvatarStartsAtItsNormalValues) {
    const auto [normalPace, normalAmmo] = room[0].Do([] {
        return std::pair{Own().Get<PlayerMove>()->maxSpeed, Own().Get<PlayerAmmo>()->maxAmmo};
    });
    Charge(100);
    Hand().PressKey(Key::Q);
    room.cluster.Run(0.5s);
    room[0].Do([] { GameManager::instance->SelectOperator("AssaultRifle"); });
    room.cluster.Run(0.5s);
    room[0].Do([&] {
        EXPECT_FALSE(Ultimate().isUltimateActive);
        // The baseline was taken before the swap, so these checks need "AssaultRifle" to share its
        // normal pace and ammunition with the starting operator.
        EXPECT_FLOAT_EQ(Own().Get<PlayerMove>()->maxSpeed, normalPace);
        EXPECT_FLOAT_EQ(Own().Get<PlayerAmmo>()->maxAmmo, normalAmmo);
        EXPECT_FLOAT_EQ(Own().Get<PlayerAmmo>()->currentAmmo, normalAmmo);
    });
    EXPECT_FALSE(SeenInUltimate());
}

TEST_F(MatchUltimate, AnEndlessUltimateLastsUntilSomethingEndsIt) {
    room[0].Do([] { Ultimate().ActivateInfiniteUltimate(); });
    // Longer than the ten seconds an ordinary ultimate lasts. No charge was needed to start this
    // one.
    room.cluster.Run(12s);
    EXPECT_TRUE(room[0].Do([] { return Ultimate().isUltimateActive; }));
    EXPECT_TRUE(SeenInUltimate());

    room[0].Do([] { Ultimate().DeactivateUltimate(); });
    room.cluster.Run(0.5s);
    EXPECT_FALSE(SeenInUltimate());
}

TEST_F(MatchUltimate, OrbPointsAreHandedOutOnceAndFreedWhenAnOrbMovesOn) {
    room[0].Do([] {
        UltimateManager& ultimate = Ultimate();
        ASSERT_FALSE(ultimate.points.empty());
        // The loop ends only because each call reserves the point it returns. With 8 points and 3
        // orbs, for example, it would collect 5.
        std::vector<Vec3> taken;
        while (const std::optional<Vec3> point = ultimate.GetRandomSpawnPoint()) taken.push_back(*point);
        // The map's orbs stand on points of their own.
        const std::size_t orbs = Runtime::Current().FindAll<Collectable>().size();
        EXPECT_EQ(taken.size() + orbs, ultimate.points.size());
        // None is free: the orb stays where it is.
        EXPECT_FALSE(ultimate.GetRandomSpawnPoint());
        // An orb leaves the first point for the last; the first is the one to have again.
        ultimate.MoveOrb(taken.front(), taken.back());
        // Just one point is free now, so the random pick has a single possible result. An empty
        // optional would compare unequal and fail.
        EXPECT_EQ(ultimate.GetRandomSpawnPoint(), taken.front());
        EXPECT_FALSE(ultimate.GetRandomSpawnPoint());
    });
}

}  // namespace
}  // namespace railhead::test
