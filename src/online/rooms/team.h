#pragma once

#include <cstdint>
#include <string_view>

namespace railhead {

/// The values are the codes kept in a player's team property.
enum class Team : std::uint8_t { None = 0, Blue = 1, Red = 2 };

/// "Blue", "Red", or empty for no team.
constexpr std::string_view TeamName(Team team) {
    if (team == Team::Blue) return "Blue";
    return team == Team::Red ? "Red" : "";
}

constexpr Team TeamNamed(std::string_view name) {
    if (name == TeamName(Team::Blue)) return Team::Blue;
    return name == TeamName(Team::Red) ? Team::Red : Team::None;
}

constexpr Team OpponentOf(Team team) {
    if (team == Team::Blue) return Team::Red;
    return team == Team::Red ? Team::Blue : Team::None;
}

}  // namespace railhead
