#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "game/weapons/launchers/launcher_profile.h"
#include "game/weapons/weapon.h"

namespace railhead {

class Animator;
class LaunchedProjectile;
class Line;

/// A weapon that lobs or fires one projectile when the aim stick is let go, then reloads. The owner's copy
/// decides when to fire and when each shot goes off; every client flies its own copy of each shot, known by a
/// one-byte id in the launcher's registry. The rocket, grenade, sticky grenade and sentry launchers are this
/// mechanism with their own `LauncherProfile`, calls and projectile kinds.
class Launcher : public Weapon {
public:
    static constexpr int kLowestId = 1;
    static constexpr int kHighestId = 99;
    /// The spine's rest angle, at which the animated pose is left as it is.
    static constexpr float kRestSpine = -40;

    Ref<Object> firePoint;
    /// The straight aim line or the arc.
    Ref<Line> lineRenderer;
    Sound3D aimSound;
    Sound3D shootSound;
    Ref<Animator> anim;

    /// The launch speed; the arcs set it every fixed step while aiming.
    float vel = 10;
    bool playonce = false;
    float delayTimer = 0;
    float reloadTime = 1;
    float reloadTimer = 0;
    int randomIdAttempt = 0;
    float spineRotation = kRestSpine;
    float currentSpineRotation = kRestSpine;
    bool startInterpolation = false;
    float t = 0;
    bool fadeLine = false;
    Vec3 gravity{};

    /// Every shot of this launcher that is out, on every client.
    std::map<int, Ref<LaunchedProjectile>> activeShots;
    /// On the owner: the ids of the shots out, oldest first.
    std::deque<int> activeOrder;

    explicit Launcher(const LauncherProfile& profile) : profile_(profile) {}

    void CheckIsAiming() override;
    void StopNoAmmo() override;
    void SetWeaponReferences(Object& weapon) override;

    /// Tells every client to set shot `id` off.
    virtual void ExplodeGrenade(int id) = 0;
    /// A free id, or 0 when three tries found none.
    int CreateRandomID();
    /// Shows the aim line opaque while a shot is allowed, faded otherwise.
    void CheckIfCanShoot();
    /// Forgets shot `id` if it is still `projectile`'s: it has timed out, or is gone.
    void ForgetShot(int id, const LaunchedProjectile& projectile);
    /// Puts every shot of this launcher back into the pool unexploded, as when the avatar goes.
    void RemoveActiveShots();

    const LauncherProfile& Profile() const { return profile_; }

protected:
    void StartWeapon() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;

    /// Sends the launch call with the owner's choices.
    virtual void SendLaunch(Vec3 position, Quat rotation, float speed, bool ultimateShot, int id) = 0;
    /// A free projectile of the launcher's kind.
    virtual LaunchedProjectile& Take(bool ultimateShot) = 0;
    /// Sets the oldest shot off when a new one meets the cap.
    virtual void SendDetonate(int id) { ExplodeGrenade(id); }

    /// The shared receiver of every launch call.
    void Launch(Vec3 position, Quat rotation, float speed, const std::string& team, bool ultimateShot,
                int id);
    /// The shared receiver of every explode call.
    void ExplodeShot(int id);
    /// Takes shot `id` out of the registry and the order: empty when it is unknown or gone.
    Ref<LaunchedProjectile> TakeShot(int id);
    /// The shooter's ultimate mode on this client's copy.
    bool Ultimate() const;
    /// "Red" or "Blue" from a launch call's team byte, and the byte of a player's team.
    static std::string TeamOfByte(std::uint8_t team);
    static std::uint8_t TeamByteOf(const PlayerManager* manager);

private:
    Routine _Reload();

    void Fire();
    /// The end of a hold, with or without a shot.
    void Release();
    /// A new shot, if there is a free id. Whether one left.
    bool LaunchNew();
    void DrawStraightLine();
    void DrawArc();
    void ClearLine();
    void ShowLine(bool shown);
    void SetLineAlpha(float alpha);
    void SpineRotation();
    void ApplySpine(float value);
    float SpineTarget() const;

    LauncherProfile profile_;
};

}  // namespace railhead
