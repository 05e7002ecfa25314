/*
 * Restarts a routine each time the object is switched on: it holds the widget at full opacity,
 * fades it, then switches the object off.
 */
#include "game/match/hud/hit_marker.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/widget.h"

namespace railhead {
namespace {

constexpr char kHideRoutine[] = "HideLater";

}  // namespace

void HitMarker::OnEnable() {
    StopRoutine(kHideRoutine);
    StartRoutine(kHideRoutine, HideLater(shownFor));
}

Routine HitMarker::HideLater(float seconds) {
    ui::Widget* widget = GetObject().Get<ui::Widget>().Get();
    // Never longer than the whole time: 0.5 with 0.2 shown gives a fade of 0.2. At 0 the loop is
    // skipped, so nothing divides by zero.
    const float fade = std::clamp(fadesFor, 0.0f, seconds);
    if (widget) widget->opacity = 1;
    co_await Seconds(seconds - fade);
    for (float left = fade; left > 0 && widget; left -= DeltaTime()) {
        widget->opacity = left / fade;
        co_await NextFrame();
    }
    GetObject().SetActive(false);
}

}  // namespace railhead
