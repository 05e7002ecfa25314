#include "game/match/player/player_shield.h"

namespace railhead {

// PENDING(shield): the tactical shield comes with the tactical items; until then it is never raised and takes
// no hits.

void PlayerShield::OnCreate() {}

void PlayerShield::DeclareCalls(CallTable& /*calls*/) const {}

void PlayerShield::AddDamage(std::uint8_t /*amount*/, std::uint8_t /*weapon*/) {}

void PlayerShield::ActivateShield(bool /*active*/) {}

}  // namespace railhead
