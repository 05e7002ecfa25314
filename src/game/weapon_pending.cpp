// Stand-ins for what the neighbouring work provides, so that this branch links on its own.

#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/damage/health.h"
#include "game/match/damage/health_reference.h"
#include "game/match/game_manager.h"
#include "game/match/hud/damage_text.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_shield.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void PlayerShield::OnCreate() {}
void PlayerShield::DeclareCalls(CallTable&) const {}
void PlayerShield::AddDamage(std::uint8_t, std::uint8_t) {}

}  // namespace railhead
