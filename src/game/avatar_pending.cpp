// Stand-ins for what the neighbouring pieces define, so that this branch links on its own.

#include "game/match/game_menu_manager.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_shield.h"
#include "game/match/player/view/player_name_tag.h"
#include "game/match/ultimate_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/payload/payload_ui.h"
#include "game/modes/results/scoreboard_manager.h"

namespace railhead {

void PlayerShield::AddDamage(std::uint8_t /*amount*/, std::uint8_t /*weapon*/) {}
void PlayerShield::OnCreate() {}
void PlayerShield::DeclareCalls(CallTable& /*calls*/) const {}
void PlayerShield::ActivateShield(bool /*active*/) {}

void UltimateManager::ActivateUltimate() {}
void UltimateManager::DeactivateUltimate() {}

}  // namespace railhead
