#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "game/common/sound.h"

namespace railhead {

class Collider;
class Dummy;
class Line;
class NavAgent;
class ParticleEffect;
class PlayerAmmo;
class PlayerHealth;
class PlayerMove;

/// A training dummy with a rifle: it stands still, walks up to the players and shoots at them, or roams
/// about the middle of the ground, as the practice panel switches all of them at once. Its shots are seen
/// and heard, and harm nobody.
class AssaultRifleDummy : public Behaviour {
public:
    enum class State { Idle = 0, Attack = 1, Roam = 2 };

    Ref<NavAgent> agent;
    State currentState = State::Idle;
    Ref<PlayerMove> playerMove;
    Ref<PlayerHealth> playerHealth;
    Ref<PlayerAmmo> playerAmmo;
    Ref<Dummy> dummy;
    /// What it shoots at. An empty handle, or one whose collider has gone, is none.
    Ref<Collider> currentTarget;
    float radius = 8;
    /// Closer than this to its destination it has arrived.
    float distance = 9;
    bool isDead = true;
    bool isRunning = true;
    bool fire = false;
    /// The release of the aim has been dealt with.
    bool cancel = false;
    /// The name of the layer of those it shoots at.
    std::string targetLayer = "Blue";
    /// The rifle's model, with its `AssaultRifleReferences`.
    Ref<Object> weapon;
    Ref<Line> lineRenderer;
    /// Loops while it fires.
    Sound3D shootLayer;
    bool fadeLine = false;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void StartRoutines();
    void OnMasterStateChanged();
    void FollowDeath();
    void AimCheck();
    void FadeAimLine();
    void StartFiring();
    void StopFiring();
    /// A point within 3 of the world's origin, at the dummy's own height.
    Vec3 PointNearOrigin() const;
    Vec3 FlatForward() const;

    Routine ScanForTarget();
    Routine FollowTarget();
    Routine ShootTarget();
    Routine Fire();

    Ref<Object> firePoint;
    Ref<ParticleEffect> muzzleFlash;
    Ref<Line> bulletTrail;
    bool begun = false;
};

}  // namespace railhead
