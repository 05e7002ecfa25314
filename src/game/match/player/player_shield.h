#pragma once

#include <string_view>

#include "game/common/sound.h"
#include "game/match/damage/health.h"

namespace railhead {

namespace ui {
class Image;
}  // namespace ui
class PlayerManager;
class PlayerMove;

/// The tactical shield, which is up while its owner aims with the shield control held.
class PlayerShield : public Health {
public:
    Ref<PlayerManager> playerManager;
    Ref<PlayerMove> playerMove;
    /// It and its first child are the colliders; its parent is what is shown and hidden.
    Ref<Object> shieldMesh;
    /// Held in place of the weapon; empty for a player who has published no look.
    Ref<Object> shieldWeapon;
    /// Its height shows the health left.
    Ref<Object> ShieldHealthBar;
    Ref<ui::Image> reloadProgress;
    Sound3D soundLayer;
    /// Its own, so that the last hit's sound is not cut short.
    Sound3D breakLayer;

    /// A raise has been sent and not yet undone.
    bool startShield = false;
    bool shieldOn = false;
    bool aimStarted = false;

    void AddDamage(std::uint8_t amount, std::uint8_t weapon) override;
    /// The shield control is pressed or released.
    void ActivateShield(bool active);
    void ActivateShieldTimer();
    void DeactivateShield();
    /// On the owner.
    void ReplenishShieldHealth(int amount);
    /// The per-frame step, which `PlayerManager` runs.
    void CustomUpdate();

    void NoAmmo(std::string_view txt);
    void StopNoAmmo();

private:
    void OnCreate() override;
    void DeclareCalls(CallTable& calls) const override;

    void _AddDamage(std::uint8_t amount, int attacker, std::uint8_t weapon);
    void _UpdateShieldHealth(int value);
    void _ActivateShield();
    void _DeactivateShield();

    void AnswerAimEdges();
    void Raise();
    void Show(bool raised);
    void SetHealth(int value);
    void Play(const AudioClip* clip);
    Team OwnerSide();
};

}  // namespace railhead
