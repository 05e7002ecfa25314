/*
 * Copies a Shot into a pooled bullet and launches it without a launcher, setting the damage fields
 * before Launch switches it on. The first contact hurts on the owner's copy, then stops the bullet
 * and shows the impact.
 */
#include "game/weapons/projectiles/sentry_projectile.h"

#include "engine/physics/collider.h"
#include "game/match/projectile_pool.h"

namespace railhead {

void SentryProjectile::Fire(const Shot& shot) {
    damage = shot.damage;
    weapon = shot.weapon;
    ownerPosition = shot.ownerPosition;
    Launch(shot.position, shot.rotation, shot.isMaster, shot.team);
}

void SentryProjectile::OnTriggerEnter(Collider& other) {
    if (hasCollided) return;
    if (isMaster) Hurt(other.GetObject());
    Stop();
    ShowImpact();
}

void SentryProjectile::AppendTo(ProjectilePool& pool) {
    pool.sentryProjectiles.push_back({GetObject(), *this});
}

}  // namespace railhead
