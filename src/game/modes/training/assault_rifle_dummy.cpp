/*
 * Runs a practice gunner through three routines that loop once a frame, with Update beside them.
 * ScanForTarget keeps currentTarget, FollowTarget turns the state into a destination and a walking
 * direction, and ShootTarget turns the body and sets r_moveDirection. They share only the fields
 * and playerMove, whose aim and readyToFire flags AimCheck reads to start or stop the Fire
 * routine. The state comes from DummyManager's event, but Update forces Idle while the game is
 * inactive or the dummy is dead or disabled. Shots move a trail and play effects; no health is
 * changed here.
 */
#include "game/modes/training/assault_rifle_dummy.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/ribbon.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_move.h"
#include "game/modes/training/dummy.h"
#include "game/modes/training/dummy_manager.h"
#include "game/weapons/guns/assault_rifle_references.h"

namespace railhead {
namespace {

constexpr std::string_view kFireRoutine = "Fire";
// Bounds, in seconds, of the random wait between noticing somebody and taking them as target.
constexpr float kShortestReaction = 1;
constexpr float kLongestReaction = 1.5f;
constexpr float kShotRange = 8.5f;
// Roughly nine shots a second.
constexpr float kShotInterval = 0.11f;
constexpr float kWalkingSpeed = 0.2f;
constexpr float kRevivedSpeed = 1;
constexpr float kRevivedArrival = 2;
constexpr float kAttackArrival = 2.5f;
constexpr float kRoamArrival = 0.5f;
/// A roamer this far from its destination has been pushed off its way, and picks another.
constexpr float kRoamStray = 10;
constexpr float kScatter = 3;
constexpr float kLineStart = 0.7f;
constexpr float kLineEnd = 0.1f;
constexpr float kFadedLine = 0.25f;
// Both team layers stop the ray, so a body of either side ends the line; Fire checks the layer
// again before it plays the effects of a hit.
constexpr LayerMask kShotMask{layers::kDefault, layers::kRed, layers::kBlue, layers::kDestroyable};

/// A target counts while its collider is there and in play; one destroyed or switched off meanwhile is none.
bool StillThere(const Ref<Collider>& target) {
    return target && target->IsRunning();
}

void SetAlpha(Line& line, float start, float end) {
    line.startColour = kWhite.WithAlpha(start);
    line.endColour = kWhite.WithAlpha(end);
}

}  // namespace

void AssaultRifleDummy::Start() {
    targetLayer = "Blue";
    Object& self = GetObject();
    agent = self.Get<NavAgent>();
    playerMove = self.Get<PlayerMove>();
    playerHealth = self.Get<PlayerHealth>();
    playerAmmo = self.Get<PlayerAmmo>();
    dummy = self.Get<Dummy>();
    // Update and the routines use these three unchecked. Leaving here keeps begun false, so a
    // later enable starts no routines either.
    if (!playerMove || !agent || !playerHealth) {
        log::Warning("The shooting dummy {} needs its movement, health and navigation agent; it stands still",
                     self.Path());
        SetEnabled(false);
        return;
    }
    playerMove->ignore = true;
    agent->baseOffset = 0;
    agent->radius = 1;
    agent->height = 1.8f;
    agent->SetDestination(PointNearOrigin());
    agent->stoppingDistance = 3;
    agent->angularSpeed = 300;
    // So that the first frame takes the way of a revival.
    isDead = true;
    isRunning = true;
    // Until this is set OnEnable starts nothing, as the routines would use the agent and the
    // movement before they were fetched.
    begun = true;
    StartRoutines();
    if (lineRenderer) {
        SetAlpha(*lineRenderer, kLineStart, kLineEnd);
        lineRenderer->points.assign(2, self.Position());
        lineRenderer->SetEnabled(false);
    }
    const Ref<AssaultRifleReferences> references =
        weapon ? weapon->Get<AssaultRifleReferences>() : Ref<AssaultRifleReferences>();
    // The routines already run by now, so without the references the dummy still walks and turns;
    // with no firePoint, Fire skips its shots.
    if (!references) {
        log::Error("Could not find weapon reference script attached to this gameobject: {}", self.name);
        return;
    }
    firePoint = references->firePoint;
    muzzleFlash = references->muzzleFlash;
    bulletTrail = references->bulletTrail;
    if (bulletTrail) bulletTrail->points.assign(2, self.Position());
}

void AssaultRifleDummy::StartRoutines() {
    StartRoutine("ScanForTarget", ScanForTarget());
    StartRoutine("FollowTarget", FollowTarget());
    StartRoutine("ShootTarget", ShootTarget());
}

void AssaultRifleDummy::OnEnable() {
    // Its routines end while it is away.
    if (begun) StartRoutines();
    if (DummyManager* manager = DummyManager::instance.Get())
        manager->OnMasterStateHasChanged.Subscribe(*this, &AssaultRifleDummy::OnMasterStateChanged);
}

void AssaultRifleDummy::OnDisable() {
    if (DummyManager* manager = DummyManager::instance.Get())
        manager->OnMasterStateHasChanged.Unsubscribe(*this);
    // The Fire routine ends with the disabling, and a fire flag left true would keep AimCheck from
    // starting it again afterwards.
    if (fire) StopFiring();
}

void AssaultRifleDummy::OnDestroy() {
    if (AudioManager::instance && shootLayer.source) AudioManager::instance->Stop3DSound(shootLayer);
}

void AssaultRifleDummy::OnMasterStateChanged() {
    // The event carries no value, so the new state is read back from the manager, which stores it
    // before raising.
    if (DummyManager* manager = DummyManager::instance.Get()) currentState = manager->masterState;
}

// Forcing Idle overwrites the ordered state and nothing here remembers it: a dummy killed while in
// Attack revives in Idle and waits for the next switch.
void AssaultRifleDummy::Update() {
    FollowDeath();
    AimCheck();
    const bool running = GameManager::instance && GameManager::instance->isActive;
    if ((!running || playerMove->disable || playerHealth->dead) && currentState != State::Idle)
        currentState = State::Idle;
}

// Compares the health's flag with isDead, the value last dealt with, so each branch runs once per
// death or revival and not on every frame.
void AssaultRifleDummy::FollowDeath() {
    const bool dead = playerHealth->dead;
    if (dead && !isDead) {
        if (dummy) dummy->ToggleNavMeshAgent(false);
        isDead = true;
        playerMove->moveDirection = {};
    } else if (!dead && isDead) {
        // The agent is switched on before the lines below give it a destination and resume it.
        if (dummy) dummy->ToggleNavMeshAgent(true);
        isDead = false;
        agent->SetDestination(PointNearOrigin());
        agent->Resume();
        distance = kRevivedArrival;
        isRunning = true;
        playerMove->maxSpeed = kRevivedSpeed;
    }
}

void AssaultRifleDummy::AimCheck() {
    if (playerMove->aim) {
        // Without a PlayerAmmo the count is taken as 1, so such a dummy never runs dry.
        const float ammo = playerAmmo ? playerAmmo->currentAmmo : 1;
        if (ammo <= 0 && fire) {
            StopFiring();
            FadeAimLine();
        } else if (ammo > 0 && !fire && playerMove->readyToFire) {
            StartFiring();
            FadeAimLine();
        }
        // Rearms the branch below, which then acts once, on the first frame after the aim is
        // released.
        cancel = false;
    } else if (!cancel) {
        cancel = true;
        // Aiming again is not enough to fire: readyToFire has to be set anew first.
        playerMove->readyToFire = false;
        if (fire) StopFiring();
    }
}

// Alpha 1 is restored only after a fade, so the gradient of 0.7 to 0.1 from Start lasts until the
// ammunition has first run out.
void AssaultRifleDummy::FadeAimLine() {
    if (!lineRenderer) return;
    const bool empty = playerAmmo && playerAmmo->currentAmmo <= 0;
    if (empty) {
        SetAlpha(*lineRenderer, kFadedLine, kFadedLine);
        fadeLine = true;
    } else if (fadeLine) {
        SetAlpha(*lineRenderer, 1, 1);
        fadeLine = false;
    }
}

void AssaultRifleDummy::StartFiring() {
    fire = true;
    if (muzzleFlash) muzzleFlash->Play();
    StartRoutine(kFireRoutine, Fire());
    if (AudioManager::instance) AudioManager::instance->Play3DSound(shootLayer, GetObject());
}

void AssaultRifleDummy::StopFiring() {
    fire = false;
    if (muzzleFlash) muzzleFlash->Stop();
    StopRoutine(kFireRoutine);
    // Stopping the routine abandons it between two shots with the trail still enabled, so the
    // trail is hidden here.
    if (bulletTrail) bulletTrail->SetEnabled(false);
    if (AudioManager::instance && shootLayer.source) AudioManager::instance->Stop3DSound(shootLayer);
}

// A sample of (0.5, 0.3, -0.6) gives x 1.5 and z -1.8; its y is dropped for the dummy's height.
// The centre is the world's origin, not the dummy.
Vec3 AssaultRifleDummy::PointNearOrigin() const {
    const Vec3 p = InsideUnitSphere(GetRuntime().GetRandom());
    return {kScatter * p.x, GetObject().Position().y, kScatter * p.z};
}

// The result is not brought back to length 1: a forward of (0, 0.6, 0.8) gives (0, 0, 0.8), so a
// tilted body yields a shorter direction.
Vec3 AssaultRifleDummy::FlatForward() const {
    const Vec3 forward = GetObject().Forward();
    return {forward.x, 0, forward.z};
}

// A target is kept while it stays in the sphere, even if others come closer. Once it is lost, the
// next one costs a new reaction wait, and leaving Attack drops it on the next pass.
Routine AssaultRifleDummy::ScanForTarget() {
    // Built once per start of the routine, so a later change of targetLayer reaches the scan only
    // when the routine restarts, whereas Fire reads the field at every shot.
    const QueryFilter targets(LayerMask{layers::OfTeam(targetLayer)}, Triggers::Ignore);
    while (true) {
        if (currentState != State::Attack) {
            currentTarget = {};
        } else {
            const std::vector<Ref<Collider>> hits =
                Use<Physics>().OverlapSphere(GetObject().Position(), radius, targets);
            if (hits.empty()) {
                currentTarget = {};
            } else if (!StillThere(currentTarget)) {
                // The first in the query's own order; nothing here sorts by distance.
                const Ref<Collider> first = hits.front();
                co_await Seconds(RandomRange(kShortestReaction, kLongestReaction));
                // Gone during the wait, it is no target.
                currentTarget = StillThere(first) ? first : Ref<Collider>();
            } else if (std::ranges::find(hits, currentTarget) == hits.end()) {
                currentTarget = {};
            }
        }
        co_await NextFrame();
    }
}

Routine AssaultRifleDummy::FollowTarget() {
    while (true) {
        // Set on every pass, so this speed replaces the one given at a revival.
        playerMove->maxSpeed = kWalkingSpeed;
        const Vec3 position = GetObject().Position();
        switch (currentState) {
            case State::Attack:
                distance = kAttackArrival;
                if (StillThere(currentTarget)) {
                    const Vec3 target = currentTarget->GetObject().Position();
                    agent->SetDestination(target);
                    // With the target 4 away it walks forward; at 2.4 it stops, though the
                    // destination is still renewed. The distance includes height.
                    playerMove->moveDirection =
                        glm::distance(position, target) >= kAttackArrival ? FlatForward() : Vec3{};
                } else {
                    // Only the walking direction is cleared; the agent keeps its last destination.
                    playerMove->moveDirection = {};
                }
                break;
            case State::Roam: {
                distance = kRoamArrival;
                const float away = glm::distance(position, agent->Destination());
                // At 0.4 from the destination it has arrived and at 12 it has strayed, so both
                // draw a new point; at 6 it keeps going.
                if (away < kRoamArrival || away > kRoamStray) agent->SetDestination(PointNearOrigin());
                playerMove->moveDirection = FlatForward();
                break;
            }
            case State::Idle:
                playerMove->moveDirection = {};
                break;
        }
        co_await NextFrame();
    }
}

// Acts on currentTarget alone and never reads the state: ScanForTarget empties the target outside
// Attack, and that stops the aiming here.
Routine AssaultRifleDummy::ShootTarget() {
    while (true) {
        if (StillThere(currentTarget)) {
            const Vec3 position = GetObject().Position();
            const Vec3 target = currentTarget->GetObject().Position();
            // A target straight above or below gives no heading, so the turn is skipped. Looking
            // at the dummy's own height keeps the body upright.
            if (!IsZero(Flat(target - position))) GetObject().LookAt({target.x, position.y, target.z});
            if (lineRenderer && firePoint) {
                const Vec3 from = firePoint->Position();
                // The first child of firePoint marks the muzzle if there is one, otherwise
                // firePoint itself does.
                const Object* muzzle =
                    firePoint->Children().empty() ? firePoint.Get() : firePoint->Children()[0];
                const std::optional<CastHit> hit = Use<Physics>().Raycast(
                    from, firePoint->Forward(), kShotRange, QueryFilter(kShotMask, Triggers::Ignore));
                const Vec3 end = hit ? hit->point : muzzle->Position() + muzzle->Forward() * kShotRange;
                lineRenderer->points = {from, end};
            }
            playerMove->r_moveDirection = GetObject().Forward();
        } else {
            currentTarget = {};
            playerMove->r_moveDirection = {};
        }
        // Comes after both branches, so the line shows only while there is a direction to aim in.
        if (lineRenderer) lineRenderer->SetEnabled(!IsZero(playerMove->r_moveDirection));
        co_await NextFrame();
    }
}

// Has no end of its own and does not look at the ammunition: AimCheck decides when StopFiring ends
// it.
Routine AssaultRifleDummy::Fire() {
    while (true) {
        if (firePoint) {
            const Object* muzzle = firePoint->Children().empty() ? firePoint.Get() : firePoint->Children()[0];
            const Vec3 from = muzzle->Position();
            const std::optional<CastHit> hit = Use<Physics>().Raycast(
                from, firePoint->Forward(), kShotRange, QueryFilter(kShotMask, Triggers::Ignore));
            if (bulletTrail) {
                bulletTrail->points = {from, hit ? hit->point : from + firePoint->Forward() * kShotRange};
                bulletTrail->SetEnabled(true);
            }
            // Tag and layer must both match, so a wall or a player of another layer stops the
            // trail without the hit sound or the impact.
            const bool onTarget = hit && hit->collider && hit->GetObject().tag == tags::kPlayer &&
                                  hit->GetObject().layer == layers::OfTeam(targetLayer);
            if (onTarget) {
                if (UIAudioManager* sounds = UIAudioManager::instance.Get()) sounds->PlayDamage();
                if (ParticlePool* pool = ParticlePool::instance.Get()) {
                    Object& impact = pool->GetPlayerProjectileCollision();
                    // Placed before it is activated, so the pooled effect does not show at the
                    // spot of its last use.
                    impact.SetPosition(hit->point);
                    impact.SetActive(true);
                }
            }
        }
        co_await Seconds(kShotInterval);
    }
}

}  // namespace railhead
