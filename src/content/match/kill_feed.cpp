#include "content/match/mode_hud.h"
#include "engine/core/object.h"
#include "game/match/hud/kill_feed_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kLineHeight = 52;
/// Below the corner's two rows of buttons: the scoreboard's toggle, then the microphone.
constexpr float kFeedTop = 2 * (kTouchSize + kGap);
constexpr TextStyle kLineName = Sized(kName, 26);

/// Killer, weapon or fall, victim, and the helper after a cross.
void BuildLine(Object& root) {
    Image& line = root.Add<Image>([](Image& image) { image.box.size = {kFit, kLineHeight}; });
    StyleAsRounded(line, kSoot, 12);
    line.flow = RowFlow(12, {20, 8}, Align::Centre);
    line.motion = kRiseIn;
    KillFeedUI& ui = root.Add<KillFeedUI>();
    ui.bg = line;
    ui.killer = AddLabel(line, {}, kLineName);
    ui.weapon = AddIcon(line, "gun", 36);
    ui.suicideIcon = AddIcon(line, "skull", 36);
    ui.victim = AddLabel(line, {}, kLineName);
    Text& accomplice = AddLabel(line, {}, kLineName);
    ui.accomplice = accomplice;
    // The cross sits in the indent before the helper's name.
    ui.accompliceIcon = AddIcon(accomplice, "plus", 24, kParchment,
                                {.anchor = kMiddleLeft.Centred(), .position = {20, 0}, .floating = true});
}

}  // namespace

void AddKillFeed(Widget& screen) {
    Widget& feed =
        AddColumn(screen, {.anchor = kTopRight, .position = {0, -kFeedTop}, .margin = kScreenMargin}, 8);
    feed.GetObject().name = "KillFeed";
    feed.flow.across = Align::End;
    screen.GetObject().CreateChild("KillFeedManager").Add<KillFeedManager>([&](KillFeedManager& manager) {
        manager.lineTemplate = BuildLine;
        manager.killfeedPanel = feed.GetObject();
    });
}

}  // namespace railhead
