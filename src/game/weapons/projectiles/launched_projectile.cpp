/*
 * Carries a shot from launch to pool. Launch fills the fields and switches the object on, which
 * leads to OnEnable: that resets the visuals and the body, lets the kind prepare itself through
 * OnLaunch, applies the force and starts the time-out. ExplodeForAll goes through the launcher by
 * the shot's id, while Explode places a pooled effect on this client and hands over to
 * AfterExplosion. ReturnToPool ends the flight.
 */
#include "game/weapons/projectiles/launched_projectile.h"

#include "engine/effects/ribbon.h"
#include "game/match/colour_reference.h"
#include "game/match/effects/particle_callbacks.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/launchers/explosion_damage.h"
#include "game/weapons/launchers/launcher.h"

namespace railhead {

void LaunchedProjectile::Launch(Launcher& from, Vec3 position, Quat rotation, float force, bool master,
                                const std::string& shooterTeam, int id) {
    launcher = from;
    thrust = force;
    uniqueID = id;
    Launch(position, rotation, master, shooterTeam);
}

void LaunchedProjectile::Launch(Vec3 position, Quat rotation, bool master, const std::string& shooterTeam) {
    GetObject().SetPosition(position);
    GetObject().SetRotation(rotation);
    isMaster = master;
    team = shooterTeam;
    launched_ = true;
    // Comes last because OnEnable works from the pose, thrust, team and launched_ flag set before
    // it.
    GetObject().SetActive(true);
}

void LaunchedProjectile::OnEnable() {
    // The copies that the pool makes wait, unlaunched, for a launcher or a shooter.
    if (!launcher && !launched_) return;
    if (trailRenderer) {
        trailRenderer->GetObject().SetActive(true);
        trailRenderer->Clear();
        ColourTrail();
    }
    if (meshRenderer) meshRenderer->SetActive(true);
    GetObject().SetLocalScale(Vec3(flightScale));
    if (body) {
        body->SetKinematic(false);
        body->SetDetectCollisions(true);
        // A reused body may still hold speed from its last flight, which would add to the new
        // force.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // Runs before the force and torque are applied, so a kind can still choose them here, as
    // MiniSentry does with its random spin.
    OnLaunch();
    if (body) {
        body->AddForce(GetObject().Forward() * thrust, forceMode);
        body->AddTorque(torque);
    }
    if (timeout > 0) StartRoutine(_TimeOut());
}

void LaunchedProjectile::OnDestroy() {
    // Gone with what it stuck to, or with the scene: its launcher forgets it rather than set it off later.
    if (launcher) launcher->ForgetShot(uniqueID, *this);
}

void LaunchedProjectile::ExplodeForAll() {
    if (isMaster && launcher) launcher->ExplodeGrenade(uniqueID);
}

void LaunchedProjectile::Explode() {
    if (ParticlePool* pool = ParticlePool::instance.Get()) {
        Object& explosion = ultimate ? pool->GetUltimateExplosionParticle() : pool->GetExplosionParticle();
        if (const Ref<ExplosionCallback> callback = explosion.Get<ExplosionCallback>())
            callback->ultimate = ultimate;
        explosion.SetPosition(GetObject().Position());
        if (const Ref<ExplosionDamage> damage = explosion.Get<ExplosionDamage>()) {
            // Filled in before the explosion is switched on, since a pooled one may still carry
            // another shot's values.
            damage->isMaster = isMaster;
            damage->weapon = weapon;
        }
        explosion.SetActive(true);
    }
    AfterExplosion();
}

void LaunchedProjectile::ReturnToPool() {
    // A projectile that is already back is left alone; a second record in the list could hand the
    // same object to two shots.
    if (!IsOut()) return;
    if (ProjectilePool* pool = ProjectilePool::instance.Get()) {
        AppendTo(*pool);
        // A stuck grenade hangs under the surface it hit, and this takes it off again.
        GetObject().SetParent(&pool->GetObject(), Keep::WorldPose);
    }
    GetObject().SetActive(false);
}

bool LaunchedProjectile::LocalTeam() const {
    GameManager* game = GameManager::instance.Get();
    // Any team but the opponents' counts as local; without a GameManager the answer is false, so
    // the trail gets the enemy colours.
    return game && team != game->GetOpponentTeamName();
}

void LaunchedProjectile::ColourTrail() {
    if (!trailRenderer || !ColourReference::instance) return;
    trailRenderer->colours =
        LocalTeam() ? ColourReference::instance->TeamTrail : ColourReference::instance->EnemyTrail;
}

Routine LaunchedProjectile::_TimeOut() {
    const float wait = timeout;
    co_await Seconds(wait);
    // Forgotten before it is pooled, so that the launcher does not keep an id for an object that
    // may soon fly as another shot.
    if (launcher) launcher->ForgetShot(uniqueID, *this);
    ReturnToPool();
}

}  // namespace railhead
