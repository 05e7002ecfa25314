/*
 * Fights with shotguns on three clients and checks what a volley costs, how its pellets' damage
 * falls off, and which client sees which effect. Volley() presses and releases the aim on the
 * owner's avatar, and the release fires. The tests then compare ammunition and credited damage on
 * the owner's client, and the number of free pooled effects on whichever client should or
 * shouldn't have shown one. Damage bounds are divided by Factor(), which measures from the gun's
 * real fire point. Successive volleys need a pause for the reload between them.
 */
#include "game/weapons/guns/shotgun.h"

#include "base/numbers.h"
#include "content/match/weapons/shotgun.h"
#include "engine/ui/image.h"
#include "game/match/damage/health.h"
#include "game/weapons/guns/shotgun_references.h"
#include "game/weapons/rifle_fight.h"

namespace railhead::test {
namespace {

constexpr char kGunner[] = "Gunner";

/// The rifleman's small avatar with the shotgun in place of the rifle.
void BuildGunner(Object& root) {
    root.tag = tags::kPlayer;
    root.Add<NetworkObject>();
    root.Add<CapsuleCollider>([](CapsuleCollider& body) {
        body.SetRadius(0.6f);
        body.SetHeight(2.4f);
        body.SetCenter({0, 1.2f, 0});
    });
    PlayerManager& manager = root.Add<PlayerManager>();
    // Disabled, so that its own update doesn't overwrite the aim fields that Volley() sets.
    PlayerMove& move = root.Add<PlayerMove>([](PlayerMove& added) { added.SetEnabled(false); });
    PlayerAmmo& ammo = root.Add<PlayerAmmo>([](PlayerAmmo& added) {
        added.maxAmmo = 20;
        added.currentAmmo = 20;
    });
    root.Add<PlayerHealth>();
    PlayerShield& shield = root.Add<PlayerShield>([](PlayerShield& added) { added.SetEnabled(false); });
    Object& gun = root.CreateChild("Gun", {0.3f, 1.2f, 0.4f});
    // The -0.3 cancels the gun's sideways offset, which puts the muzzle on the avatar's centre
    // line, 1.2 up and 0.9 ahead.
    Object& firePoint = gun.CreateChild("FirePoint", {-0.3f, 0, 0.5f});
    firePoint.CreateChild("RayOrigin");
    RigShotgun(gun, {.firePoint = firePoint, .barrelTip = firePoint});
    Weapon& shotgun = AddShotgun(root);
    shotgun.playerMove = move;
    shotgun.playerManager = manager;
    shotgun.playerAmmo = ammo;
    shotgun.playerShield = shield;
    shotgun.SetWeaponReferences(gun);
}

std::shared_ptr<const Registry> GunnerTemplates() {
    auto registry = std::make_shared<Registry>(*GameRegistry());
    registry->AddTemplate(kGunner, BuildGunner);
    return registry;
}

/// A deployable of the other team that notes each hit it is told of.
class Target : public Health {
public:
    // Kept as int, so that matchers compare and print numbers instead of characters.
    std::vector<int> hits;

    void AddDamage(std::uint8_t amount, std::uint8_t weapon) override {
        // Checked on each hit, so the tests themselves need to look only at the amounts.
        EXPECT_EQ(weapon, weapon_bytes::kShotgun);
        hits.push_back(amount);
    }
};

/// The gun fight with shotguns.
class ShotgunFight : public GunFight {
protected:
    ShotgunFight()
        : GunFight(GunnerTemplates(), kGunner,
                   {title::kShotgunDamage, title::kShotgunDamageUltimate, title::kShotgunExtraBullet}) {}

    Shotgun& Gun(std::size_t owner) { return *Avatar(owner, owner).Get<Shotgun>(); }
    /// The fall-off that a pellet from player 0 on an object standing at `spot` suffers.
    float Factor(Vec3 spot) {
        // Measures to the object's origin at its feet, not to the point struck. For {0, 5, 2} the
        // offsets are 1.2 down and 1.1 ahead, about 1.63 in all. The lower clamp keeps a close
        // target from taking more than the full roll.
        return room[0].Do(
            [&] { return std::clamp(glm::distance(Gun(0).firePoint->Position(), spot), 1.0f, 20.0f); });
    }

    /// Holds the aim ready for a frame, then lets go.
    void Volley(std::size_t owner) {
        PlayerMove& move = Move(owner);
        move.aim = true;
        move.readyToFire = true;
        move.r_moveDirection = kForward;
        // The gun needs one frame with the aim held, or there would be no release to react to.
        room.cluster.Step();
        // readyToFire stays set on purpose: the release fires only while ready, and the gun clears
        // the flag itself.
        move.aim = false;
        move.r_moveDirection = {};
        room.cluster.Run(0.1s);
    }
};

TEST_F(ShotgunFight, AVolleySpendsOneRoundAndItsPelletsFallOffWithTheDistanceToTheTarget) {
    struct Case {
        float distance;
        bool extra;
        std::size_t pellets;
    };
    // Covers two distances with the extra pellet and one without, so both fall-off and pellet
    // count vary.
    for (const Case test : {Case{2, true, 5}, Case{5, true, 5}, Case{4, false, 4}}) {
        SCOPED_TRACE(testing::Message() << test.distance << " units, extra pellet " << test.extra);
        const Vec3 spot{0, 5, test.distance};
        Place(1, spot);
        room[0].Do([&] { Gun(0).extraBullet = test.extra; });
        const float ammo = Ammo(0).currentAmmo;
        const float dealt = DamageDealt(0);
        // Client 1 is asked about impacts and client 2 about blasts; neither owns the gun, so both
        // depend on the owner's messages.
        const std::size_t impacts = Free(1, &ParticlePool::availableProjectileCollisions);
        const std::size_t blasts = Free(2, &ParticlePool::availableShotgunParticles);

        Volley(0);
        EXPECT_EQ(Ammo(0).currentAmmo, ammo - 1);
        // Taken after the volley, from where the fire point stands on the owner's client.
        const float factor = Factor(spot);
        const float pellets = static_cast<float>(test.pellets);
        // At 2 units, five pellets must deal between 100 / 1.63 and 130 / 1.63, about 61 to 80.
        // The 0.01 absorbs float rounding.
        EXPECT_GE(DamageDealt(0) - dealt, pellets * 20 / factor - 0.01f);
        EXPECT_LE(DamageDealt(0) - dealt, pellets * 26 / factor + 0.01f);
        EXPECT_EQ(Free(1, &ParticlePool::availableProjectileCollisions), impacts - test.pellets)
            << "the others see an impact where each pellet struck";
        EXPECT_EQ(Free(2, &ParticlePool::availableShotgunParticles), blasts - 1) << "and one blast";
        // Outlasts the reload; otherwise the next case's volley would fire nothing.
        room.cluster.Run(0.6s);
    }
}

TEST_F(ShotgunFight, InUltimateModeTheOwnerSeesTheUltimateBlastAndRollsHigherWhileTheOthersSeeTheNormalOne) {
    // All three clients know of the mode, so the normal blast seen by the others isn't for want of
    // the flag.
    for (std::size_t viewer : {0u, 1u, 2u})
        room[viewer].Do([&] { Avatar(viewer, 0).Get<PlayerManager>()->ultimateMode = true; });
    const Vec3 spot{0, 5, 2};
    Place(1, spot);
    const std::size_t ownBlasts = Free(0, &ParticlePool::availableShotgunUltimateParticles);
    const std::size_t ownImpacts = Free(0, &ParticlePool::availableProjectileUltimateCollisions);
    const std::size_t seenBlasts = Free(2, &ParticlePool::availableShotgunParticles);
    const std::size_t seenUltimate = Free(2, &ParticlePool::availableShotgunUltimateParticles);
    Volley(0);
    EXPECT_EQ(Free(0, &ParticlePool::availableShotgunUltimateParticles), ownBlasts - 1);
    // Five pellets without setting extraBullet, so the extra one is in play from the start.
    EXPECT_EQ(Free(0, &ParticlePool::availableProjectileUltimateCollisions), ownImpacts - 5);
    EXPECT_EQ(Free(2, &ParticlePool::availableShotgunParticles), seenBlasts - 1);
    // Unchanged: the ultimate blast stays on the owner's screen.
    EXPECT_EQ(Free(2, &ParticlePool::availableShotgunUltimateParticles), seenUltimate);
    const float factor = Factor(spot);
    // No starting value is needed, as this is the first damage of the test: about 92 to 117 at
    // factor 1.63.
    EXPECT_GE(DamageDealt(0), 5 * 30 / factor - 0.01f);
    EXPECT_LE(DamageDealt(0), 5 * 38 / factor + 0.01f);
}

TEST_F(ShotgunFight, AReleaseDuringTheReloadOrWithoutAmmunitionFiresNothing) {
    Volley(0);
    ASSERT_EQ(Ammo(0).currentAmmo, 19);
    EXPECT_GT(Gun(0).reloadTimer, 0);
    // Comes about 0.1 s after the first volley, while reloadTimer is still above zero.
    Volley(0);
    EXPECT_EQ(Ammo(0).currentAmmo, 19) << "still reloading";
    EXPECT_FALSE(Avatar(0, 0).Get<PlayerMove>()->readyToFire) << "the hold is over: press again";

    room.cluster.Run(0.5s);
    EXPECT_LE(Gun(0).reloadTimer, 0);
    // A single round separates the two edges: one left still fires, none left doesn't.
    Ammo(0).currentAmmo = 1;
    Volley(0);
    EXPECT_EQ(Ammo(0).currentAmmo, 0) << "the last round fires";
    // Waits out the reload, so that the empty gun alone can be what stops the next volley.
    room.cluster.Run(0.6s);

    const float dealt = DamageDealt(0);
    Volley(0);
    EXPECT_EQ(DamageDealt(0), dealt);
    EXPECT_LE(Gun(0).reloadTimer, 0) << "an empty release starts no reload";
}

TEST_F(ShotgunFight, ADeployableTakesTheFixedDamageFallenOffAndATeamMateOnlyTheImpact) {
    const Vec3 spot{0, 5, 3};
    Target& target = *room[0].Do([&] {
        Object& turret = Runtime::Current().GetScenes().Active().Create("Turret", spot);
        turret.tag = tags::kDestroyable;
        turret.layer = layers::kRed;
        // Reaches from the feet to the avatar's height and is 2 wide, so that the whole spread
        // strikes it.
        turret.Add<BoxCollider>([](BoxCollider& box) {
            box.SetCenter({0, 1.2f, 0});
            box.SetSize({2, 2.4f, 0.5f});
        });
        Target& health = turret.Add<Target>([](Target& added) { added.team = Team::Red; });
        turret.Add<MultiDamageCollider>().health = health;
        return &health;
    });
    Volley(0);
    // For depth 3 the factor is about 2.42, and 20 / 2.42 = 8.27 before ToByte makes it a whole
    // amount. No roll is involved, so all pellets must match exactly.
    const int each = ToByte(20 / Factor(spot));
    EXPECT_THAT(target.hits, testing::Each(each));
    // Needed beside the matcher above, which an empty list would also satisfy.
    EXPECT_EQ(target.hits.size(), 5u);

    // The target reference dangles from here on and must not be used again.
    room[0].Do([&] { target.GetObject().Destroy(); });
    // Moves the opponent out of the line of fire, so that no pellet can pass the team-mate and
    // earn damage.
    Place(1, {6, 5, 6});
    Place(2, {0, 5, 3});
    room.cluster.Run(0.6s);
    const std::size_t impacts = Free(0, &ParticlePool::availableProjectileCollisions);
    const std::size_t seen = Free(1, &ParticlePool::availableProjectileCollisions);
    Volley(0);
    // Still zero after both volleys, so the hits on the deployable earned no credit either.
    EXPECT_EQ(DamageDealt(0), 0);
    EXPECT_EQ(Free(0, &ParticlePool::availableProjectileCollisions), impacts - 5);
    EXPECT_EQ(Free(1, &ParticlePool::availableProjectileCollisions), seen) << "nobody else is told";
}

TEST_F(ShotgunFight, OnlyTheOwnerTellsTheOthersOfAVolleyOrOfAPelletThatStruck) {
    const std::size_t blasts = Free(2, &ParticlePool::availableShotgunParticles);
    const std::size_t impacts = Free(2, &ParticlePool::availableProjectileCollisions);
    // Client 1 sends from its copy of player 0's gun, which it doesn't own.
    room[1].Do([&] {
        Shotgun& copy = *Avatar(1, 0).Get<Shotgun>();
        // Qualified, because the Target class above hides the network's Target in this namespace.
        copy.Call<&Shotgun::_FireShotgun>(railhead::Target::Others, Vec3{0, 6, 1}, kNoRotation);
        copy.Call<&Shotgun::_ShotgunHitParticle>(railhead::Target::Others, Vec3{0, 6, 2});
    });
    room.cluster.Run(0.3s);
    // Each of the two calls is refused with one logged error, and client 2's pools below stay as
    // they were.
    room.expectedErrors = room.log.TakeErrors("may not send _");
    EXPECT_EQ(room.expectedErrors, 2);
    EXPECT_EQ(Free(2, &ParticlePool::availableShotgunParticles), blasts);
    EXPECT_EQ(Free(2, &ParticlePool::availableProjectileCollisions), impacts);
}

}  // namespace
}  // namespace railhead::test
