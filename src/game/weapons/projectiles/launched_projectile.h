#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/physics/rigidbody.h"
#include "game/common/sound.h"

namespace railhead {

class Launcher;
class ProjectilePool;
class Trail;

/// What rockets, grenades and sticky grenades share: a launch call places one on every client, physics flies
/// it, the shooter's copy decides when it goes off, and every copy explodes where it is when told the shot's
/// id. A projectile goes back into the projectile pool itself.
class LaunchedProjectile : public Behaviour {
public:
    /// The launch force, from the launch call.
    float thrust = 1;
    ForceMode forceMode = ForceMode::Impulse;
    /// Spin given at launch, as a plain force about the projectile's own axes.
    Vec3 torque{};
    /// The scale of a projectile in flight.
    float flightScale = 1;
    Ref<Rigidbody> body;
    Ref<Trail> trailRenderer;
    /// The visible projectile, hidden once it has gone off.
    Ref<Object> meshRenderer;
    /// Its explosion is the ultimate one, and it returns to the ultimate list of its kind.
    bool ultimate = false;
    /// Named on the explosion's damage.
    std::uint8_t weapon = 0;
    /// This copy is the shooter's: it alone decides when the shot goes off, and its explosion alone hurts.
    bool isMaster = false;
    /// The shooter's, "Red" or "Blue".
    std::string team;
    int uniqueID = 0;
    /// The launcher copy that placed it on this client.
    Ref<Launcher> launcher;
    /// Seconds out of the pool before it comes back unexploded; 0 for never.
    float timeout = 0;

    /// Places it, fills its fields and lets it fly.
    void Launch(Launcher& from, Vec3 position, Quat rotation, float force, bool master,
                const std::string& shooterTeam, int id);
    /// Places a shot that no launcher follows and lets it fly with its own thrust.
    void Launch(Vec3 position, Quat rotation, bool master, const std::string& shooterTeam);
    /// Asks the shooter's launcher to set this shot off on every client; only the shooter's copy may.
    void ExplodeForAll();
    /// Goes off here and now on this client.
    void Explode();
    /// Back into its list of the pool, under the pool, switched off; without the pool, only switched off.
    virtual void ReturnToPool();

protected:
    void OnEnable() override;
    void OnDestroy() override;

    /// The kind's own part of the start of a flight.
    virtual void OnLaunch() {}
    /// What the kind does after its explosion has been placed: by default, it goes back into the pool.
    virtual void AfterExplosion() { ReturnToPool(); }
    /// Appends a record of this projectile to the pool's list of its kind.
    virtual void AppendTo(ProjectilePool& pool) = 0;
    /// Away from the pool. A free projectile is always switched off, and by default one that is off is free.
    virtual bool IsOut() const { return GetObject().IsActiveSelf(); }
    /// Whether the team of this shot is the local player's.
    bool LocalTeam() const;
    void ColourTrail();

private:
    Routine _TimeOut();

    /// Set by a launch without a launcher, which the copies that the pool makes are waiting for.
    bool launched_ = false;
};

}  // namespace railhead
