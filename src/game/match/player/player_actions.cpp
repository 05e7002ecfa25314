/*
 * Hands a roll to the PlayerMove instance, if one exists.
 */
#include "game/match/player/player_move.h"

namespace railhead {

void PlayerActions::Roll() {
    if (PlayerMove* move = PlayerMove::instance.Get()) move->Roll();
}

}  // namespace railhead
