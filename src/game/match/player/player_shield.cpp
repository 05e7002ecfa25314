#include "game/match/player/player_shield.h"

namespace railhead {

// PENDING(shield): the tactical shield comes with the tactical items; until then it is never raised and takes
// no hits.

void PlayerShield::OnCreate() {}

void PlayerShield::DeclareCalls(CallTable& calls) const {
    // Any client may report a hit on the shield, and the end of it; only the owner raises it and tells its
    // health.
    calls.Add<&PlayerShield::_AddDamage>("_AddDamage", From::Anyone);
    calls.Add<&PlayerShield::_UpdateShieldHealth>("_UpdateShieldHealth", From::Owner);
    calls.Add<&PlayerShield::_ActivateShield>("_ActivateShield", From::Owner);
    calls.Add<&PlayerShield::_DeactivateShield>("_DeactivateShield", From::Anyone);
}

void PlayerShield::_AddDamage(std::uint8_t /*amount*/, int /*attacker*/, std::uint8_t /*weapon*/) {}

void PlayerShield::_UpdateShieldHealth(int /*value*/) {}

void PlayerShield::_ActivateShield() {}

void PlayerShield::_DeactivateShield() {}

void PlayerShield::AddDamage(std::uint8_t /*amount*/, std::uint8_t /*weapon*/) {}

void PlayerShield::ActivateShield(bool /*active*/) {}

}  // namespace railhead
