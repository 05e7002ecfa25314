/*
 * Three clients share one simulated room here, and the tests compare what each of them ends up
 * with after turrets are placed, hit, blocked or taken away. The fixture builds the managers in
 * every client's scene, then selects the sentry gun, so that a press on one client goes through
 * that client's ControlsManager. Effects reach the other clients while the cluster runs, which is
 * why a run stands between an action and the checks on its outcome. Scene code goes through Do or
 * Build of one client, so that the static instance pointers and Runtime::Current() resolve to that
 * client.
 */
#include "game/weapons/sentries/sentry_gun.h"

#include <gmock/gmock.h>

#include "content/match/weapons/launchers.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/projectile_pool.h"
#include "game/match/secondary_manager.h"
#include "game/weapons/rifle_fight.h"
#include "game/weapons/sentries/sentry_gun_manager.h"

namespace railhead::test {
namespace {

/// The gun fight, where each player can place a turret: player 0 (Blue) faces player 1 (Red) 4 units away,
/// and player 2 (Blue) stands aside.
class SentryFight : public GunFight {
protected:
    SentryFight()
        : GunFight(RangeTemplates(), kSoldier,
                   {title::kArDamage, title::kArDamageUltimate, title::kSentryGunDamage,
                    title::kSentryGunStartTimer}) {
        for (std::size_t i = 0; i < 3; ++i) {
            room[i].Build([&] {
                Scene& scene = Runtime::Current().GetScenes().Active();
                AddProjectilePool(scene.Create("ProjectilePool"));
                Object& items = scene.Create("Items");
                SentryGunManager& sentries = items.Add<SentryGunManager>();
                // Sentries() reads this reference later, so it must point at the manager in the
                // same client's scene.
                items.Add<SecondaryManager>().sentryGunManager = sentries;
                Object& tactical = kit::AddRow(*room[i].screen).GetObject();
                // The image sits on a row of this client's own screen; the cool-down test reads
                // its fillAmount.
                items.Add<ControlsManager>([&](ControlsManager& controls) {
                    controls.StandardButtonProgress = tactical.Add<ui::Image>();
                });
                GameManager::instance->isActive = true;
            });
        }
        room.cluster.Run(0.5s);
        // The selection dereferences SecondaryManager::instance, so it comes after every scene is
        // built and has run for a while.
        for (std::size_t i = 0; i < 3; ++i) room[i].Do([] { SecondaryManager::instance->SelectSentryGun(); });
    }

    // The instance is looked up inside Do to get the manager of that owner's client; the reference
    // stays usable outside, where tests read its fields directly.
    SentryGunManager& Sentries(std::size_t owner) {
        return *room[owner].Do([] { return SecondaryManager::instance->sentryGunManager; });
    }
    /// Its second press places the turret.
    void PlaceTurret(std::size_t owner) {
        // The first press only raises the preview. Press runs the cluster for 0.2 s each time, so
        // the second finds the preview up, and a whole placement takes 0.4 s.
        Press(owner);
        Press(owner);
    }
    /// The tactical button.
    void Press(std::size_t owner) {
        room[owner].Do([] { ControlsManager::instance->ActivateSecondary(); });
        room.cluster.Run(0.2s);
    }
    // Searches only the viewer's runtime: a turret that stands on all three clients counts as 1
    // for each viewer, not as 3.
    std::vector<Ref<SentryGun>> Turrets(std::size_t viewer) {
        return room[viewer].Do([&] { return room[viewer].client.GetRuntime().FindAll<SentryGun>(); });
    }
    // Throws because it has to return a reference: with no turret front() would be undefined, and
    // with two the choice would be arbitrary. Tests also lean on this as a check that a replaced
    // turret is gone.
    SentryGun& OnlyTurret(std::size_t viewer) {
        const auto turrets = Turrets(viewer);
        if (turrets.size() != 1) throw std::runtime_error("not exactly one turret");
        return *turrets.front();
    }
    // Looks at the viewer's copy of the owner's avatar, so the preview can be checked on other
    // players' screens as well.
    bool HasPreview(std::size_t viewer, std::size_t owner) {
        return room[viewer].Do(
            [&] { return bool(Avatar(viewer, owner).Get<PlayerManager>()->sentryBlueprint); });
    }
    int Health(std::size_t owner) {
        return room[owner].Do([&] { return Avatar(owner, owner).Get<PlayerHealth>()->currentHealth; });
    }
    /// A wall, on every client.
    void Wall(Vec3 position, Vec3 size) {
        // The wall is a plain scene object, not a networked one, so each client needs its own;
        // otherwise their physics would disagree about what is blocked.
        for (std::size_t i = 0; i < 3; ++i) {
            room[i].Build([&] {
                Object& wall = Runtime::Current().GetScenes().Active().Create("Wall", position);
                wall.Add<BoxCollider>().SetSize(size);
            });
        }
    }
};

TEST_F(SentryFight, APlacedTurretStartsAfterItsTimerAndHitsTheOpponentInFrontOfIt) {
    const int before = Health(1);
    PlaceTurret(0);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) EXPECT_EQ(Turrets(viewer).size(), 1u) << viewer;
    // "sentrygun_starttimer" is 2 s: until then nothing is fired.
    room.cluster.Run(1.5s);
    // PlaceTurret ran 0.2 s after the placing press, so about 1.7 s have passed, still short of
    // the 2 s timer.
    EXPECT_EQ(Health(1), before);
    EXPECT_FALSE(room[1].Do([&] { return OnlyTurret(1).IsActivated(); }));

    room.cluster.Run(2s);
    // By now about 3.7 s have passed since placement. The number of hits is left open; only a
    // whole number of bullets is required, so 24 would pass and 30 would not.
    const int hurt = before - Health(1);
    EXPECT_GT(hurt, 0);
    EXPECT_EQ(hurt % 12, 0) << "each bullet deals \"sentrygun_damage\"";
    EXPECT_EQ(Health(2), before);
    // A shot is booked when its bullet comes back to the pool.
    room.cluster.Run(2s);
    // At least, not exactly: the turret may score more hits during these 2 s than the hurt
    // measured before them.
    EXPECT_GE(DamageDealt(0), static_cast<float>(hurt));
    // The head turned to the target on the owner's screen and, from the stream, on the others'.
    const float yaw = room[0].Do([&] { return EulerAngles(OnlyTurret(0).head->Rotation()).y; });
    EXPECT_NEAR(room[1].Do([&] { return EulerAngles(OnlyTurret(1).head->Rotation()).y; }), yaw, 3);

    // A target that goes while it is engaged is dropped, and the turret turns idle.
    room[1].Do([&] { NetworkDestroy(Avatar(1, 1)); });
    room.cluster.Run(2s);
    EXPECT_EQ(room[0].Do([&] { return OnlyTurret(0).currentState; }), Turret::State::Scanning);
}

TEST_F(SentryFight, NeitherAWallNorATeamMateInTheWayLetsABulletThrough) {
    const int before = Health(1);
    // At z 2.6 the wall stands beyond the turret's spot near z 1.1 and before the opponent, so it
    // cuts the line of sight without blocking the placement.
    Wall({0, 6, 2.6f}, {3, 3, 0.3f});
    PlaceTurret(0);
    // Twice the start timer, so the turret is past its start when the health is compared.
    room.cluster.Run(4s);
    EXPECT_EQ(Health(1), before) << "no line of sight through the wall";

    // A team-mate in the line of fire takes the bullets, unhurt.
    for (std::size_t i = 0; i < 3; ++i) {
        room[i].Do([&] {
            for (const Ref<BoxCollider>& box : room[i].client.GetRuntime().FindAll<BoxCollider>())
                if (box->GetObject().name == "Wall") box->GetObject().Destroy();
        });
    }
    Place(2, {0, 5, 2.6f});
    room.cluster.Run(3s);
    EXPECT_EQ(Health(1), before);
    EXPECT_EQ(Health(2), before);
    EXPECT_EQ(DamageDealt(0), 0);

    // Once the team-mate steps aside the opponent is hurt, which shows that the turret was working
    // and that the body in the way was what kept the bullets off.
    Place(2, {3, 5, 0});
    room.cluster.Run(2s);
    EXPECT_LT(Health(1), before);
}

TEST_F(SentryFight, EveryClientSeesTheSameHealthAndTheDestruction) {
    PlaceTurret(0);
    // A team-mate cannot hurt it, and a hit in somebody else's name is ignored.
    room[2].Do([&] { OnlyTurret(2).AddDamage(100, 0); });
    room[1].Do([&] {
        // AddDamage takes no actor, so a direct Call is needed to let player 1 send a hit that
        // names player 2.
        OnlyTurret(1).Call<&Turret::_AddDamage>(Target::All, std::uint8_t{100}, std::uint8_t{0}, actors[2]);
    });
    room.cluster.Run(0.5s);
    // Target::All reaches three clients, and 3 lines match one refusal on each.
    EXPECT_EQ(room.log.Count("Ignored damage"), 3);
    for (std::size_t hit = 0; hit < 2; ++hit) {
        room[1].Do([&] { OnlyTurret(1).AddDamage(100, weapon_bytes::kSentryGun); });
        room.cluster.Run(0.3s);
    }
    // The turret starts with 300: two hits of 100 leave 100, so neither of the refused hits above
    // took anything. The third hit below brings it to 0 and removes it everywhere.
    for (std::size_t viewer = 0; viewer < 3; ++viewer)
        EXPECT_EQ(room[viewer].Do([&] { return OnlyTurret(viewer).health; }), 100) << viewer;

    room[1].Do([&] { OnlyTurret(1).AddDamage(100, weapon_bytes::kSentryGun); });
    room.cluster.Run(0.5s);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) EXPECT_TRUE(Turrets(viewer).empty()) << viewer;
    // The owner's manager must let go of the destroyed turret too.
    EXPECT_FALSE(room[0].Do([&] { return bool(Sentries(0).localSentry); }));
}

TEST_F(SentryFight, ACopyThatMissedTheSpawnCallTakesItsOwnerAndTeamFromTheNetwork) {
    // As a player who comes back finds it: made, with no spawn call after.
    room[0].Do([] { NetworkInstantiate("SentryGun", {0, 5, 1.1f}); });
    room.cluster.Run(0.5s);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        EXPECT_EQ(room[viewer].Do([&] { return OnlyTurret(viewer).owner; }), actors[0]) << viewer;
        EXPECT_EQ(room[viewer].Do([&] { return OnlyTurret(viewer).team; }), Team::Blue) << viewer;
    }
    room[2].Do([&] { OnlyTurret(2).AddDamage(50, 0); });
    room[1].Do([&] { OnlyTurret(1).AddDamage(50, 0); });
    room.cluster.Run(0.5s);
    // Only the opponent's 50 counts, 300 - 50 = 250. If the copies had not learned their team, the
    // team-mate's hit could count as well and leave 200.
    EXPECT_EQ(room[0].Do([&] { return OnlyTurret(0).health; }), 250);
}

TEST_F(SentryFight, TheCartRunsATurretOver) {
    PlaceTurret(0);
    for (std::size_t i = 0; i < 3; ++i) {
        room[i].Build([&] {
            // The cart starts behind player 0, away from the turret, so the turret must survive
            // its mere presence until it is moved.
            Object& cart = Runtime::Current().GetScenes().Active().Create("Cart", {0, 5, -3});
            cart.tag = tags::kCartModel;
            cart.Add<BoxCollider>().SetSize({1, 1, 1});
            // Kinematic, so that gravity and collisions do not move it and it stays where
            // SetPosition puts it.
            cart.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
        });
    }
    room.cluster.Run(0.5s);
    ASSERT_EQ(Turrets(2).size(), 1u);
    for (std::size_t i = 0; i < 3; ++i) {
        room[i].Do([&] {
            // The cart is local to each scene, so every client moves its own copy onto the
            // turret's spot.
            room[i].client.GetRuntime().FindAllByTag(tags::kCartModel).front()->SetPosition({0, 5.5f, 1.1f});
        });
    }
    room.cluster.Run(0.5s);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) EXPECT_TRUE(Turrets(viewer).empty()) << viewer;
}

TEST_F(SentryFight, ASecondPlacementReplacesTheFirstAfterTheCoolDown) {
    PlaceTurret(0);
    const Vec3 first = room[0].Do([&] { return OnlyTurret(0).GetObject().Position(); });
    EXPECT_FALSE(Sentries(0).isPlaceable);
    Press(0);
    EXPECT_FALSE(HasPreview(0, 0)) << "presses wait for the cool-down";
    const auto fill = [&] {
        return room[0].Do([] { return ControlsManager::instance->StandardButtonProgress->fillAmount; });
    };
    // About 0.4 s have passed since the placing press, 0.2 s in PlaceTurret and 0.2 s in Press, so
    // the bar has begun to fill but is below half. Another 3 s fill it.
    EXPECT_GT(fill(), 0.0f);
    EXPECT_LT(fill(), 0.5f);

    room.cluster.Run(3s);
    EXPECT_TRUE(Sentries(0).isPlaceable);
    EXPECT_FLOAT_EQ(fill(), 1);
    // Moving the player gives the second turret another position, so the comparison below can tell
    // it from the first.
    Place(0, {-3, 5, 0});
    PlaceTurret(0);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        const Vec3 now = room[viewer].Do([&] { return OnlyTurret(viewer).GetObject().Position(); });
        EXPECT_NE(now, first) << viewer;
    }
}

TEST_F(SentryFight, ABlockedSpotHoldsThePlacementAndANewPreviewStartsClear) {
    Press(0);
    // The wall arrives after the preview is up, and the run that follows gives the preview time to
    // notice it before the second press.
    Wall({0, 5.5f, 1.1f}, {1, 1, 1});
    room.cluster.Run(0.2s);
    Press(0);
    EXPECT_TRUE(HasPreview(0, 0));
    EXPECT_TRUE(Turrets(0).empty());

    // Removed while blocked, the next preview on a clear spot still places at the second press.
    room[0].Do([&] { Sentries(0).CancelSentryBlueprint(true); });
    room.cluster.Run(0.2s);
    Place(0, {-3, 5, 0});
    PlaceTurret(0);
    EXPECT_EQ(Turrets(2).size(), 1u);

    // The place button places even on a blocked spot, and starts no cool-down.
    room.cluster.Run(3.5s);
    Place(0, {0, 5, 0});
    Press(0);
    room[0].Do([&] { Sentries(0).SpawnSentry(); });
    room.cluster.Run(0.3s);
    EXPECT_EQ(Turrets(2).size(), 1u);
    // PlaceTurret leaves isPlaceable false at this point, while SpawnSentry called directly leaves
    // it true.
    EXPECT_TRUE(Sentries(0).isPlaceable);
}

TEST_F(SentryFight, ChoosingAnotherItemOrDyingLeavesNoPreviewAndLeavingNoTurret) {
    PlaceTurret(0);
    // After the cool-down a press raises a preview while the earlier turret still stands, so the
    // next step has both to remove.
    room.cluster.Run(3s);
    Press(0);
    // Checked on another client, so that the later absence there means the preview was removed and
    // not that it never arrived.
    ASSERT_TRUE(HasPreview(1, 0));
    room[0].Do([] { SecondaryManager::instance->SelectSecondary("Melee"); });
    room.cluster.Run(0.3s);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        EXPECT_FALSE(HasPreview(viewer, 0)) << viewer;
        EXPECT_TRUE(Turrets(viewer).empty()) << viewer;
    }

    room[0].Do([] { SecondaryManager::instance->SelectSecondary("SentryGun"); });
    PlaceTurret(0);
    room.cluster.Run(3s);
    Press(0);
    room[0].Do([&] { Avatar(0, 0).Get<PlayerHealth>()->TakeDamage(500, "test"); });
    room.cluster.Run(0.3s);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) EXPECT_FALSE(HasPreview(viewer, 0)) << viewer;
    EXPECT_EQ(Turrets(1).size(), 1u) << "dying takes only the preview";

    room[0].Do([&] { room[0].Rooms().LeaveRoom(false); });
    room.cluster.Run(1s);
    // Only players 1 and 2 are asked, as player 0 has left the room.
    EXPECT_TRUE(Turrets(1).empty());
    EXPECT_TRUE(Turrets(2).empty());
}

}  // namespace
}  // namespace railhead::test
