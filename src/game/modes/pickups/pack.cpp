/*
 * Hides a pack once `GiveTo` accepts the toucher and shows it again after `delay` seconds. The
 * client that saw it taken raises both events; the others mirror them in `OnRoomEvent` and start
 * no timer.
 */
#include "game/modes/pickups/pack.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr char kReturn[] = "Return";

}  // namespace

void Pack::OnTriggerEnter(Collider& other) {
    // `GiveTo` hands out the contents as it answers, so it must not run while the pack is hidden.
    if (!shown_ || !GiveTo(other.GetObject())) return;
    Show(false);
    Rooms().RaiseEvent(disable_);
    CallLater(kReturn, delay, [this] { Return(); });
}

void Pack::Return() {
    Show(true);
    Rooms().RaiseEvent(enable_);
}

void Pack::OnRoomEvent(std::uint8_t code, const Value& /*content*/, int /*sender*/) {
    if (code == enable_) Show(true);
    if (code == disable_) Show(false);
}

void Pack::Show(bool shown) {
    shown_ = shown;
    if (trigger) trigger->SetEnabled(shown);
    if (look) look->SetActive(shown);
}

}  // namespace railhead
