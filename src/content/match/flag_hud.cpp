#include "content/match/mode_hud.h"
#include "engine/core/object.h"
#include "game/match/countdown_timer.h"
#include "game/modes/flags/flag_manager.h"

namespace railhead {
namespace {

using namespace kit;

/// A side's captures: its flag in its colour, and the count.
Text& AddScore(Widget& row, bool own) {
    Image& plate = AddPlate(row, own ? "OwnScore" : "OtherScore", {.size = {kFit, 80}});
    AddIcon(plate, "flag", 48, own ? kOwnSide : kOtherSide);
    Text& points = AddLabel(plate, "0", Sized(kHeading, 54), {.size = {48, 64}});
    points.GetObject().name = "Points";
    return points;
}

}  // namespace

void AddFlagHud(Widget& screen, FlagManager& flags) {
    Object& timers = flags.GetObject().CreateChild("Timers");
    CountdownTimer& preMatch = AddTimer(timers, "preMatchTimer", kPreMatchSeconds);
    CountdownTimer& match = AddTimer(timers, "matchTimer", kMatchSeconds);
    flags.preMatchTimer = preMatch;
    flags.matchTimer = match;

    Widget& top = AddColumn(screen, {.anchor = kTop, .size = {640, kFit}, .margin = 24}, 12, Align::Centre);
    top.GetObject().name = "Objective";
    Widget& row = AddRow(top, {}, 12, Align::Centre);
    // The local team's count is always on the left, in the field that the mode calls blue.
    flags.blueTeamText = AddScore(row, true);
    AddClock(row, match);
    flags.redTeamText = AddScore(row, false);
    AddTag(top, Tr("flag_goal"), kParchment);
    flags.preMatchTimerUI = AddPreMatchCountdown(screen, preMatch, "flag").GetObject();
}

}  // namespace railhead
