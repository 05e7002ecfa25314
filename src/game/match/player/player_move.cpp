#include "game/match/player/player_move.h"

namespace railhead {

void PlayerMove::OnCreate() {}

void PlayerMove::Start() {}

void PlayerMove::Update() {}

void PlayerMove::LateUpdate() {}

}  // namespace railhead
