#pragma once

#include <cstdint>
#include <string_view>

#include "game/match/damage/assist_tally.h"
#include "online/objects/network_behaviour.h"

namespace railhead {

namespace ui {
class Image;
}
class Fire;
class PlayerManager;
class PlayerMove;

/// The hit points of an avatar or a training dummy. The dealer's client decides a hit; the victim's owner
/// alone subtracts it, announces the death and respawns.
class PlayerHealth : public NetworkBehaviour {
public:
    int maxHealth = 100;
    int currentHealth = 100;
    /// A second counter, apart from the tactical shield's own hit points.
    int maxShieldHealth = 250;
    int currentShieldHealth = 250;
    bool dead = false;

    bool onFire = false;
    int fireOwner = kNobody;
    Ref<Fire> currentFire;
    Ref<Object> fireParticles;

    bool isRegeneratingHealth = false;
    /// Hit points a second; less than one a frame adds nothing.
    float regenRate = 0;

    /// The fill of the bar over its head.
    Ref<ui::Image> HealthBar;
    /// Empty on a dummy.
    Ref<PlayerManager> playerManager;
    Ref<PlayerMove> playerMove;
    /// Set on a training dummy, which keeps its own count of hits. It still burns, and never writes the HUD.
    bool dummy = false;

    /// Called by a dealer on its own client. `direction` is where the dealer stands; `amount` is truncated
    /// and wraps at 256.
    void TakeDamage(float amount, std::uint8_t weapon, Vec3 direction, Vec3 hitpoint, bool ultimate = false,
                    bool shield = false);
    /// Harm from something that is not in the weapon index.
    void TakeDamage(float amount, std::string_view weapon);
    /// On the owner: a hit that nobody else is to blame for, and that shows no number.
    void HurtSelf(std::uint8_t amount, std::uint8_t weapon);

    /// On the owner.
    void ReplenishHealth(int amount);
    void RestoreHealth();
    bool IsMissingHealth() const { return currentHealth != maxHealth; }
    void SetRegenRate(float rate) { regenRate = rate; }
    void SetIsReneratingHealth(bool value) { isRegeneratingHealth = value; }
    void UpdateHealthBar();
    void StartRespawn();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void DeclareCalls(CallTable& calls) const override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;

    void _TakeDamage(std::uint8_t amount, std::uint8_t weapon, int actor, Vec3 direction, Vec3 hitpoint,
                     bool ultimate);
    void _TakeShieldDamage(std::uint8_t amount, std::uint8_t weapon, int actor, Vec3 hitpoint, bool ultimate);
    void _UpdatePlayerWeHaveTakenDamageFrom(std::uint8_t attacker, std::uint8_t amount);
    void _SetOnFire(std::uint8_t attacker, std::uint8_t ultimate);
    void _UpdateHealth(int health);
    void _Killed(int victim, int attacker, int accomplice, std::uint8_t weapon);
    void _Respawn(Vec3 point);

    /// Whether the owner counts a hit from this attacker: not while dead, nor from a team-mate.
    bool TakesHitFrom(int actor) const;
    void BookHit(std::uint8_t attacker, std::uint8_t amount);
    int GetAccomplace(int killer);
    void ShowDamageNumber(float amount, Vec3 hitpoint);
    void ShowImpact(Vec3 hitpoint, bool ultimate);
    void Killed(std::uint8_t weapon, int attacker);
    /// What every client shows of a death.
    void Fall();
    void LeaveDrop();
    Routine RespawnLater();
    Routine PulseVignette();
    void SetVignette(float softness);

    AssistTally accomplices;
    bool vigFadeStarted = false;
};

}  // namespace railhead
