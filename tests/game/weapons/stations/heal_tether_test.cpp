/*
 * Covers the beam's shape in a single world, then the healing zone in a room of three clients. The
 * first test drives a HealTether by hand, with Reset, then both ends, then UpdateStart, and reads
 * the points it leaves in the Line beside it. The second registers templates for an aura and for
 * patients, lets each client create its own patient, and moves them into and out of the trigger
 * zone. Healing shows only in the fields that the Healer sets on PlayerHealth, on itself and on
 * its beam object.
 */
#include "game/weapons/stations/heal_tether.h"

#include <gmock/gmock.h>

#include "engine/core/registry.h"
#include "engine/effects/ribbon.h"
#include "engine/physics/collider.h"
#include "game/match/player/player_health.h"
#include "game/one_room.h"
#include "game/weapons/stations/healer.h"
#include "online/objects/network_object.h"
#include "support/world.h"

namespace railhead::test {
namespace {

TEST(HealTether, WobblesThroughItsSegmentsForASecondThenFollowsBothEndsAsAStraightLine) {
    World world;
    Object& station = world.Create("Station", {0, 5, 0});
    Object& player = world.Create("Player", {0, 5, 6});
    Object& beam = world.Create("Beam", {}, [](Object& root) {
        root.Add<Line>();
        root.Add<HealTether>([](HealTether& tether) {
            tether.segments = 4;
            tether.heightAdjustment = 1;
            // A wave of one full swing that is zero at both ends. The next curve fades it out over
            // one second, and the last keeps the wobble away from the two ends.
            tether.curve = Curve{{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}};
            tether.effectOverTime = Curve{{0, 1}, {1, 0}};
            tether.curveEffectOverDistance = Curve{{0, 0}, {0.5f, 1}, {1, 0}};
        });
    });
    HealTether& tether = *beam.Get<HealTether>();
    const Line& line = *beam.Get<Line>();
    tether.Reset();
    tether.source = station;
    tether.target = player;
    tether.UpdateStart(station.Position());
    world.Step();
    EXPECT_EQ(line.points.size(), 5u) << "the start and one point a segment";
    EXPECT_GT(tether._time, 0);

    // Past the one second that effectOverTime lasts, so the wave is over and only the two ends
    // remain.
    world.Run(1.1s);
    ASSERT_EQ(line.points.size(), 2u);
    // heightAdjustment lifts the start only: the station at y 5 gives 6, while the player's end
    // stays at 5.
    EXPECT_EQ(line.points[0], (Vec3{0, 6, 0}));
    EXPECT_EQ(line.points[1], (Vec3{0, 5, 6}));
    player.SetPosition({2, 5, 6});
    world.Step();
    EXPECT_EQ(line.points[1], (Vec3{2, 5, 6})) << "it follows the player";

    // The player moves on to (9, 5, 9) after the target is cleared, so a tether that still
    // followed would show that point.
    tether.target = {};
    player.SetPosition({9, 5, 9});
    world.Step();
    EXPECT_EQ(line.points[1], (Vec3{2, 5, 6})) << "without a target it keeps its last end";
}

constexpr char kAura[] = "Aura";
constexpr char kPatient[] = "Patient";

void BuildAura(Object& root) {
    root.Add<NetworkObject>();
    SphereCollider& zone = root.Add<SphereCollider>();
    // Patients are created at x 20 and beyond, well outside this radius, and are later put 1 unit
    // from the centre, well inside.
    zone.SetRadius(3);
    zone.SetTrigger(true);
    Healer& healer = root.Add<Healer>([](Healer& added) { added.healRate = 5; });
    healer.pv = root.Get<NetworkObject>();
    Object& beam = root.CreateChild("Beam");
    beam.Add<Line>();
    // There is just one tether, so with two patients to heal only one can get a beam.
    healer.healTethers.push_back(beam.Add<HealTether>());
    // Inactive from the start, so finding it active later means that the healer switched it on.
    beam.SetActive(false);
}

void BuildPatient(Object& root) {
    root.Add<NetworkObject>();
    root.Add<CapsuleCollider>();
    // Disabled because the test needs only the fields that the healer writes, not the component's
    // own updates.
    root.Add<PlayerHealth>([](PlayerHealth& health) { health.SetEnabled(false); });
}

// NetworkInstantiate names a template by its key, so every client in the room must know both keys.
std::shared_ptr<const Registry> AuraTemplates() {
    auto registry = std::make_shared<Registry>();
    registry->AddTemplate(kAura, BuildAura);
    registry->AddTemplate(kPatient, BuildPatient);
    return registry;
}

TEST(Healer, HealsEveryoneButItsOwnersAvatarOnTheOwnersClientAndBeamsToTheFirstWhoComes) {
    OneRoom room{3, {.maxPlayers = 3}, AuraTemplates()};
    // Client 0 creates the aura and therefore owns it, which makes it the one client that heals.
    room[0].Do([] { NetworkInstantiate(kAura, {0, 0, 0}); });
    for (std::size_t i = 0; i < 3; ++i)
        room[i].Do([&] { NetworkInstantiate(kPatient, {20.0f + 5 * i, 0, 0}); });
    room.cluster.Run(1s);
    const auto patients = [&](std::size_t viewer) {
        return room[viewer].Do([&] { return Runtime::Current().FindAll<PlayerHealth>(); });
    };
    const auto healer = [&](std::size_t viewer) {
        return room[viewer].Do([] { return Runtime::Current().Find<Healer>(); });
    };
    // Everyone walks in.
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        // Each client moves its copies of all three patients, so the zone is entered on every
        // client without waiting for positions to arrive over the network.
        room[viewer].Do([&] {
            for (const Ref<PlayerHealth>& patient : patients(viewer))
                patient->GetObject().SetPosition({0, 0, 1});
        });
    }
    room.cluster.Run(0.2s);
    room[0].Do([&] {
        int regenerating = 0;
        for (const Ref<PlayerHealth>& patient : patients(0)) {
            const bool own = patient->GetObject().Get<NetworkObject>()->IsMine();
            EXPECT_EQ(patient->isRegeneratingHealth, !own);
            if (!own) {
                EXPECT_EQ(patient->regenRate, 5);
            }
            regenerating += patient->isRegeneratingHealth;
        }
        // Three patients are inside, and the owner's own avatar is left out, so two are healed.
        EXPECT_EQ(regenerating, 2);
        EXPECT_TRUE(healer(0)->isHealing);
        EXPECT_TRUE(healer(0)->healTethers[0]->GetObject().IsActiveSelf()) << "one beam for the first";
    });
    room[1].Do([&] {
        for (const Ref<PlayerHealth>& patient : patients(1)) EXPECT_FALSE(patient->isRegeneratingHealth);
        EXPECT_FALSE(healer(1)->isHealing) << "only the owner's client heals";
    });

    // One of the two leaving ends the healing sound although the other is still inside.
    room[0].Do([&] {
        for (const Ref<PlayerHealth>& patient : patients(0)) {
            // Only client 0's copy of player 1's patient leaves; the third player's patient stays
            // at the centre.
            if (patient->GetObject().Get<NetworkObject>()->OwnerActor() ==
                room[1].Rooms().LocalPlayer().Actor())
                patient->GetObject().SetPosition({30, 0, 0});
        }
    });
    room.cluster.Run(0.2s);
    EXPECT_FALSE(room[0].Do([&] { return healer(0)->isHealing; }));
}

}  // namespace
}  // namespace railhead::test
