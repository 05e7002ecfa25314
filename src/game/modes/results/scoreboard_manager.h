#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "online/rooms/room_behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui
class Animator;

/// One player's row of the scoreboard. It is on the object of the row's background.
class ScoreboardUI : public Behaviour {
public:
    std::string PlayerId;
    std::string PlayerName;
    int PlayerKills = 0;
    int PlayerDeaths = 0;
    int PlayerAssists = 0;
    int PlayerRank = 0;
    float PlayerObjectiveTime = 0;
    int PlayerHits = 0;
    int PlayerMisses = 0;

    Ref<ui::Text> rankText;
    Ref<ui::Text> nameText;
    Ref<ui::Text> killsText;
    Ref<ui::Text> deathsText;
    Ref<ui::Text> assistsText;
    /// Coloured with the others, but not written.
    Ref<ui::Text> accuracyText;
    Ref<ui::Text> objectiveTimeText;
    Ref<ui::Image> gradeImage;

    void UpdateScoreboardUI();
    /// Any grade that a peer sends shows one of the badges.
    void SetGrade(int grade);
    void SetTextColor(Colour colour);
    void ToggleMyProfile();
    void ToggleScoreboard();

private:
    void Start() override;
};

/// Lists the room's players by side, and keeps their figures and the HUD's kill counter current.
class ScoreboardManager : public RoomBehaviour {
public:
    static constexpr Instance<ScoreboardManager> instance{};

    Template scoreboardTemplate;
    Ref<Object> scoreboardPanel;
    /// The local team's rows, and the opponents'.
    Ref<Object> teamAPanel;
    Ref<Object> teamBPanel;
    Ref<ui::Text> killCountText;
    /// Has the state "ScaleOut".
    Ref<Animator> killCountTextAnimation;
    Colour teamColor{0, 0, 1, 1};
    Colour enemyColor{1, 0, 0, 1};
    Colour myColor = kWhite;
    /// The texts of the local player's row, and of the others.
    Colour grey{0.5f, 0.5f, 0.5f, 1};
    Colour white = kWhite;
    /// By nickname. A player who leaves keeps the row.
    std::map<std::string, Ref<ScoreboardUI>> activeScoreboardUIs;

    void StartAfterTeamJoin();
    void ToggleScoreboard();

private:
    void OnCreate() override;
    void OnPlayerEntered(RoomPlayer& player) override;
    void OnPlayerPropertiesChanged(RoomPlayer& player, const PropertyMap& changes) override;
    Routine AddWhenInTeam(Ref<RoomPlayer> player);
    void AddRow(const RoomPlayer& player);

    /// One row for each player, however often it is asked for.
    std::set<int> rowActors_;
};

}  // namespace railhead
