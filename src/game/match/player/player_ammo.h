#pragma once

#include "online/objects/network_behaviour.h"

namespace railhead {

/// An avatar's one supply of ammunition, which the ultimate doubles for its length. Its numbers matter on the
/// owner's client, where the weapon fires; only the local player's own avatar writes the HUD's counter.
class PlayerAmmo : public NetworkBehaviour {
public:
    float maxAmmo = 100;
    float currentAmmo = 0;
    /// Fixed at start: the template's capacity, and twice that.
    float normalAmmo = 0;
    float ultimateAmmo = 0;

    /// One shot; never below 0.
    void DecreaseAmmo();
    /// A frame's worth of a continuous spend, at `rate` a second.
    void DecreaseAmmo(float rate);
    /// Adds a whole part of the capacity: its `rate`th, at least 1 and at most 20.
    void ReplenishAmmo(float rate);
    /// On the owner's copy only.
    void RestoreAmmo();
    void DoubleAmmoCapacity();
    void RevertAmmoCapacity();
    /// On the owner's copy only.
    void DisableAmmoUI();

    float GetAmmo() const { return currentAmmo; }
    float GetMaxAmmo() const { return maxAmmo; }
    bool IsAmmoEmpty() const { return currentAmmo == 0; }
    bool IsAmmoFull() const { return currentAmmo == maxAmmo; }

private:
    void Start() override;

    bool IsLocalAvatar() const;
    void ShowPanel(bool shown);
    /// Writes the counter, and lets it shrink or swell.
    void Refresh(bool wentUp);
};

}  // namespace railhead
