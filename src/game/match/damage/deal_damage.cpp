#include "game/match/damage/deal_damage.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/match/player/player_health.h"

namespace railhead {

void DealDamage::OnTriggerEnter(Collider& other) {
    const Ref<PlayerHealth> health = other.GetObject().Get<PlayerHealth>();
    // Every client sees the entry; the owner's copy alone reports it, so that it counts once.
    if (health && health->IsMine()) health->TakeDamage(damage, weapon);
}

}  // namespace railhead
