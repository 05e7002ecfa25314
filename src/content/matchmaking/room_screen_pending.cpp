/*
 * Defines `MatchMaking::Cancel` with an empty body, so calling it changes nothing.
 */
#include "game/matchmaking/match_making.h"

namespace railhead {

void MatchMaking::Cancel() {}

}  // namespace railhead
