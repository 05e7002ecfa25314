/*
 * Runs the cycle that the launchers share: aiming, launching, tracking live shots, reloading and
 * bending the spine. A release leads through SpawnGrenade and LaunchNew to the subclass's
 * SendLaunch, whose remote call ends in Launch on each receiving client. Launch takes a projectile
 * from the pool and files it in activeShots under the id that later explosions name. The owner
 * also keeps its ids oldest first in activeStickyOrder, which decides what goes off at the cap.
 * The profile's aim kind chooses between a straight line and a simulated arc.
 */
#include "game/weapons/launchers/launcher.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/controls/variable_joystick.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/launchers/launcher_references.h"
#include "game/weapons/projectiles/launched_projectile.h"

namespace railhead {
namespace {

constexpr char kReloadRoutine[] = "_Reload";
constexpr char kSpine[] = "Spine";
/// What the aim line and the arcs stop at.
constexpr LayerMask kAimMask{layers::kDefault, layers::kGround, layers::kBlue, layers::kRed,
                             layers::kDestroyable};
/// The straight aim line's length when it meets nothing.
constexpr float kOpenLine = 100;
/// The rest pose already holds the spine this far round.
constexpr float kSpineBase = 40;
constexpr float kSpineFollow = 13;
constexpr float kSpineReturn = 5;
constexpr std::uint8_t kRedByte = 1;
constexpr std::uint8_t kBlueByte = 2;

}  // namespace

void Launcher::StartWeapon() {
    gravity = kGravity;
    reloadTime = profile_.reloadTime;
    vel = profile_.speed;
    if (!anim && playerManager) anim = playerManager->anim;
    // From here on the animator's event drives the spine, not Update. OnDestroy has to undo this.
    if (anim) anim->overridingBones.Subscribe(*this, &Launcher::SpineRotation);
    if (lineRenderer) {
        lineRenderer->points.clear();
        lineRenderer->SetEnabled(profile_.aim != LauncherAim::Straight);
    }
    if (playerMove && profile_.aim != LauncherAim::Straight) playerMove->aimAssist = false;
}

void Launcher::Update() {
    Weapon::Update();
    if (IsMine()) CheckRotation();
}

// Unsubscribing keeps the animator from calling a launcher that is gone, and the live shots go
// back to the pool because they were launched with a reference to it.
void Launcher::OnDestroy() {
    if (anim) anim->overridingBones.Unsubscribe(*this);
    RemoveActiveShots();
}

// Profiles with a whole spine send the angle as an integer, the others as a float. ReadState must
// branch in the same way, or the values after it would be misread.
void Launcher::WriteState(StateWriter& state) {
    state.Write(isAiming);
    if (profile_.wholeSpine) {
        state.Write(static_cast<int>(spineRotation));
    } else {
        state.Write(spineRotation);
    }
}

void Launcher::ReadState(StateReader& state) {
    isAiming = state.ReadBool();
    const float spine = profile_.wholeSpine ? static_cast<float>(state.ReadInt()) : state.ReadFloat();
    // A peer's angle cannot bend the spine past the launcher's own bounds.
    spineRotation = std::isfinite(spine) ? spine : kRestSpine;
}

void Launcher::SetWeaponReferences(Object& weapon) {
    const Ref<LauncherReferences> references = weapon.GetInChildren<LauncherReferences>();
    if (!references) return log::Error("{}{}", profile_.referencesError, GetObject().name);
    firePoint = references->firePoint;
}

void Launcher::CheckIsAiming() {
    if (!playerMove) return;
    // A disabled player counts as having let go of the stick.
    const bool held = playerMove->aim && !playerMove->disable;
    if (held) {
        if (!playonce) {
            if (AudioManager::instance) AudioManager::instance->Play3DSound(aimSound, GetObject());
            delayTimer = 0;
            cancel = false;
            playonce = true;
            ClearLine();
            ShowLine(true);
            CheckIfCanShoot();
        }
        delayTimer += DeltaTime();
        if (profile_.aim == LauncherAim::Straight && playerMove->readyToFire) DrawStraightLine();
        return;
    }
    // A release only fires after a hold longer than delayAmount: with 0.1 seconds, a tap of 0.05
    // is treated as a cancelled aim.
    if (playerMove->readyToFire && delayTimer > profile_.delayAmount) {
        // During a reload the shot is dropped, not kept for later.
        if (reloadTimer <= 0 && IsMine()) SpawnGrenade();
        Release();
    } else if (!cancel) {
        // Firing leaves cancel false, so the check after a shot passes through here once too.
        // After that, idle checks skip it until a new hold begins.
        cancel = true;
        Release();
    }
    playonce = false;
}

// Needs playerMove, which CheckIsAiming has checked.
void Launcher::Release() {
    // The notice belongs to the local player's HUD, which the other copies leave alone.
    if (IsMine()) StopNoAmmo();
    playerMove->readyToFire = false;
    ShowLine(false);
}

void Launcher::StopNoAmmo() {
    Weapon::StopNoAmmo();
    CheckIfCanShoot();
}

void Launcher::CheckIfCanShoot() {
    if (!playerMove || !playerMove->aim) return;
    const bool ready = reloadTimer <= 0 && playerAmmo && playerAmmo->currentAmmo > 0;
    // The line is already right when the two differ. They are equal when it is ready but still
    // faded, or not ready but still bright, and only then do the colours change.
    if (ready != fadeLine) return;
    fadeLine = !ready;
    SetLineAlpha(ready ? profile_.normalAlpha : profile_.fadedAlpha);
}

// Only ids in activeShots count as taken. A result of 0 means that none was found, and LaunchNew
// then sends nothing.
int Launcher::CreateRandomID() {
    while (true) {
        ++randomIdAttempt;
        const int id = RandomRange(kLowestId, kHighestId + 1);
        if (!activeShots.contains(id)) {
            randomIdAttempt = 0;
            return id;
        }
        if (randomIdAttempt > 2) return 0;
    }
}

void Launcher::SpawnGrenade() {
    if (!playerAmmo || playerAmmo->currentAmmo <= 0) return;
    // Measured before the launch, which may itself add to activeShots. With a cap of 3 and three
    // shots out, the fourth launch sets off the first; a cap of 0 means no limit.
    const bool full = profile_.MaxActiveStickyGrenades > 0 &&
                      static_cast<int>(activeShots.size()) >= profile_.MaxActiveStickyGrenades;
    LaunchNew();
    // At the cap the oldest goes off as the new one leaves, even when the new one found no id.
    if (!full || activeStickyOrder.empty()) return;
    const int oldest = activeStickyOrder.front();
    // Taken off the list before the message goes out, so a quick second launch picks the next
    // oldest instead of this one again.
    activeStickyOrder.pop_front();
    SendDetonate(oldest);
}

// The reload starts only once an id is found, so a failed attempt costs no waiting time.
// Ammunition is not spent here but in Launch.
bool Launcher::LaunchNew() {
    const bool ultimateShot = Ultimate();
    const int id = CreateRandomID();
    if (id == 0) return false;
    StartRoutine(kReloadRoutine, _Reload());
    if (VibrationsManager::instance) VibrationsManager::instance->Rigid();
    const Object& muzzle = firePoint ? *firePoint : GetObject();
    SendLaunch(muzzle.Position(), muzzle.Rotation(), vel, ultimateShot, id);
    return true;
}

// Runs on each client that receives the launch, the owner included, and only the owner's copy
// spends ammunition and records the order.
void Launcher::Launch(Vec3 position, Quat rotation, float speed, const std::string& team, bool ultimateShot,
                      int id) {
    // These values arrive in a remote call, so an id out of range or a non-finite speed is logged
    // and dropped before anything is taken from the pool.
    if (id < kLowestId || id > kHighestId || !std::isfinite(speed)) {
        return log::Warning("{} ignored a launch with id {} and speed {}", GetObject().Path(), id, speed);
    }
    // An id still registered here belongs to a shot that this client never saw go off: the new one takes
    // its place.
    if (!ProjectilePool::instance)
        return log::Error("{} has no projectile pool to launch from", GetObject().Path());
    // A reused id leaves its old place in the order, so that the push at the end lists it once, as
    // the newest.
    if (IsMine()) std::erase(activeStickyOrder, id);
    LaunchedProjectile& projectile = Take(ultimateShot);
    activeShots[id] = projectile;
    projectile.Launch(*this, position, rotation, speed, IsMine(), team, id);

    if (ParticlePool::instance) {
        Object& sparks = profile_.ultimateSparks && ultimateShot
                             ? ParticlePool::instance->GetSparksUltimateParticle()
                             : ParticlePool::instance->GetSparksParticle();
        sparks.SetPosition(position);
        sparks.SetRotation(rotation);
        sparks.SetActive(true);
    }
    if (AudioManager::instance) AudioManager::instance->Play3DSound(shootSound, GetObject());
    if (!IsMine()) return;
    // Spent as the launch is carried out, so one rejected above costs nothing.
    if (playerAmmo) playerAmmo->DecreaseAmmo();
    activeStickyOrder.push_back(id);
}

// Drops the shot from both lists before handing it over, so a repeated call for the same id gets
// an empty reference.
Ref<LaunchedProjectile> Launcher::TakeShot(int id) {
    const auto found = activeShots.find(id);
    if (found == activeShots.end()) return {};
    Ref<LaunchedProjectile> projectile = found->second;
    activeShots.erase(found);
    std::erase(activeStickyOrder, id);
    return projectile;
}

void Launcher::ExplodeShot(int id) {
    // A sticky grenade destroyed with what it stuck to is only forgotten.
    if (const Ref<LaunchedProjectile> projectile = TakeShot(id)) projectile->Explode();
}

// The projectile is compared as well as the id, because the id may already belong to a newer shot
// that a late notice must not remove. An entry whose projectile is gone is dropped regardless.
void Launcher::ForgetShot(int id, const LaunchedProjectile& projectile) {
    const auto found = activeShots.find(id);
    if (found == activeShots.end() || (found->second && found->second.Get() != &projectile)) return;
    activeShots.erase(found);
    std::erase(activeStickyOrder, id);
}

void Launcher::RemoveActiveShots() {
    // Emptied first and walked as a local copy, so a ForgetShot that arrives during the loop finds
    // nothing and cannot disturb the iteration.
    const std::map<int, Ref<LaunchedProjectile>> shots = std::exchange(activeShots, {});
    activeStickyOrder.clear();
    for (const auto& [id, projectile] : shots) {
        if (projectile) projectile->ReturnToPool();
    }
}

// Counts down once per frame, and the wait ends only when the timer is below zero. With a
// reloadTime of 1, a timer at 0.25 shows the indicator 0.75 full.
Routine Launcher::_Reload() {
    reloadTimer = reloadTime;
    if (reloadProgress) reloadProgress->GetObject().SetActive(true);
    while (true) {
        if (reloadTimer < 0) {
            CheckIfCanShoot();
            if (reloadProgress) reloadProgress->GetObject().SetActive(false);
            co_return;
        }
        reloadTimer -= DeltaTime();
        if (reloadProgress) reloadProgress->fillAmount = 1 - reloadTimer / reloadTime;
        co_await NextFrame();
    }
}

// Arcs are redrawn here on the owner; the straight line is drawn from CheckIsAiming instead.
void Launcher::FixedUpdate() {
    if (profile_.aim == LauncherAim::Straight || !IsMine() || !playerMove || !playerMove->readyToFire) return;
    DrawArc();
}

void Launcher::DrawStraightLine() {
    if (!lineRenderer) return;
    const Object& muzzle = firePoint ? *firePoint : GetObject();
    const Vec3 from = muzzle.Position();
    const std::optional<CastHit> hit =
        GetRuntime().Use<Physics>().Raycast(from, muzzle.Forward(), kEndless, kAimMask);
    lineRenderer->points = {from, hit ? hit->point : from + kOpenLine * muzzle.Forward()};
}

void Launcher::DrawArc() {
    const float drag = playerMove->lookJoystick ? playerMove->lookJoystick->dragDistance : 0;
    // Also sets the speed that LaunchNew will send, so it must happen even when there is no line
    // to draw.
    vel = std::clamp(drag / profile_.dragPerSpeed, profile_.lowestSpeed, profile_.highestSpeed);
    if (!lineRenderer) return;
    const Object& muzzle = firePoint ? *firePoint : GetObject();
    Vec3 lastPos = muzzle.Position();
    Vec3 velocity = muzzle.Forward() * vel;
    std::vector<Vec3>& points = lineRenderer->points;
    points.assign(1, lastPos);
    Physics& physics = GetRuntime().Use<Physics>();
    // Simulates the flight one fixed step at a time. With a loop_count of 40, the line has at most
    // 40 points including the muzzle.
    for (int i = 1; i < profile_.loop_count; ++i) {
        velocity += gravity * kFixedStep;
        const std::optional<CastHit> hit = physics.Linecast(lastPos, lastPos + velocity * kFixedStep,
                                                            QueryFilter(kAimMask, Triggers::Ignore));
        if (hit) {
            lastPos = hit->point;
            if (profile_.aim == LauncherAim::Bouncing) {
                // A bounce of 0.4 keeps 40 percent of the speed: a grenade arriving at 10 leaves
                // at 4, mirrored about the surface.
                velocity = glm::reflect(velocity * profile_.bounce, hit->normal);
                // Returns before the point is added, so a bouncing arc ends just short of the
                // player. A FirstContact arc adds its contact point before it stops.
                if (hit->GetObject().tag == tags::kPlayer) return;
            }
        }
        points.push_back(lastPos);
        if (hit && profile_.aim == LauncherAim::FirstContact) return;
        lastPos += velocity * kFixedStep;
    }
}

void Launcher::ClearLine() {
    if (lineRenderer && profile_.aim != LauncherAim::Straight) lineRenderer->points.clear();
}

void Launcher::ShowLine(bool shown) {
    if (!lineRenderer) return;
    // The arcs stay enabled and are emptied instead.
    if (profile_.aim == LauncherAim::Straight) return lineRenderer->SetEnabled(shown);
    if (!shown) lineRenderer->points.clear();
}

void Launcher::SetLineAlpha(float alpha) {
    if (!lineRenderer) return;
    lineRenderer->startColour = kWhite.WithAlpha(alpha);
    lineRenderer->endColour = kWhite.WithAlpha(alpha);
}

// Turns the stick's drag into an angle. With a spineFactor of -0.25, a sensitivity of 1 and bounds
// of -80 to -7, a drag of 100 gives -25 and a drag of 10 is held at -7. A non-zero spineDivisor
// takes over and leaves the sensitivity out.
float Launcher::SpineTarget() const {
    const float drag = playerMove && playerMove->lookJoystick ? playerMove->lookJoystick->dragDistance : 0;
    const float sensitivity = SettingsManager::instance ? SettingsManager::instance->GetAimSensitivity() : 1;
    const float raw =
        profile_.spineDivisor != 0 ? drag / profile_.spineDivisor : drag * profile_.spineFactor * sensitivity;
    const float target = std::clamp(raw, profile_.lowestSpineTarget, profile_.highestSpineTarget);
    // Whole here too, so the owner aims for the same angle that WriteState sends as an integer.
    return profile_.wholeSpine ? std::trunc(target) : target;
}

// While aiming, the spine eases towards spineRotation, which the owner works out and the other
// copies receive through ReadState. Afterwards it eases back to rest. During a shield it is left
// alone.
void Launcher::SpineRotation() {
    if ((playerMove && playerMove->shieldActive) || isShield) return;
    if (isAiming) {
        if (IsMine()) spineRotation = SpineTarget();
        ApplySpine(Lerp(currentSpineRotation, spineRotation, DeltaTime() * kSpineFollow));
        startInterpolation = true;
        return;
    }
    if (!startInterpolation) return;
    if (profile_.wholeSpine) spineRotation = kRestSpine;
    // The blend reaches 1 after about 0.2 seconds; the return then ends, and later calls do
    // nothing until the next aim.
    t += DeltaTime() * kSpineReturn;
    ApplySpine(Lerp(currentSpineRotation, kRestSpine, t));
    if (t > 1) {
        t = 0;
        startInterpolation = false;
    }
}

// Every change of the angle passes through this clamp, including one received from another client.
void Launcher::ApplySpine(float value) {
    value = std::clamp(value, profile_.lowestSpine, profile_.highestSpine);
    currentSpineRotation = value;
    if (!anim) return;
    const Ref<Object> spine = anim->FindBone(kSpine);
    if (!spine) return;
    // Added to the bone's own local rotation: a value of -7 turns it by 40 - 7 = 33 about its z
    // axis.
    anim->OverrideRotation(*spine, spine->LocalRotation() * Euler(0, 0, kSpineBase + value));
}

bool Launcher::Ultimate() const {
    return playerManager && playerManager->ultimateMode;
}

// A byte other than 1 is read as blue.
std::string Launcher::TeamOfByte(std::uint8_t team) {
    return std::string(TeamName(team == kRedByte ? Team::Red : Team::Blue));
}

// A missing manager is sent as blue.
std::uint8_t Launcher::TeamByteOf(const PlayerManager* manager) {
    return manager && manager->playerTeam == Team::Red ? kRedByte : kBlueByte;
}

}  // namespace railhead
