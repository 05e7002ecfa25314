/*
 * Runs an orb through its cycle: it is taken on the toucher's own client, hidden for `delay`
 * seconds and then shown at another point. The client that took it keeps the timer and raises both
 * events; the others follow in `OnRoomEvent`. They match the orb by position, so each event begins
 * with the place where their copy still stands.
 */
#include "game/modes/pickups/collectable.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/match/ultimate_manager.h"
#include "online/objects/network_object.h"
#include "online/rooms/rooms_client.h"
#include "online/rooms/values.h"

namespace railhead {
namespace {

constexpr char kRespawnCall[] = "Respawn";
/// As near as two clients' copies of one point can be told apart.
constexpr float kSamePlace = 1e-3f;

/// The position at `index` of an event's list, if it is there.
std::optional<Vec3> PositionIn(const Value& content, std::size_t index) {
    // A value of another type or a list that is too short gives `nullopt`, which lets the caller
    // drop the event.
    const protocol::List* list = content.Get<protocol::List>();
    if (!list || index >= list->size()) return std::nullopt;
    const protocol::WireVector* position = (*list)[index].Get<protocol::WireVector>();
    if (!position) return std::nullopt;
    return FromWire(*position);
}

}  // namespace

void Collectable::Start() {
    if (!UltimateManager::instance) return;
    if (const std::optional<Vec3> point = UltimateManager::instance->GetRandomSpawnPoint())
        GetObject().SetPosition(*point);
}

void Collectable::OnTriggerEnter(Collider& other) {
    if (!shown_) return;
    const Ref<NetworkObject> network = other.GetObject().Get<NetworkObject>();
    UltimateManager* ultimate = UltimateManager::instance.Get();
    // Only the client that owns the toucher takes the orb; the others wait for its event. While
    // the ultimate is active the orb stays in place.
    if (!network || !network->IsMine() || !ultimate || ultimate->isUltimateActive) return;
    ultimate->AddUltimateProgress(kCharge);
    Show(false);
    CallLater(kRespawnCall, delay, [this] { Respawn(); });
    Rooms().RaiseEvent(kCollected, protocol::List{ToWire(GetObject().Position())});
}

void Collectable::Respawn() {
    Show(true);
    const Vec3 from = GetObject().Position();
    Vec3 to = from;
    if (UltimateManager* ultimate = UltimateManager::instance.Get()) {
        // With every point taken the orb comes back where it was.
        if (const std::optional<Vec3> point = ultimate->GetRandomSpawnPoint()) to = *point;
        // Called even when no point was found; `from` and `to` are then the same.
        ultimate->MoveOrb(from, to);
    }
    // The old position goes first because the receivers look for their orb there before they move
    // it.
    Rooms().RaiseEvent(kRespawn, protocol::List{ToWire(from), ToWire(to)});
    GetObject().SetPosition(to);
}

void Collectable::OnRoomEvent(std::uint8_t code, const Value& content, int /*sender*/) {
    if (code != kCollected && code != kRespawn) return;
    const std::optional<Vec3> at = PositionIn(content, 0);
    if (!at) return log::Warning("An orb event {} without a position is dropped", code);
    if (!StandsAt(*at)) return;
    if (code == kCollected) return Show(false);
    const std::optional<Vec3> to = PositionIn(content, 1);
    if (!to) return log::Warning("An orb event {} without a position is dropped", code);
    Show(true);
    if (UltimateManager::instance) UltimateManager::instance->MoveOrb(*at, *to);
    GetObject().SetPosition(*to);
}

bool Collectable::StandsAt(Vec3 position) const {
    // A copy 0.0005 away still matches; one 0.002 away is taken for another orb.
    return glm::distance(GetObject().Position(), position) < kSamePlace;
}

void Collectable::Show(bool shown) {
    shown_ = shown;
    if (trigger) trigger->SetEnabled(shown);
    if (look) look->SetActive(shown);
}

}  // namespace railhead
