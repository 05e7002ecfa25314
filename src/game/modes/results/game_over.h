#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"

namespace railhead {

namespace ui {
class Image;
}

/// What stands for the winner's name when there is none.
inline constexpr char kDraw[] = "draw";
/// The room properties that keep a match's result for those who rejoin.
inline constexpr char kWinnerProperty[] = "winner";
inline constexpr char kProgressProperty[] = "progress";

/// Ends the match on this client: has it recorded, shows the result, the scoreboard and the player's figures,
/// and leaves the room.
class GameOver : public Behaviour {
public:
    static constexpr Instance<GameOver> instance{};

    bool gameOver = false;
    Ref<ui::Image> scoreboardColumn;
    Ref<ui::Image> enemyScoreboardColumn;
    Colour scoreboardWinColour;

    /// With a team's name or `kDraw`.
    void StartGameOver(const std::string& winningTeam);

private:
    void OnCreate() override { instance = this; }
    void ShowResult(const std::string& winningTeam);
    Routine ShowBanner();
    Routine WalkScreens();
    Routine ShowStatistics();
};

}  // namespace railhead
