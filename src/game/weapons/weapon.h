#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "game/common/sound.h"
#include "online/objects/network_behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui
class PlayerAmmo;
class PlayerHealth;
class PlayerManager;
class PlayerMove;
class PlayerShield;

/// What every operator's weapon shares: the avatar's other parts, the aim sound, the warning when a press
/// finds no ammunition or a broken shield, and the aiming flag.
class Weapon : public NetworkBehaviour {
public:
    static constexpr char kNoAmmo[] = "no_ammo";
    static constexpr char kNoAmmoInfo[] = "no_ammo_info";
    static constexpr char kShieldDown[] = "shield_down";

    Ref<PlayerMove> playerMove;
    Ref<PlayerManager> playerManager;
    /// Found on the same object at start when not set.
    Ref<PlayerShield> playerShield;
    Ref<PlayerAmmo> playerAmmo;
    Ref<PlayerHealth> playerHealth;

    /// The aim stick's direction, copied from `playerMove`.
    Vec3 r_moveDirection{};
    bool isAiming = false;
    bool isShield = false;
    /// The warning's loop.
    Sound3D soundLayer;
    /// The aim sound.
    Sound3D soundLayer2;
    /// A press of the aim stick is in progress.
    bool aimStarted = false;
    /// Filled by the launchers; hidden at start.
    Ref<ui::Image> reloadProgress;
    /// A press has ended without firing.
    bool cancel = false;
    /// Child 0 of `GameManager.noAmmo`.
    Ref<ui::Text> noAmmoText;
    /// The warning has been hidden since it was last shown.
    bool stopNoAmmo = false;

    /// The weapon's own firing logic, once a frame.
    virtual void CheckIsAiming() = 0;
    virtual void StopNoAmmo();
    /// Takes fire points and effects from the weapon's model.
    virtual void SetWeaponReferences(Object& /*weapon*/) {}
    virtual void ActivateSpecial() {}
    virtual void CheckRotation();

    /// Shows the warning: `kNoAmmo` gets its second, smaller line; any other text is shown as it is.
    void NoAmmo(std::string_view txt);

protected:
    /// A weapon's own start step comes after this one.
    virtual void StartWeapon() {}
    /// The shared per-frame step; a weapon that has its own calls this first.
    void Update() override;
    /// The owner has raised the shield, so `CheckIsAiming` is not run.
    virtual void OnShieldRaised() {}

private:
    void Start() final;

    bool ShieldRaised() const;
    bool ShowsNoAmmo() const { return !stopNoAmmo && showingNoAmmo_; }

    /// Which of the two warnings is up: ammunition coming back dismisses only its own.
    bool showingNoAmmo_ = false;
};

}  // namespace railhead
