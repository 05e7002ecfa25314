/*
 * Acts out a fighter with no game rules behind it: a hit brings up an effect and nothing more.
 * Start launches Fight, an endless routine that shares aiming_ with Update, which turns the body
 * to the foe while the flag is set and along its run otherwise. Shoot fires along the body's
 * forward, so its aim relies on that turning. The public fields must be filled in first, as they
 * are used unchecked.
 */
#include "content/showcase/stand_in.h"

#include "content/effects/combat_effects.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics.h"

namespace railhead {
namespace {

constexpr Vec2 kRoundRadii{2.0f, 1.3f};
constexpr float kRoundSeconds = 3.4f;
/// Steering is at full tilt from this far behind the point it follows.
constexpr float kLeash = 1.4f;
constexpr float kTurnDegreesPerSecond = 720;

constexpr int kShotsInBurst = 16;
constexpr int kBurstsBetweenRolls = 3;
constexpr float kRaiseSeconds = 0.15f;
constexpr float kRestSeconds = 0.4f;
constexpr float kRollSeconds = 0.8f;
constexpr float kRange = 11;
constexpr float kScatter = 0.09f;
constexpr float kShotVolume = 0.35f;
constexpr float kEffectSeconds = 2;

}  // namespace

void StandIn::Start() {
    StartRoutine(Fight());
}

void StandIn::Update() {
    Object& self = GetObject();
    const float angle = (static_cast<float>(Now()) + headStart) / kRoundSeconds * glm::two_pi<float>();
    // The goal goes round an ellipse in 3.4 seconds: at angle zero it is 1.3 from the post along
    // z, and 0.85 seconds later it is 2 away along x.
    const Vec3 goal = post + Vec3(std::sin(angle) * kRoundRadii.x, 0, std::cos(angle) * kRoundRadii.y);
    const Vec3 steering = ClampLength(Flat(goal - self.Position()) / kLeash, 1);
    character.animator->SetFloat("H", steering.x);
    character.animator->SetFloat("V", steering.z);
    character.animator->SetFloat("Speed", glm::length(steering));
    character.animator->SetBool("Aim", aiming_);

    const Quat facing = LookRotation(aiming_ ? Flat(foe->Position() - self.Position()) : steering);
    self.SetRotation(RotateTowards(self.Rotation(), facing, kTurnDegreesPerSecond * DeltaTime()));
}

Routine StandIn::Fight() {
    // A head start of 1.7 waits 0.7 seconds and begins at burst 1, which shifts both the timing
    // and the turn to roll.
    co_await Seconds(std::fmod(headStart, 1.0f));
    for (int burst = static_cast<int>(headStart);; ++burst) {
        aiming_ = true;
        co_await Seconds(kRaiseSeconds);
        muzzleFlash->Play();
        for (int shot = 0; shot < kShotsInBurst; ++shot) {
            Shoot();
            co_await Seconds(Gunfire().interval);
        }
        muzzleFlash->Stop();
        aiming_ = false;

        // Bursts count from zero, so numbers 2, 5 and 8 end in a roll.
        const bool rolls = burst % kBurstsBetweenRolls == kBurstsBetweenRolls - 1;
        character.animator->SetBool("Roll", rolls);
        co_await Seconds(rolls ? kRollSeconds : kRestSeconds);
        character.animator->SetBool("Roll", false);
    }
}

void StandIn::Shoot() {
    Random& random = GetRuntime().GetRandom();
    voice->PlayOneShot(random.Pick(shotSounds), kShotVolume);
    // Forward has length 1, so a scatter of 0.09 bends a shot by about five degrees at most.
    const Vec3 direction = GetObject().Forward() + InsideUnitSphere(random) * kScatter;
    const auto hit = Use<Physics>().Raycast(character.gun.firePoint->Position(), direction, kRange, targets);
    if (!hit) return;
    if (hit->GetObject().Get<StandIn>()) {
        SpawnEffect(GetRuntime(), BuildPlayerHit, hit->point, hit->normal);
    } else {
        SpawnEffect(
            GetRuntime(), [](Object& root) { BuildImpact(root); }, hit->point, hit->normal);
    }
}

void SpawnEffect(Runtime& runtime, const Template& build, Vec3 point, Vec3 direction) {
    runtime.Instantiate("Effect", build, {point, LookRotation(direction)}).DestroyAfter(kEffectSeconds);
}

}  // namespace railhead
