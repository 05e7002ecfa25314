#include "game/modes/pickups/change_weapon_crate.h"

#include <variant>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics.h"
#include "engine/ui/interface.h"
#include "engine/view/camera.h"

namespace railhead {
namespace {

/// Farther than the follow camera ever stands from what it shows.
constexpr float kTapReach = 200;

}  // namespace

void ChangeWeaponCrate::Update() {
    for (const InputEvent& event : GetRuntime().GetInput().Events()) {
        const PointerEvent* pointer = std::get_if<PointerEvent>(&event);
        if (!pointer || pointer->kind != PointerEvent::Kind::Down) continue;
        if (!IsTapped(pointer->position, pointer->finger)) continue;
        GetObject().Destroy();
        return;
    }
}

bool ChangeWeaponCrate::IsTapped(Vec2 pixel, int finger) const {
    if (GetRuntime().Use<ui::Interface>().WidgetAt(pixel, finger)) return false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const ViewRay ray = camera->ScreenToRay(pixel);
    // Zones and bounds are triggers, and must not hide the crate behind them.
    const std::optional<CastHit> hit = GetRuntime().Use<Physics>().Raycast(
        ray.origin, ray.direction, kTapReach, QueryFilter(LayerMask::All(), Triggers::Ignore));
    return hit && hit->GetObject().IsWithin(GetObject());
}

}  // namespace railhead
