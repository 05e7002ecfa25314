/*
 * Runs an animated character in a small world and measures where its body, gun and feet end up.
 * Walker sets the animator's parameters as a player's controls would, steps the world, and reads
 * the result from bones and attach points. The tests cover running, rolling, aiming, remote
 * movement, melee, death and respawn; the last one checks that combat effects finish in time.
 */
#include "content/actors/character.h"

#include <gtest/gtest.h>

#include "content/effects/combat_effects.h"
#include "support/world.h"

namespace railhead::test {
namespace {

constexpr float kNormalSpeed = 2.0f / 3;

struct Walker {
    explicit Walker(bool headless = true) : world({.headless = headless}) {}

    void Steer(float h, float v, float speed = kNormalSpeed) {
        animator.SetFloat("H", h);
        animator.SetFloat("V", v);
        animator.SetFloat("Speed", speed);
    }
    /// Degrees between the gun and the way the character faces.
    float AimError() const { return Angle(character.gun.firePoint->Forward(), avatar.Forward()); }
    // In the avatar's own space, so the expected numbers hold wherever it stands and whichever way
    // it faces.
    Vec3 Muzzle() const { return avatar.PointToLocal(character.gun.firePoint->Position()); }
    float HeadHeight() const { return character.points.hair->Position().y; }

    // The order matters: the avatar is created in the world, the character is built on the avatar,
    // and the animator is taken from the character.
    World world;
    Object& avatar = world.Create("Avatar");
    Character character = BuildCharacter(avatar);
    Animator& animator = *character.animator;
};

TEST(Character, RunsAlongTheStickAndRollsWhereItFaces) {
    Walker walker;
    // Facing along x while the stick points along -z tells the two rules apart: the run ends at z
    // = -4, so it follows the stick in world axes, and the roll then adds 5 in x, the way the
    // avatar faces.
    walker.avatar.SetRotation(Euler(0, 90, 0));

    walker.Steer(0, -0.9f);
    walker.world.Step(60);
    EXPECT_LT(glm::distance(walker.avatar.Position(), {0, 0, -4}), 0.01f);

    walker.Steer(0, 0, 0);
    walker.animator.SetBool("Roll", true);
    walker.world.Step(48);
    EXPECT_LT(glm::distance(walker.avatar.Position(), {5, 0, -4}), 0.3f);
}

TEST(Character, AimsTrueFromTheFirstFrameToJustAfterReleaseWhicheverWayItRuns) {
    for (const bool headless : {true, false}) {
        Walker walker(headless);
        for (float heading = 0; heading < 360; heading += 30) {
            walker.Steer(std::sin(glm::radians(heading)), std::cos(glm::radians(heading)));
            walker.world.Run(0.6s);
            // The gun must be well off target before aiming starts, or the check on the very first
            // frame would prove nothing.
            ASSERT_GT(walker.AimError(), 20);
            for (int frame = 0; frame < 30; ++frame) {
                // Frames 0 to 24 aim and 25 to 29 come after the release. The gun must stay true
                // through those five as well.
                walker.animator.SetBool("Aim", frame < 25);
                walker.world.Step();
                ASSERT_LT(walker.AimError(), 0.1f) << heading << " at frame " << frame;
                ASSERT_NEAR(walker.Muzzle().y, 1.2f, 0.04f);
                ASSERT_NEAR(walker.Muzzle().z, 0.9f, 0.01f);
            }
        }
    }
}

TEST(Character, AimsTrueAsSoonAsARollEnds) {
    Walker walker;
    walker.animator.SetBool("Aim", true);
    walker.animator.SetBool("Roll", true);
    // Aim is held during the whole roll, so the single step after Roll is cleared has to show the
    // gun on target already.
    walker.world.Step(49);
    walker.animator.SetBool("Roll", false);
    walker.world.Step();
    EXPECT_LT(walker.AimError(), 0.1f);
}

TEST(Character, TurningTheSpineAboutItsZAxisPitchesTheGun) {
    Walker walker;
    const Ref<Object> spine = walker.animator.FindBone("Spine");
    walker.animator.SetBool("Aim", true);
    walker.animator.overridingBones.Subscribe(walker.avatar, [&] {
        // Turns the spine on top of the pose it has at that moment. The avatar is not rotated, so
        // the gun's direction can be compared with a pitch of -40 degrees in world axes.
        walker.animator.OverrideRotation(*spine, spine->LocalRotation() * Euler(0, 0, -40));
    });

    walker.world.Step(5);

    EXPECT_LT(Angle(walker.character.gun.firePoint->Forward(), Euler(-40, 0, 0) * kForward), 0.1f);
}

TEST(Character, AnotherPlayersLegsFollowItsMovementWithoutTheStick) {
    Walker walker(false);
    // With root motion off, only the loop below moves the avatar. It faces along x and is pushed
    // along z, so it travels sideways.
    walker.animator.applyRootMotion = false;
    walker.avatar.SetRotation(Euler(0, 90, 0));
    walker.Steer(0, 0);
    const Ref<Object> boot = walker.animator.FindBone("LeftBoot");
    Vec3 travelled{};

    for (int frame = 0; frame < 90; ++frame) {
        const Vec3 before = walker.avatar.PointToLocal(boot->Position());
        walker.avatar.SetPosition(walker.avatar.Position() + kForward * 0.06f);
        walker.world.Step();
        // Adds up the boot's movement within the avatar's space, so the avatar's own travel drops
        // out. The first 30 frames are left out to let the legs settle. Much movement in x and
        // little in z means that the legs step sideways.
        if (frame >= 30) travelled += glm::abs(walker.avatar.PointToLocal(boot->Position()) - before);
    }

    EXPECT_GT(travelled.x, 2);
    EXPECT_LT(travelled.z, 0.5f);
}

TEST(Character, LiesStillWhenKilledInMidSwingAndStandsAgainAfterTheRespawn) {
    Walker walker(false);
    walker.Steer(1, 0);
    walker.animator.SetBool("Melee", true);
    walker.world.Run(0.2s);
    // Makes sure that the death does interrupt a swing.
    ASSERT_EQ(walker.animator.CurrentState(), "Punch");

    // The controls stay as they were, and the news of the death may come twice.
    walker.animator.SetTrigger("Killed");
    walker.world.Run(0.2s);
    const Vec3 fell = walker.avatar.Position();
    walker.animator.SetTrigger("Killed");
    walker.world.Run(2s);
    // Exact on purpose: neither the stick that is still held nor the second Killed may move the
    // body at all.
    EXPECT_EQ(walker.avatar.Position(), fell);
    EXPECT_LT(walker.HeadHeight(), 0.6f);
    EXPECT_LT(walker.character.points.weaponHand->Position().y, 0.4f);

    // Melee has been held since before the death and is let go here, as the character is expected
    // to return to TurningBlend and not to a punch.
    walker.animator.SetBool("Melee", false);
    walker.animator.SetTrigger("Respawn");
    walker.world.Run(1s);
    EXPECT_EQ(walker.animator.CurrentState(), "TurningBlend");
    EXPECT_GT(walker.HeadHeight(), 1.6f);
}

TEST(CombatEffects, AreOverBeforeTheirPoolTakesThemBack) {
    World world({.headless = false});
    const ParticleEffect* effects[] = {
        &BuildShotgunBlast(world.Create("Blast")),
        &BuildImpact(world.Create("Impact")),
        &BuildPlayerHit(world.Create("Hit")),
        &BuildExplosion(world.Create("Explosion")),
    };

    world.Step();
    // Shows that all four effects did start. Without this, an effect that never played would pass
    // the check at the end.
    for (const ParticleEffect* effect : effects) EXPECT_TRUE(effect->IsPlaying());
    world.Run(1.9s);
    for (const ParticleEffect* effect : effects) EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
}  // namespace railhead::test
