#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class PlayerHealth;

/// The fire on a burning player: five ticks of burn damage a second apart, dealt by the attacker's client
/// alone, while every client shows the flames on its copy of the victim. A new flame hit restarts the count.
class Fire : public Behaviour {
public:
    static constexpr float kTickDamage = 5;
    static constexpr float kTimerStep = 2;
    static constexpr float kBurnEnd = 10;
    static constexpr float kTickInterval = 1;

    /// Set on the ultimate fire's template: it returns to the ultimate list.
    bool ultimate = false;
    int attacker = 0;
    /// Set by nothing: burn ticks are not added to the attacker's damage dealt.
    bool isMaster = false;
    float timer = 0;
    Ref<PlayerHealth> playerHealth;
    /// Ticks this client has dealt in the current burn.
    int ticks = 0;

    /// Back into its list of the pool, under the pool, switched off; without the pool, only switched off.
    void ReturnToPool();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine _Burn();
    /// The flames have died down.
    void OnStopped();
};

}  // namespace railhead
