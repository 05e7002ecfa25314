#include "game/match/hud/hit_marker.h"

#include "engine/core/object.h"

namespace railhead {
namespace {

constexpr char kHideRoutine[] = "HideLater";

}  // namespace

void HitMarker::OnEnable() {
    StopRoutine(kHideRoutine);
    StartRoutine(kHideRoutine, HideLater(shownFor));
}

Routine HitMarker::HideLater(float seconds) {
    co_await Seconds(seconds);
    GetObject().SetActive(false);
}

}  // namespace railhead
