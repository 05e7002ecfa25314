/*
 * Exercises the two base stations from hit to destruction to return, with one Blue and two Red
 * clients. The fixture sets the teams first, because each scene is built according to its player's
 * team, then links both stations to GameManager and starts them. Hit sends damage from one client
 * and runs the cluster, after which every client's own copy of the Blue station must agree. The
 * tests refer to the stations through GameManager::instance, looked up within the client
 * concerned.
 */
#include "game/weapons/stations/replenisher.h"

#include "content/match/stations/base_station.h"
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/countdown_timer.h"
#include "game/match/game_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/one_room.h"

namespace railhead::test {
namespace {

/// Blue, Red and Red, each with both base stations in its scene; the first is the master.
class BaseStations : public testing::Test {
protected:
    static constexpr std::array kTeams{Team::Blue, Team::Red, Team::Red};

    BaseStations() {
        for (std::size_t i = 0; i < 3; ++i)
            room[i].Do([&] { room[i].Rooms().LocalPlayer().SetTeam(kTeams[i]); });
        room.cluster.Run(0.5s);
        for (std::size_t i = 0; i < 3; ++i) {
            room[i].Build([&] {
                Scene& scene = Runtime::Current().GetScenes().Active();
                Object& managers = scene.Create("Managers");
                managers.Add<UltimateManager>();
                // Disabled, so that it serves only as the holder of the two station references and
                // its own updates stay out of the tests.
                GameManager& game =
                    managers.Add<GameManager>([](GameManager& added) { added.SetEnabled(false); });
                for (const Team team : {Team::Blue, Team::Red}) {
                    Object& station =
                        scene.Create(team == Team::Red ? "replenisherRed" : "replenisherBlue", {0, 5, 0});
                    station.CreateChild("Glow");
                    // The last argument is true only for the station of this client's own team: on
                    // client 0 that is the Blue one, on clients 1 and 2 the Red one.
                    replenisher& built = BuildBaseStation(station, team, team == kTeams[i]);
                    (team == Team::Red ? game.replenisherRed : game.replenisherBlue) = built;
                }
            });
        }
        room.cluster.Run(0.5s);
        // Both references are set on every client before either station starts, since a station
        // can look up its opponent through GameManager.
        for (std::size_t i = 0; i < 3; ++i) {
            room[i].Do([] {
                GameManager::instance->replenisherBlue->StartAfterTeamJoin();
                GameManager::instance->replenisherRed->StartAfterTeamJoin();
            });
        }
    }

    replenisher& Blue(std::size_t viewer) {
        return *room[viewer].Do([] { return GameManager::instance->replenisherBlue; });
    }
    // Damage travels as one byte, so amount must be at most 255; 256 would wrap to 0. A station
    // with 1000 health therefore needs at least four hits.
    void Hit(std::size_t dealer, int amount, std::uint8_t weapon = 0) {
        room[dealer].Do([&] { Blue(dealer).AddDamage(static_cast<std::uint8_t>(amount), weapon); });
        room.cluster.Run(0.2s);
    }
    int Charge(std::size_t viewer) {
        return room[viewer].Do([] { return UltimateManager::instance->ultimateProgress; });
    }

    OneRoom room{3, {.maxPlayers = 3}};
};

TEST_F(BaseStations, OnlyTheOtherTeamCanHurtAStationAndEveryClientAppliesEachHitOnce) {
    room[0].Do([&] {
        const replenisher& own = Blue(0);
        EXPECT_EQ(own.damageCollider->tag, tags::kUntagged);
        EXPECT_EQ(own.GetObject().layer, layers::kDefault);
        EXPECT_EQ(own.team, Team::Blue);
        EXPECT_EQ(replenisher::enemyReplenisher(), GameManager::instance->replenisherRed);
        const Collider& zone = *own.sphereCollider;
        EXPECT_TRUE(zone.IsTrigger());
        EXPECT_EQ(zone.GetObject().tag, tags::kReplenisher);
        EXPECT_EQ(own.sphereCollider->Radius(), 4);
        EXPECT_EQ(own.health, 1000);
    });
    room[1].Do([&] {
        EXPECT_EQ(Blue(1).damageCollider->tag, tags::kDestroyable);
        EXPECT_EQ(Blue(1).team, Team::Blue) << "the opponents' own, to be hit";
    });

    // A Blue player hits the Blue station, which must stay at its full 1000 everywhere.
    Hit(0, 200);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) EXPECT_EQ(Blue(viewer).health, 1000) << viewer;

    Hit(1, 200);
    // From a weapon that no client here knows: it still counts.
    Hit(2, 100, 200);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        // 1000 - 200 - 100 = 700, and the bar shows 700 / 1000 = 0.7. A hit applied twice on some
        // client would show up as a lower value there.
        EXPECT_EQ(Blue(viewer).health, 700) << viewer;
        EXPECT_FLOAT_EQ(room[viewer].Do([&] { return Blue(viewer).healthForeground->fillAmount; }), 0.7f);
    }
}

TEST_F(BaseStations, TheLastHitDestroysItOnEveryClientRewardsTheAttackersAndItComesBackAfterItsCountdown) {
    for (int i = 0; i < 3; ++i) Hit(1, 250);
    // The three hits before took 750, so 255 is 5 more than the 250 left; health stops at 0 and
    // does not go negative.
    Hit(2, 255);
    ASSERT_EQ(Blue(0).health, 0);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        room[viewer].Do([&] {
            const replenisher& station = Blue(viewer);
            EXPECT_TRUE(station.destroyed) << viewer;
            EXPECT_FALSE(station.glowLight->IsActiveSelf()) << viewer;
            EXPECT_GT(station.sphereCollider->Center().y, 400) << "nobody stands in its zone";
            EXPECT_TRUE(station.respawnTimer->isTimerCountingDown) << viewer;
        });
    }
    EXPECT_EQ(Charge(0), 0) << "the defenders gain nothing";
    // Both Red players gain the same 20, although one dealt 750 and the other only the last hit.
    EXPECT_EQ(Charge(1), 20);
    EXPECT_EQ(Charge(2), 20);

    // Late hits find it at 0 and change nothing.
    Hit(2, 100);
    EXPECT_EQ(Charge(1), 20) << "destroyed once";
    EXPECT_EQ(Blue(0).health, 0);

    // With the 0.4 s of the last two hits, about 25.4 s have passed and the station is still down.
    // The next 6 s bring it to 31.4 s, so the countdown has to end between the two.
    room.cluster.Run(25s);
    EXPECT_TRUE(Blue(1).destroyed);
    room.cluster.Run(6s);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        room[viewer].Do([&] {
            const replenisher& station = Blue(viewer);
            EXPECT_FALSE(station.destroyed) << viewer;
            EXPECT_EQ(station.health, 1000) << viewer;
            EXPECT_TRUE(station.glowLight->IsActiveSelf()) << viewer;
            // The zone's centre has come down again from above 400, so players can stand in it
            // once more.
            EXPECT_LT(station.sphereCollider->Center().y, 10) << viewer;
            EXPECT_EQ(station.respawnTimer->Text->GetText(), "Replenisher") << viewer;
        });
    }
    Hit(1, 100);
    EXPECT_EQ(Blue(2).health, 900) << "and it can be hurt again";
}

TEST_F(BaseStations, TheAccompliceIsTheOtherAttackerWhoDidMostOverEveryLifeOfTheStation) {
    const int red1 = room[1].Do([&] { return room[1].Rooms().LocalPlayer().Actor(); });
    const int red2 = room[2].Do([&] { return room[2].Rooms().LocalPlayer().Actor(); });
    Hit(1, 250);
    EXPECT_EQ(Blue(0).GetAccomplace(red1), 0) << "one attacker alone has no accomplice";
    Hit(2, 10);
    EXPECT_EQ(Blue(0).GetAccomplace(red2), red1);
    // The actor passed in is left out of the search: red2 is named for red1 despite having dealt
    // only 10 against 250. The result is an actor number, and 0 stands for nobody.
    EXPECT_EQ(Blue(0).GetAccomplace(red1), red2);
}

TEST_F(BaseStations, AHitCountsOnlyFromTheAttackerItNamesAndOnlyTheMasterBringsAStationBack) {
    const int red1 = room[1].Do([&] { return room[1].Rooms().LocalPlayer().Actor(); });
    room[2].Do([&] {
        // Client 2 sends the hit but names red1, so each of the three clients must refuse it,
        // which accounts for the 3 log lines below.
        Blue(2).Call<&replenisher::_AddDamage>(Target::All, std::uint8_t{200}, red1, std::uint8_t{0});
    });
    room.cluster.Run(0.5s);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) EXPECT_EQ(Blue(viewer).health, 1000) << viewer;
    EXPECT_EQ(room.log.Count("in the name of player"), 3);

    // Four hits of 250 take exactly the 1000 there is.
    for (int i = 0; i < 4; ++i) Hit(1, 250);
    ASSERT_TRUE(Blue(2).destroyed);
    // Client 1 is not the master, which is client 0, so this call must not revive the station on
    // any client.
    room[1].Do([&] { Blue(1).Call<&replenisher::_ReactivateReplenisher>(Target::All); });
    room.cluster.Run(0.5s);
    // The refusal is logged as an error; those lines are taken out of the log and their number is
    // handed to the room as expected.
    room.expectedErrors = room.log.TakeErrors("may not send _ReactivateReplenisher");
    EXPECT_GT(room.expectedErrors, 0);
    EXPECT_TRUE(Blue(0).destroyed);
    EXPECT_TRUE(Blue(2).destroyed);
}

}  // namespace
}  // namespace railhead::test
