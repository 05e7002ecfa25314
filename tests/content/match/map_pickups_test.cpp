/*
 * Runs matches of three clients on a copy of the Westland scene and checks what an avatar gains
 * from packs, orbs, drops, the payload cart and the healing stations, and what each client sees of
 * it. PickupsRegistry adds the managers and station zones the scene lacks, and the MapPickups
 * fixture starts the match and parks player 0 in the open. A test then sets state inside a
 * member's Do, moves the avatar with Put, lets the cluster run and reads the result. Do makes that
 * member's runtime the current one, so the static instances used inside it belong to that client.
 */
#include <gmock/gmock.h>

#include "content/maps/map_scene.h"
#include "content/match/effects/pooled_effects.h"
#include "content/match/match_room.h"
#include "content/registry.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/scenes.h"
#include "engine/effects/ribbon.h"
#include "engine/map/map.h"
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/pickups/alpha_drop.h"
#include "game/modes/pickups/ammo_pack.h"
#include "game/modes/pickups/collectable.h"
#include "game/modes/pickups/health_pack.h"
#include "game/one_room.h"
#include "game/weapons/stations/heal_tether.h"
#include "game/weapons/stations/replenisher.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

// A name of its own, so that this scene does not replace the plain Westland one. The map asset is
// still fetched as "Westland".
constexpr char kPickupsMap[] = "PickupsWestland";
/// In the open, away from both bases and every pickup.
constexpr Vec3 kAway{0, 5, -20};

/// Westland with the managers the pickups talk to, for as long as its scene does not bring them itself.
std::shared_ptr<const Registry> PickupsRegistry() {
    // A copy, so the extra templates and the scene stay out of the registry that GameRegistry
    // returns.
    auto registry = std::make_shared<Registry>(*GameRegistry());
    // PENDING(stations): plain stand-ins until the beams have their look.
    for (const char* beam : {"particles/HealTether", "particles/PayloadTether", "particles/SparkleGreen"}) {
        if (!registry->FindTemplate(beam))
            registry->AddTemplate(beam, [](Object& root) { root.Add<HealTether>(); });
    }
    // The builder captures nothing, because it runs when a client loads the scene, after
    // PickupsRegistry has returned.
    registry->AddScene(kPickupsMap, [](Scene& scene) {
        // This has to come first, because the checks below ask what the scene has already brought.
        // A manager that exists by then is kept, and no second one is added beside it.
        BuildWestlandScene(scene);
        Runtime& runtime = scene.GetRuntime();
        runtime.Build([&] {
            Object& managers = scene.Create("PickupManagers");
            if (!UltimateManager::instance) {
                managers.Add<UltimateManager>([&](UltimateManager& ultimate) {
                    // One point for each marker named Orb on the map; the first test counts eight
                    // of them.
                    for (const MapItem& orb : runtime.GetAssets().Get<Map>("Westland").MarkersNamed("Orb"))
                        ultimate.points.push_back(orb.pose.position);
                });
            }
            if (!ParticlePool::instance) AddParticlePool(managers.CreateChild("ParticlePool"));
            if (!LocalPlayerData::instance) managers.Add<LocalPlayerData>();
            // PENDING(stations): zones of their own round the stations until the stations bring theirs.
            if (runtime.FindAllByTag(tags::kReplenisher).empty()) {
                // The names come out as replenisherBlue and replenisherRed. Each lookup is
                // dereferenced at once, so the map must hold both.
                for (const char* team : {"Blue", "Red"}) {
                    Object& station = *runtime.FindByName(fmt::format("replenisher{}", team));
                    station.Add<replenisher>().teamName = team;
                    // The trigger sits on a child that carries the tag and the layer, while the
                    // replenisher component stays on the station itself.
                    Object& zone = station.CreateChild("Zone");
                    zone.tag = tags::kReplenisher;
                    zone.layer = layers::kZone;
                    SphereCollider& reach = zone.Add<SphereCollider>();
                    reach.SetRadius(4);
                    reach.SetTrigger(true);
                    // The component keeps hold of its zone, which lets the last test move the
                    // trigger away. The tests stand 2 units beside a station, well inside the
                    // radius of 4.
                    station.Get<replenisher>()->sphereCollider = reach;
                }
            }
        });
    });
    return registry;
}

/// Three players on Westland, Blue, Red and Blue, each with the map's packs and orbs on their own screen.
class MapPickups : public testing::Test {
protected:
    // The half second before Put matters, because Put needs player 0's avatar to exist on its own
    // client.
    MapPickups() {
        room.GiveTitleData();
        StartMatch(room, std::array{Team::Blue, Team::Red, Team::Blue}, kPickupsMap);
        room.cluster.Run(0.5s);
        // Out of the reach of its base's station, which would heal it.
        Put(0, kAway);
    }

    // To be called inside a member's Do, and only while that client has an avatar, since
    // localPlayer is dereferenced directly.
    static Object& Own() { return *GameManager::instance->localPlayer; }
    template <class Kind>
    static Kind& Only() {
        // Throws for none as well as for several, so a test cannot go on with the wrong pack.
        const std::vector<Ref<Kind>> all = Runtime::Current().FindAll<Kind>();
        if (all.size() != 1) throw std::runtime_error("not one of a kind");
        return *all.front();
    }
    /// The copy on `viewer` of the avatar that `owner` controls.
    Object& CopyOf(std::size_t owner, std::size_t viewer) { return AvatarCopy(room, owner, viewer); }
    /// Jumps the avatar of `owner` there, and waits until the others have seen it arrive.
    void Put(std::size_t owner, Vec3 at) {
        // Only the ground position of the target counts: the avatar is set down at height 5, so a
        // pack's own position can be passed as it is. The jump is made on the owner's client,
        // which controls the avatar. The half second that follows also counts toward every heal,
        // absence and stint that a test measures.
        room[owner].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(Flat(at) + kUp * 5.0f); });
        room.cluster.Run(0.5s);
    }
    Vec3 HealthPackPosition() {
        return room[0].Do([] { return Only<HealthPack>().GetObject().Position(); });
    }
    template <class Kind>
    std::vector<bool> ShownOnEach() {
        // One entry for each member in room order, ready to compare whole with kEverywhere or
        // kNowhere.
        std::vector<bool> shown;
        for (OneRoom::Member& member : room.Members())
            member.Do([&] { shown.push_back(Only<Kind>().IsShown()); });
        return shown;
    }
    // Each client keeps its own progress, which is how the tests tell that only the taker was
    // charged.
    static int Charge() { return UltimateManager::instance->ultimateProgress; }

    // The registry goes in here, so the members know the extra scene before the constructor body
    // asks StartMatch for it by name.
    OneRoom room{3, {.maxPlayers = 6}, PickupsRegistry()};
};

// Three entries, one for each member of the fixture's room; the lengths have to change together.
const std::vector<bool> kEverywhere{true, true, true};
const std::vector<bool> kNowhere{false, false, false};

TEST_F(MapPickups, TheMapHasOnePackOfEachKindAndTwoOrbsOnItsPoints) {
    room[0].Do([] {
        EXPECT_EQ(Runtime::Current().FindAll<HealthPack>().size(), 1u);
        EXPECT_EQ(Runtime::Current().FindAll<AmmoPack>().size(), 1u);
        const std::vector<Ref<Collectable>> orbs = Runtime::Current().FindAll<Collectable>();
        ASSERT_EQ(orbs.size(), 2u);
        const std::vector<Vec3>& points = UltimateManager::instance->points;
        // Eight points for two orbs leave six free, which gives a taken orb somewhere else to come
        // back to.
        EXPECT_EQ(points.size(), 8u);
        for (const Ref<Collectable>& orb : orbs) {
            const Vec3 at = orb->GetObject().Position();
            EXPECT_NEAR(at.y, 5.75f, 0.01f);
            EXPECT_TRUE(
                std::ranges::any_of(points, [&](Vec3 point) { return glm::distance(point, at) < 0.01f; }));
        }
        // Two orbs on the same point would both pass the check above, so their distance from each
        // other is checked too.
        EXPECT_GT(glm::distance(orbs[0]->GetObject().Position(), orbs[1]->GetObject().Position()), 1);
    });
}

TEST_F(MapPickups, AHealthPackHealsTheHurtInFullAndIsAwayEverywhereForTenSeconds) {
    // At full health the pack is left where it lies.
    Put(0, HealthPackPosition());
    EXPECT_EQ(ShownOnEach<HealthPack>(), kEverywhere);
    Put(0, kAway);

    // The hit is taken away from the pack, and the run after it gives the 100 - 60 = 40 health
    // time to reach the other clients before the pack is touched.
    room[0].Do([] { Own().Get<PlayerHealth>()->HurtSelf(60, 0); });
    room.cluster.Run(0.5s);
    Put(0, HealthPackPosition());
    room.cluster.Run(0.5s);
    // The heal has to show on every client's copy of the avatar, not just on its owner's.
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        Object& copy = CopyOf(0, viewer);
        room[viewer].Do([&] { EXPECT_EQ(copy.Get<PlayerHealth>()->currentHealth, 100) << viewer; });
    }
    EXPECT_EQ(ShownOnEach<HealthPack>(), kNowhere);
    // Whoever stands on its spot meanwhile gets nothing until it is back.
    room[0].Do([] { Own().Get<PlayerHealth>()->HurtSelf(30, 0); });
    // The pack was taken within the second of running above, so at most 9.5 seconds have passed
    // after this run. It must still be away, and health stays at 100 - 30 = 70.
    room.cluster.Run(8.5s);
    EXPECT_EQ(ShownOnEach<HealthPack>(), kNowhere);
    room[0].Do([] { EXPECT_EQ(Own().Get<PlayerHealth>()->currentHealth, 70); });
    // This second carries the clock past ten. The pack comes back, finds the hurt avatar standing
    // on it and is taken at once, so it is hidden again at the check below.
    room.cluster.Run(1s);
    room[0].Do([] { EXPECT_EQ(Own().Get<PlayerHealth>()->currentHealth, 100); });
    EXPECT_EQ(ShownOnEach<HealthPack>(), kNowhere);

    Put(0, kAway);
    // Together with the half second in Put this outlasts the second absence, and nobody stands on
    // the spot to take the pack again.
    room.cluster.Run(10s);
    EXPECT_EQ(ShownOnEach<HealthPack>(), kEverywhere);
}

TEST_F(MapPickups, OnlyTheOwnersClientTakesAnAmmoPackAndOnlyForAPoolThatIsNotFull) {
    const Vec3 pack = room[0].Do([] { return Only<AmmoPack>().GetObject().Position(); });
    // The others hold no count of this player's rounds, and must not take the pack for it.
    Put(0, pack);
    EXPECT_EQ(ShownOnEach<AmmoPack>(), kEverywhere);
    Put(0, kAway);

    // With 30 of 100 rounds the pool has room, so the same touch now takes the pack and fills the
    // pool.
    room[0].Do([] { Own().Get<PlayerAmmo>()->currentAmmo = 30; });
    Put(0, pack);
    room[0].Do([] { EXPECT_EQ(Own().Get<PlayerAmmo>()->currentAmmo, 100); });
    EXPECT_EQ(ShownOnEach<AmmoPack>(), kNowhere);
    // The avatar is still on the spot when the pack returns, but its pool is full, so the pack
    // stays and is seen by all afterwards.
    room.cluster.Run(10s);
    Put(0, kAway);
    EXPECT_EQ(ShownOnEach<AmmoPack>(), kEverywhere);
}

TEST_F(MapPickups, AnOrbChargesItsTakerOnlyAndStandsElsewhereOnEveryClientThreeSecondsLater) {
    // Kept by value, as the place that the orb must have left by the end of the test.
    const Vec3 orb =
        room[0].Do([] { return Runtime::Current().FindAll<Collectable>().front()->GetObject().Position(); });
    // While the ultimate runs an orb is passed by.
    room[0].Do([] { UltimateManager::instance->isUltimateActive = true; });
    Put(0, orb);
    room[0].Do([] {
        UltimateManager::instance->isUltimateActive = false;
        EXPECT_EQ(Charge(), 0);
    });
    // Stepping off and on again makes a fresh touch, now that the ultimate no longer runs.
    Put(0, kAway);

    Put(0, orb);
    room[0].Do([] { EXPECT_EQ(Charge(), Collectable::kCharge); });
    // One orb is hidden on each client and the other stays in play, while the charge shows on
    // client 0 alone.
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        room[viewer].Do([&] {
            if (viewer != 0) {
                EXPECT_EQ(Charge(), 0);
            }
            const auto hidden =
                std::ranges::count_if(Runtime::Current().FindAll<Collectable>(),
                                      [](const Ref<Collectable>& each) { return !each->IsShown(); });
            EXPECT_EQ(hidden, 1) << viewer;
        });
    }
    room.cluster.Run(3s);
    // Every client has the two orbs at the same two points, neither of them the one just left.
    std::vector<std::vector<Vec3>> seen;
    for (OneRoom::Member& member : room.Members()) {
        member.Do([&] {
            std::vector<Vec3>& here = seen.emplace_back();
            for (const Ref<Collectable>& each : Runtime::Current().FindAll<Collectable>()) {
                EXPECT_TRUE(each->IsShown());
                here.push_back(each->GetObject().Position());
            }
        });
    }
    // Comparing by index relies on FindAll listing the orbs in the same order on each client.
    for (std::size_t viewer = 1; viewer < 3; ++viewer) {
        for (std::size_t i = 0; i < 2; ++i) EXPECT_LT(glm::distance(seen[viewer][i], seen[0][i]), 0.01f);
    }
    // Client 0's orbs are enough here, because the loop above has tied the other clients' orbs to
    // them.
    for (const Vec3 at : seen[0]) EXPECT_GT(glm::distance(at, orb), 1);
}

TEST_F(MapPickups, ADropGivesItsEffectOnTheTouchersOwnClientAndVanishesEverywhere) {
    const Vec3 spot{3, 5.75f, -12};
    std::vector<Ref<Object>> drops;
    // Each client has a pool of its own, so a drop is taken and placed on every one of them. Entry
    // i of drops belongs to member i.
    for (OneRoom::Member& member : room.Members()) {
        member.Do([&] {
            Object& drop = ParticlePool::instance->GetAlphaDrop();
            drop.SetPosition(spot);
            drop.SetActive(true);
            drops.push_back(drop);
        });
    }
    // Both values are left far enough below 100 to show the whole effect: 50 + 15 = 65 health and
    // 10 + 12 = 22 rounds, besides 5 charge.
    room[0].Do([] {
        Own().Get<PlayerHealth>()->HurtSelf(50, 0);
        Own().Get<PlayerAmmo>()->currentAmmo = 10;
    });
    room.cluster.Run(0.5s);
    Put(0, spot);
    room[0].Do([] {
        EXPECT_EQ(Charge(), 5);
        EXPECT_EQ(Own().Get<PlayerHealth>()->currentHealth, 65);
        EXPECT_EQ(Own().Get<PlayerAmmo>()->currentAmmo, 22);
    });
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        room[viewer].Do([&] {
            EXPECT_FALSE(drops[viewer]->IsActive()) << viewer;
            // The list must hold the drop exactly once; a second entry could hand the same object
            // out twice.
            EXPECT_EQ(std::ranges::count(ParticlePool::instance->alphaDrop, drops[viewer]), 1) << viewer;
            if (viewer != 0) {
                EXPECT_EQ(Charge(), 0);
            }
        });
    }
}

TEST_F(MapPickups, ADropThatNobodyTouchesGoesBackToThePoolOnceAfterTenSeconds) {
    Ref<Object> drop = room[1].Do([] {
        Object& taken = ParticlePool::instance->GetAlphaDrop();
        taken.SetPosition({3, 5.75f, 12});
        taken.SetActive(true);
        return Ref<Object>(taken);
    });
    // Still there after 9.5 seconds and gone after 10.5, which brackets the ten seconds.
    room.cluster.Run(9.5s);
    room[1].Do([&] { EXPECT_TRUE(drop->IsActive()); });
    room.cluster.Run(1s);
    room[1].Do([&] {
        EXPECT_FALSE(drop->IsActive());
        EXPECT_EQ(std::ranges::count(ParticlePool::instance->alphaDrop, drop), 1);
    });
}

TEST_F(MapPickups, LeavingTheMapsBoundsStartsTheCountdownAndComingBackStopsIt) {
    // Far outside the map on Blue's side. The wait inside Put gives the bounds check time to
    // notice.
    Put(0, {0, 5, -200});
    room[0].Do([] { EXPECT_TRUE(Own().Get<PlayerMove>()->outOfBounds); });
    // The driver works on client 0's screen but steps the whole cluster, so all clients stay in
    // time with each other.
    harness::UiDriver hand{room[0].client.GetRuntime(), [this] { room.cluster.Step(); }};
    EXPECT_TRUE(hand.IsVisible("OutOfBounds"));
    Put(0, kAway);
    room[0].Do([] { EXPECT_FALSE(Own().Get<PlayerMove>()->outOfBounds); });
    EXPECT_FALSE(hand.IsVisible("OutOfBounds"));
}

TEST_F(MapPickups, TheCartHealsItsRidersAndCountsTheirTimeAndChargeOnceThePayloadRuns) {
    const Vec3 beside = room[0].Do([] {
        Object& cart = *Runtime::Current().FindAllByTag(tags::kCart).front();
        return cart.Position() + cart.Right() * 2.0f;
    });
    const auto manager = [] { return Own().Get<PlayerManager>(); };
    room[0].Do([] { Own().Get<PlayerHealth>()->HurtSelf(50, 0); });
    room.cluster.Run(0.5s);
    // The first half of the test needs an idle payload. Were it running already, the checks for no
    // stint and no charge would mean nothing, so the test stops here.
    ASSERT_FALSE(room[0].Do([] { return PayloadManager::payloadActivated(); }));
    Put(0, beside);
    // A tick of healing on arrival and one every half second, and nothing else before the payload starts.
    const int arrived = room[0].Do([] { return Own().Get<PlayerHealth>()->currentHealth; });
    // The hit left 50 and a tick is worth 4. A second tick may fall within Put's half second,
    // hence a lower bound here and an exact step from this value below.
    EXPECT_GE(arrived, 54);
    room.cluster.Run(1s);
    room[0].Do([&] {
        EXPECT_EQ(Own().Get<PlayerHealth>()->currentHealth, arrived + 8);
        EXPECT_FALSE(manager()->isOnObjective);
        EXPECT_EQ(Charge(), 0);
    });
    room.Await([&] { return room[0].Do([] { return PayloadManager::payloadActivated(); }); }, 20s);
    room.cluster.Run(2s);
    room[0].Do([&] {
        EXPECT_TRUE(manager()->isOnObjective);
        // Two seconds of riding, with slack for the moment at which the payload started. Charge
        // grows by about 2 a second, which makes about 4.
        EXPECT_NEAR(manager()->objectiveTime, 2, 0.6f);
        EXPECT_NEAR(Charge(), 4, 1);
    });
    // Leaving hands the stint over and starts the next one from nothing.
    const float stint = room[0].Do([&] { return manager()->objectiveTime; });
    // The stint has to be read before this jump, because leaving sets objectiveTime back to 0 and
    // only LocalPlayerData still holds the time.
    Put(0, beside + Vec3(0, 0, 8));
    room[0].Do([&] {
        EXPECT_FALSE(manager()->isOnObjective);
        EXPECT_EQ(manager()->objectiveTime, 0);
        EXPECT_NEAR(LocalPlayerData::instance->GetObjectiveTime(), stint, 0.6f);
        EXPECT_FALSE(manager()->payloadReplenishing);
    });
}

TEST_F(MapPickups, DeathOnTheCartEndsItsHealingAndItsStint) {
    const Vec3 beside = room[0].Do([] {
        Object& cart = *Runtime::Current().FindAllByTag(tags::kCart).front();
        return cart.Position() + cart.Right() * 2.0f;
    });
    Put(0, beside);
    // The avatar is unhurt here, so this flag tells that it stands at the cart, not that it needs
    // health.
    room[0].Do([] { EXPECT_TRUE(Own().Get<PlayerManager>()->payloadReplenishing); });
    // The beam runs from the cart to the avatar, and follows it.
    room.cluster.Run(1.5s);
    room[0].Do([] {
        const Ref<HealTether> beam = Own().Get<PlayerManager>()->currentPayloadTether;
        ASSERT_TRUE(beam);
        const std::vector<Vec3>& points = beam->GetObject().Get<Line>()->points;
        ASSERT_EQ(points.size(), 2u);
        EXPECT_LT(glm::distance(points.back(), Own().Position()), 0.01f);
    });
    // More than the full 100, so health has to stop at 0. The second that follows would hold two
    // healing ticks, so a health still at 0 shows that they ended with the death.
    room[0].Do([] { Own().Get<PlayerHealth>()->HurtSelf(250, 0); });
    room.cluster.Run(1s);
    room[0].Do([] {
        EXPECT_TRUE(Own().Get<PlayerHealth>()->dead);
        EXPECT_FALSE(Own().Get<PlayerManager>()->payloadReplenishing);
        EXPECT_EQ(Own().Get<PlayerHealth>()->currentHealth, 0);
    });
}

TEST_F(MapPickups, OnlyTheOwnTeamsStationHealsAndOnlyWhileItStandsThere) {
    // Hands back a Ref, so that the station can be kept from one Do to the next.
    const auto station = [&](const char* name) {
        return room[0].Do(
            [&] { return Ref<replenisher>(*Runtime::Current().FindByName(name)->Get<replenisher>()); });
    };
    const Ref<replenisher> own = station("replenisherBlue");
    const Ref<replenisher> other = station("replenisherRed");
    const auto at = [&](const Ref<replenisher>& which) {
        return room[0].Do([&] { return which->GetObject().Position() + Vec3(2, 0, 0); });
    };
    const auto health = [&] { return room[0].Do([] { return Own().Get<PlayerHealth>()->currentHealth; }); };
    const auto manager = [] { return Own().Get<PlayerManager>(); };
    // Health drops to 40, and rounds and shield are set low as well, so that each kind of refill
    // can show.
    room[0].Do([] {
        Own().Get<PlayerHealth>()->HurtSelf(60, 0);
        Own().Get<PlayerAmmo>()->currentAmmo = 20;
        Own().Get<PlayerShield>()->health = 200;
    });

    // The other team's station is noted, and does nothing else.
    Put(0, at(other));
    EXPECT_EQ(health(), 40);
    room[0].Do([&] {
        EXPECT_EQ(manager()->theReplenisher.Get(), other.Get());
        EXPECT_FALSE(manager()->replenishing);
    });

    // Its own heals 4 each twentieth of a second and refills the rounds and the shield 4 at a time.
    Put(0, kAway);
    Put(0, at(own));
    // Put's half second holds ten ticks: 10 * 4 = 40 on top of the 40 left, give or take one tick.
    EXPECT_NEAR(health(), 40 + 40, 4);
    // Ten more ticks. Health would come to 120 but stops at 100, and the rounds go from 20 to 20 +
    // 20 * 4 = 100.
    room.cluster.Run(0.5s);
    room[0].Do([&] {
        EXPECT_TRUE(manager()->replenishing);
        EXPECT_EQ(Own().Get<PlayerHealth>()->currentHealth, 100);
        EXPECT_EQ(Own().Get<PlayerAmmo>()->currentAmmo, 100);
    });
    // The shield fills as the health does, and the others see it as its owner does.
    const int shield = room[0].Do([] { return Own().Get<PlayerShield>()->health; });
    // Twenty ticks of 4 would bring the shield from 200 to 280. The lower bound asks for more than
    // the first ten ticks gave.
    EXPECT_THAT(shield, testing::AllOf(testing::Gt(240), testing::Lt(300)));
    Object& seen = CopyOf(0, 1);
    room[1].Do([&] { EXPECT_EQ(seen.Get<PlayerShield>()->health, shield); });
    // Going in again does not heal twice as fast.
    Put(0, kAway);
    room[0].Do([] { Own().Get<PlayerHealth>()->HurtSelf(60, 0); });
    room.cluster.Run(0.1s);
    room[0].Do([] { EXPECT_FALSE(Own().Get<PlayerManager>()->replenishing); });
    Put(0, at(own));
    room.cluster.Run(0.1s);
    Put(0, kAway);
    Put(0, at(own));
    // Health is full again by now, so the hit leaves 60. A tenth of a second holds two ticks,
    // which makes 68; healing doubled by the second entry would make 76, outside the margin.
    room[0].Do([] { Own().Get<PlayerHealth>()->HurtSelf(40, 0); });
    room.cluster.Run(0.1s);
    EXPECT_NEAR(health(), 60 + 8, 4);

    // A station that goes while its player stands in it heals no more.
    room[0].Do([&] {
        own->destroyed = true;
        // Lifting the trigger far above the map takes the zone off the avatar while the station
        // object itself stays.
        own->sphereCollider->SetCenter({0, 500, 0});
    });
    room.cluster.Run(0.2s);
    // Health is still short of 100, at about 68 + 16 = 84 at most, so any further healing would
    // show in the next half second.
    const int left = health();
    room.cluster.Run(0.5s);
    EXPECT_EQ(health(), left);
    room[0].Do([&] { EXPECT_FALSE(manager()->replenishing); });
}

}  // namespace
}  // namespace railhead::test
