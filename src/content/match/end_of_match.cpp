#include "content/match/end_of_match.h"

#include "content/frontend/menu/shell.h"
#include "game/frontend/menu/persistent_menu_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kBarWidth = 560;

/// An icon for what comes next, over a bar that fills until it comes. Hidden.
Ref<Image> AddCountdownBar(Widget& parent, const char* name, std::string_view icon, Ref<Object>& shown) {
    Image& plate = AddPlate(parent, name, {.anchor = kBottom, .position = {0, 96}, .size = {kFit, 88}});
    plate.motion = kDropIn;
    AddIcon(plate, icon, 48, kBrass);
    Image& fill = AddBar(plate, "Progress", kBrass, {.size = {kBarWidth, 24}});
    fill.fillAmount = 0;
    plate.SetVisible(false);
    shown = plate.GetObject();
    return fill;
}

}  // namespace

void BuildEndOfMatch(const Shell& shell) {
    PersistentMenuManager& menu = shell.menu;
    Widget& layer = AddGroup(shell.endOfMatch, "EndOfMatchUI");
    menu.endOfMatchUI = layer.GetObject();

    Widget& status = AddGroup(layer, "EndOfMatchStatus");
    status.motion = kPopIn;
    menu.winStatus = AddLabel(status, {}, Sized(kBanner, 220), {.anchor = kCentre.Centred()});
    menu.endOfMatchStatus = status.GetObject();

    Widget& stats = AddGroup(layer, "EndOfMatchStats");
    stats.SetVisible(false);
    menu.endOfMatchStats = stats.GetObject();

    menu.loadingScoreboardProgress =
        AddCountdownBar(layer, "LoadingScoreboard", "scoreboard", menu.loadingScoreboard);
    menu.loadingStatsProgress = AddCountdownBar(layer, "LoadingStats", "record", menu.loadingStats);
    menu.loadingMenuProgress = AddCountdownBar(layer, "LoadingMenu", "home", menu.loadingMenu);
    status.SetVisible(false);
    layer.SetVisible(false);
}

}  // namespace railhead
