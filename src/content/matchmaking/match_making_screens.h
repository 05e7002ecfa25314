#pragma once

namespace railhead {

class MatchMaking;
struct Shell;

/// The matchmaking object on the persistent canvas, with Play and the notices of the home screen. It lasts
/// from the login to the logout.
MatchMaking& BuildMatchMaking(const Shell& shell);

/// On the search layer: the search dialog, the room's teams, the map vote and the room's countdown, wired to
/// `matchMaking`.
void BuildRoomScreen(const Shell& shell, MatchMaking& matchMaking);

}  // namespace railhead
