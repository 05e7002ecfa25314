#include "content/frontend/menu/shell.h"
#include "content/matchmaking/match_making_screens.h"
#include "game/matchmaking/match_making.h"

namespace railhead {

void BuildRoomScreen(const Shell& /*shell*/, MatchMaking& /*matchMaking*/) {}

}  // namespace railhead
