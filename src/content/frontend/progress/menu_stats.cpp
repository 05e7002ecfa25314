#include "content/frontend/progress/menu_stats.h"

#include "content/frontend/menu/shell.h"
#include "game/backend/progress/stats_manager.h"

namespace railhead {
namespace {

using namespace kit;

/// One lifetime figure: its icon and name, and the number at the far end. Returns the number.
Ref<ui::Text> AddLifetimeFigure(Widget& card, std::string name, std::string_view icon, const char* label) {
    Widget& row = AddRow(card, {}, 12);
    row.GetObject().name = std::move(name);
    row.flow.across = Align::Centre;
    AddIcon(row, icon, 36, kBrass);
    AddLabel(row, Tr(label), kBody, {.grow = 1});
    return AddLabel(row, "0", Sized(kTitle, 40));
}

}  // namespace

StatsManager& BuildMenuStats(const Shell& shell) {
    StatsManager& stats = shell.managers.CreateChild("StatsManager").Add<StatsManager>();
    // Dressed as the notes under it.
    Image& card = AddRounded(shell.home.stats, "LifetimeStats", kLeather.WithAlpha(0.92f), {});
    card.flow = ColumnFlow(8, {24, 20});
    card.motion = kDropIn;
    AddLabel(card, Tr("lifetime_record"), kSection);
    stats.winsText = AddLifetimeFigure(card, "Wins", "trophy", "stat_wins");
    stats.killsText = AddLifetimeFigure(card, "Kills", "target", "stat_kills");
    return stats;
}

}  // namespace railhead
