#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "game/one_room.h"

namespace railhead::test {

/// Gives each member a lobby and its team from `teams`, loads `map` for everyone, and returns once every
/// member sees every avatar. `prepare` runs on each member's client, with its lobby, before it takes its
/// team.
void StartMatch(OneRoom& room, std::span<const Team> teams, std::string_view map = "Westland",
                const std::function<void(Object& lobby, std::size_t member)>& prepare = {});

/// The copy on `viewer`'s client of the avatar that `owner` controls.
Object& AvatarCopy(OneRoom& room, std::size_t owner, std::size_t viewer);

}  // namespace railhead::test
