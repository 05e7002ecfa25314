/*
 * Builds the canvas that floats over a character, with its name plate, health bar, reload ring and
 * lost-connection icon. The billboard component keeps the ring and the icon, which both start
 * hidden, and the caller gets the parts it has to wire up itself.
 */
#include "content/kit/kit.h"
#include "content/match/player/avatar.h"
#include "game/match/player/view/billboards.h"
#include "game/match/player/view/player_name_tag.h"

namespace railhead {
namespace {

using namespace kit;

/// Just above the hat.
constexpr float kHeight = 2.5f;
constexpr Vec2 kSize{260, 110};
constexpr float kBarWidth = 150;
constexpr float kBarHeight = 22;
constexpr float kRingSize = 44;

}  // namespace

Overhead BuildOverhead(Object& character) {
    Object& root = character.CreateChild("PlayerCanvas", {0, kHeight, 0});
    Canvas& canvas = AddWorldCanvas(root, kSize);
    HealthCanvas& billboard = root.Add<HealthCanvas>();

    // The name over the bar, on a plate that keeps it readable on sand and on rock alike.
    Image& plate = AddPlate(canvas, "NameTag", {.anchor = kTop, .position = {0, -4}, .size = {kFit, 44}});
    // Half the plate's height of 44, which gives it round ends at any width; the width follows the
    // name, plus 16 at either side.
    plate.corner = 22;
    plate.flow.padding = {16, 0, 16, 0};
    // Empty for now; the name tag component below holds the label.
    Text& nickname = AddLabel(plate, "", Sized(kHudText, 26), {.size = {kFit, 40}});
    nickname.style.mayBeCut = true;
    PlayerNameTag& name =
        plate.GetObject().Add<PlayerNameTag>([&](PlayerNameTag& tag) { tag.nickname = nickname; });

    Image& bar = AddBar(canvas, "HealthBar", kOwnSide,
                        {.anchor = kBottom, .position = {0, 18}, .size = {kBarWidth, kBarHeight}});
    bar.fill = Fill::FromLeft;

    // The centre lies at 75 + 22 + 6 = 103, which leaves a gap of 6 after the bar. Starting at 7,
    // it is centred at 7 + 22 = 29, level with the bar at 18 + 11.
    Image& reload = AddRing(canvas, "ReloadProgress", kParchment,
                            {.anchor = kBottom,
                             .position = {kBarWidth / 2 + kRingSize / 2 + 6, 7},
                             .size = {kRingSize, kRingSize}});
    reload.fillAmount = 0;
    reload.SetVisible(false);
    // Mirrors the ring on the left: centred at -101 and 40 wide, it ends at -81, again 6 from the
    // bar, and 9 + 20 puts it at the same height of 29.
    Image& offline = AddIcon(canvas, "no_connection", 40, kParchment,
                             {.anchor = kBottom, .position = {-(kBarWidth / 2 + 26), 9}});
    offline.SetVisible(false);

    billboard.reloadProgress = reload;
    billboard.noConnection = offline;
    return {canvas, bar, plate, name, reload};
}

}  // namespace railhead
