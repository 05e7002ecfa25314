#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/one_room.h"
#include "harness/ui_driver.h"

namespace railhead::test {

/// Gives each member a lobby and its team from `teams`, loads `map` for everyone, and returns once every
/// member sees every avatar. `prepare` runs on each member's client, with its lobby, before it takes its
/// team.
void StartMatch(OneRoom& room, std::span<const Team> teams, std::string_view map = "Westland",
                const std::function<void(Object& lobby, std::size_t member)>& prepare = {});

/// The copy on `viewer`'s client of the avatar that `owner` controls.
Object& AvatarCopy(OneRoom& room, std::size_t owner, std::size_t viewer);

/// A match on Westland: Blue's shooter ("Rider1"), Red's target and a Blue team-mate, with the title data;
/// `start` is a point on the track and `way` the track's way from there.
class TargetRange : public testing::Test {
protected:
    static constexpr std::array kTeams{Team::Blue, Team::Red, Team::Blue};
    static constexpr std::size_t kShooter = 0;
    static constexpr std::size_t kTarget = 1;
    static constexpr std::size_t kMate = 2;
    static constexpr std::array kEveryone{kShooter, kTarget, kMate};

    TargetRange();

    /// The avatar of the client that runs the call.
    static Object& Own();
    /// Every client shows `count` avatars, and when `weapon` is given exactly one of them carries it.
    bool Avatars(std::size_t count, const std::string& weapon = {});
    /// Swaps the shooter's operator and waits until every client shows it.
    void Arm(const std::string& name);
    /// The shooter to `start`, and the target and the team-mate to where they are to stand.
    void Stand(Vec3 target, Vec3 mate);
    /// Across the track, to the left of `way`.
    Vec3 Side() const { return {-way.z, 0, way.x}; }
    int Health(std::size_t member);
    float Ammo();
    /// The shooter's fingers.
    harness::UiDriver Hand();
    /// On one client, the pictures of the kill-feed lines that name the shooter as killer.
    std::vector<std::string> KillIcons(std::size_t viewer);

    OneRoom room;
    Vec3 start{};
    Vec3 way{};
};

}  // namespace railhead::test
