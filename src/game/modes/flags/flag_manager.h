#pragma once

#include <functional>
#include <string>

#include "engine/core/instance.h"
#include "online/objects/network_behaviour.h"

namespace railhead {

namespace ui {
class Text;
}
class CountdownTimer;
class Flag;

/// The flag mode: each team carries the other's flag home, and the first to three captures wins; at the
/// time-out the team with more captures wins, and equal counts are a draw. Keeps who carries which flag and
/// the points, and runs the two countdowns. The touches come from the avatars, whose calls land here on every
/// client.
class FlagManager : public NetworkBehaviour {
public:
    /// The first one made; a later one takes its own object away.
    static constexpr railhead::Instance<FlagManager> Instance{};
    static constexpr int MAX_POINTS = 3;

    Ref<Flag> redFlagPickup;
    Ref<Flag> blueFlagPickup;
    /// Child 0 is the mark on the local team's zone, child 1 the mark on the opponent's.
    Ref<Object> blueFlagZone;
    Ref<Object> redFlagZone;

    /// The nick names of the players who carry the red and the blue flag; empty for nobody.
    std::string redFlagHolder;
    std::string blueFlagHolder;
    int blueTeamPoints = 0;
    int redTeamPoints = 0;
    /// The local team's score, whatever its colour, and the opponent's.
    Ref<ui::Text> blueTeamText;
    Ref<ui::Text> redTeamText;

    Ref<CountdownTimer> preMatchTimer;
    /// The parent of its `Text` is the whole clock.
    Ref<CountdownTimer> matchTimer;
    Ref<Object> preMatchTimerUI;
    /// From the match timer's start to this client's end of the match; flags can be taken meanwhile.
    bool isActive = false;

    /// Marks the zones and colours the flags for the local team.
    void StartAfterTeamJoin();

    /// "Blue" carries the red flag and "Red" the blue one.
    void UpdateFlagHolder(const std::string& team, const std::string& player);
    /// Who carries the flag that `team` carries; empty for nobody and for a name that is no team.
    std::string GetFlagHolder(const std::string& team) const;
    /// The flag that `team` carries; none for a name that is no team.
    Ref<Flag> GetFlagPickup(const std::string& team) const;
    void DropFlag(const std::string& player);
    /// The flag of `team` goes home.
    void ResetFlag(const std::string& team);
    /// A capture by `team`: the carried flag goes home, and the third ends the match.
    void IncrementPoints(const std::string& team);
    /// The flags on `avatar` fall where it is and nobody carries them, on this client alone: the avatar is
    /// going, as at an operator change or a departure, and every client sees it go.
    void LetGoOf(const Object& avatar);
    /// The match has ended on this client.
    bool HasEnded() const { return ended_; }
    /// What it ended with: a team's name or `kDraw`; empty before.
    const std::string& Result() const { return result_; }

    /// The master's result at its time-out; the others take it as their own end.
    void _CheckIfWon(const std::string& winner);

private:
    void OnCreate() override;
    void Start() override;
    void DeclareCalls(CallTable& calls) const override;
    /// Also when the room keeps the place, and so the avatar, of one who may come back.
    void OnPlayerLeft(RoomPlayer& player) override;

    void OnPreMatchExpired();
    void OnMatchStarted();
    void OnMatchExpired();
    /// With an empty winner the points decide.
    void End(std::string winner);
    /// The flags that `holds` picks fall where they are and nobody carries them, on this client alone.
    void LetGo(const std::function<bool(const std::string& holder, const Flag& flag)>& holds);
    void ShowScore(const std::string& team, int points);

    bool ended_ = false;
    std::string result_;
};

}  // namespace railhead
