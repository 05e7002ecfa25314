/*
 * Does the shooting for a turret whose scanning, aiming and removal come from its base class. When
 * the start-up ends on the owner's copy, a routine begins to test the muzzle's line twice a second
 * and sends the muzzle's pose to all clients when a player is in it. Each client then takes a
 * bullet from its own pool and launches it from that pose.
 */
#include "game/weapons/sentries/sentry_gun.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/projectiles/sentry_projectile.h"

namespace railhead {
namespace {

// The turret keeps a reference to this profile, so it must outlive every turret. maxHealthKey
// stays null, which makes Start leave the health values alone.
constexpr TurretProfile kSentryGun{
    .damageKey = title::kSentryGunDamage,
    .startTimerKey = title::kSentryGunStartTimer,
    .victimName = "SentryGun",
    .experience = 15,
};

}  // namespace

SentryGun::SentryGun() : Turret(kSentryGun) {}

void SentryGun::DeclareCalls(CallTable& calls) const {
    // Registers the base's calls too; without them spawning, colour and damage would not travel.
    Turret::DeclareCalls(calls);
    calls.Add<&SentryGun::_Fire>("_Fire", From::Owner);
}

void SentryGun::OnActivated() {
    StartRoutine("Trigger", _Trigger());
}

// A shot goes out only when the muzzle points at a player, of either side: a team-mate in the way takes the
// bullet, unhurt.
Routine SentryGun::_Trigger() {
    while (true) {
        // Having a target is not enough: the ray follows the muzzle, so no shot goes out while the
        // head is still turning towards it or a wall comes first.
        if (currentState == State::Shooting && IsOwnersClient() && currentTarget && firePoint) {
            const auto hit = GetRuntime().Use<Physics>().Raycast(
                firePoint->Position(), firePoint->Forward(), kTriggerReach,
                LayerMask{layers::kDefault, layers::kBlue, layers::kRed});
            if (hit && hit->GetObject().tag == tags::kPlayer)
                Call<&SentryGun::_Fire>(Target::All, firePoint->Position(), firePoint->Rotation());
        }
        // Waits after a failed test as well; the loop has no other pause.
        co_await Seconds(kShotInterval);
    }
}

void SentryGun::_Fire(Vec3 position, Quat rotation) {
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSoundRandom(soundLayer, GetObject(), audio->sentryShoot);
    ProjectilePool* pool = ProjectilePool::instance.Get();
    if (!pool) return;
    const PooledSentryProjectile shot = pool->RetrieveSentryProjectile();
    if (!shot.SentryProjectile) return;
    // The pose comes from the call because this copy's head may lag behind the owner's. isMaster
    // differs between copies, since it is this copy's IsMine().
    shot.SentryProjectile->Fire({.damage = static_cast<float>(damage),
                                 .weapon = weapon_bytes::kSentryGun,
                                 .position = position,
                                 .rotation = rotation,
                                 .ownerPosition = GetObject().Position(),
                                 .isMaster = IsMine(),
                                 .team = std::string(TeamName(team))});
}

}  // namespace railhead
