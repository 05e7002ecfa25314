#include "game/modes/pickups/health_pack.h"

#include "engine/core/object.h"
#include "game/match/player/player_health.h"

namespace railhead {

bool HealthPack::GiveTo(Object& toucher) {
    const Ref<PlayerHealth> health = toucher.Get<PlayerHealth>();
    if (!health || !health->IsMissingHealth()) return false;
    // The copy that is healed here tells the others, its owner among them.
    health->RestoreHealth();
    return true;
}

}  // namespace railhead
