#include "game/modes/flags/flag_manager.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/colour_reference.h"
#include "game/match/countdown_timer.h"
#include "game/modes/flags/flag.h"
#include "game/modes/match_clock.h"
#include "game/modes/results/game_over.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

Team LocalTeam() {
    return Rooms().LocalPlayer().GetTeam();
}

/// The mark of a zone: 0 on the local team's, 1 on the opponent's.
void ShowMark(const Ref<Object>& zone, std::size_t mark) {
    if (!zone || zone->Children().size() <= mark) return;
    zone->Children()[mark]->SetActive(true);
}

}  // namespace

void FlagManager::OnCreate() {
    if (Instance && Instance.Get() != this) {
        GetObject().Destroy();
        return;
    }
    Instance = this;
    match_clock::Subscribe(*this, preMatchTimer.Get(), matchTimer.Get(),
                           {.preMatchExpired = [this] { OnPreMatchExpired(); },
                            .matchStarted = [this] { OnMatchStarted(); },
                            .matchUpdated = [this] { match_clock::ShowLength(*matchTimer); },
                            .matchExpired = [this] { OnMatchExpired(); }});
}

void FlagManager::DeclareCalls(CallTable& calls) const {
    // Only the master sees the time run out.
    calls.Add<&FlagManager::_CheckIfWon>("_CheckIfWon", From::Master);
}

void FlagManager::Start() {
    if (Instance.Get() != this || !matchTimer) return;
    Show(match_clock::Display(*matchTimer), false);
    match_clock::Start(preMatchTimer.Get(), *matchTimer);
}

void FlagManager::OnPreMatchExpired() {
    Show(preMatchTimerUI, false);
    matchTimer->StartTimer();
}

void FlagManager::OnMatchStarted() {
    if (ended_) return;
    isActive = true;
    Show(match_clock::Display(*matchTimer), true);
    Show(preMatchTimerUI, false);
}

void FlagManager::OnMatchExpired() {
    log::Info("match timer expired");
    End({});
}

void FlagManager::StartAfterTeamJoin() {
    const ColourReference* palette = ColourReference::instance.Get();
    const Colour own = palette ? palette->TeamColour : Colour{};
    const Colour other = palette ? palette->EnemyColour : Colour{};
    const bool blue = LocalTeam() != Team::Red;
    ShowMark(blueFlagZone, blue ? 0 : 1);
    ShowMark(redFlagZone, blue ? 1 : 0);
    if (blueFlagPickup) blueFlagPickup->OnStart(blue ? own : other);
    if (redFlagPickup) redFlagPickup->OnStart(blue ? other : own);
}

void FlagManager::UpdateFlagHolder(const std::string& team, const std::string& player) {
    const Team carrier = TeamNamed(team);
    if (carrier == Team::None) return log::Warning("A flag taken by \"{}\" names no team", team);
    (carrier == Team::Blue ? redFlagHolder : blueFlagHolder) = player;
    if (const Ref<Flag> flag = GetFlagPickup(team)) flag->OnPickUp();
}

std::string FlagManager::GetFlagHolder(const std::string& team) const {
    switch (TeamNamed(team)) {
        case Team::Blue:
            return redFlagHolder;
        case Team::Red:
            return blueFlagHolder;
        default:
            return {};
    }
}

Ref<Flag> FlagManager::GetFlagPickup(const std::string& team) const {
    switch (TeamNamed(team)) {
        case Team::Blue:
            return redFlagPickup;
        case Team::Red:
            return blueFlagPickup;
        default:
            return {};
    }
}

void FlagManager::DropFlag(const std::string& player) {
    if (player.empty()) return;
    for (auto [holder, flag] :
         {std::pair{&redFlagHolder, redFlagPickup}, {&blueFlagHolder, blueFlagPickup}}) {
        if (*holder != player) continue;
        if (flag) flag->OnDrop();
        holder->clear();
    }
}

void FlagManager::LetGoOf(const Object& avatar) {
    LetGo([&](const std::string&, const Flag& flag) { return flag.GetObject().IsWithin(avatar); });
}

// A carrier who leaves is seen to leave by every client, which lets the flag fall at once: the avatar may
// stay a while, as the room keeps the place of one who drops.
void FlagManager::OnPlayerLeft(RoomPlayer& player) {
    const std::string nickname = player.Nickname();
    if (!nickname.empty()) LetGo([&](const std::string& holder, const Flag&) { return holder == nickname; });
}

void FlagManager::LetGo(const std::function<bool(const std::string& holder, const Flag& flag)>& holds) {
    // As the scene goes, so do the flags, and nobody is left to see them fall.
    if (GetObject().IsDoomed()) return;
    for (auto [holder, flag] :
         {std::pair{&redFlagHolder, redFlagPickup}, {&blueFlagHolder, blueFlagPickup}}) {
        if (!flag || !holds(*holder, *flag)) continue;
        flag->FallHere();
        holder->clear();
    }
}

void FlagManager::ResetFlag(const std::string& team) {
    const Team home = TeamNamed(team);
    const Ref<Flag> flag = home == Team::Blue  ? blueFlagPickup
                           : home == Team::Red ? redFlagPickup
                                               : Ref<Flag>();
    if (flag) flag->OnReset();
}

void FlagManager::IncrementPoints(const std::string& team) {
    const Team scorer = TeamNamed(team);
    // A capture that comes after this client's end counts no more, so that every client keeps the score of
    // its result.
    if (scorer == Team::None || ended_) return;
    int& points = scorer == Team::Blue ? blueTeamPoints : redTeamPoints;
    ++points;
    (scorer == Team::Blue ? redFlagHolder : blueFlagHolder).clear();
    if (const Ref<Flag> flag = GetFlagPickup(team)) flag->OnReset();
    if (points >= MAX_POINTS) points = MAX_POINTS;
    ShowScore(team, points);
    if (points == MAX_POINTS) End(team);
}

void FlagManager::ShowScore(const std::string& team, int points) {
    const bool ours = TeamNamed(team) == LocalTeam();
    const Ref<ui::Text>& text = ours ? blueTeamText : redTeamText;
    if (text) text->SetText(fmt::format("{}", points));
    // A capture is heard: a fanfare for the own side's, the plain banner sound for the opponent's.
    if (UIAudioManager* audio = UIAudioManager::instance.Get())
        ours ? audio->PlayLevelUp() : audio->PlayData();
}

void FlagManager::_CheckIfWon(const std::string& winner) {
    if (winner != TeamName(Team::Blue) && winner != TeamName(Team::Red) && winner != kDraw) {
        return log::Warning("A result for \"{}\" names no side, and is ignored", winner);
    }
    End(winner);
}

void FlagManager::End(std::string winner) {
    // The first result is the match's: a capture after the time-out, or the time-out after the last capture,
    // ends nothing a second time.
    if (ended_) return;
    ended_ = true;
    isActive = false;
    const bool timedOut = winner.empty();
    if (timedOut) {
        winner = blueTeamPoints == redTeamPoints  ? std::string(kDraw)
                 : blueTeamPoints > redTeamPoints ? std::string(TeamName(Team::Blue))
                                                  : std::string(TeamName(Team::Red));
    }
    result_ = winner;
    log::Info("{}", winner == kDraw ? winner : winner + " wins");
    if (matchTimer) matchTimer->StopTimer();
    // Only the master sees the time run out; the others would play on without a word.
    if (timedOut && Rooms().IsMaster()) Call<&FlagManager::_CheckIfWon>(Target::Others, winner);
    if (GameOver::instance) GameOver::instance->StartGameOver(winner);
}

}  // namespace railhead
