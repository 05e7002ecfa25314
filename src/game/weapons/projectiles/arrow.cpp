/*
 * Resolves an arrow's contacts: until Stop sets hasCollided, each one shows an impact and may hurt
 * on the shooter's copy, so one arrow can hit several players.
 */
#include "game/weapons/projectiles/arrow.h"

#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/match/projectile_pool.h"

namespace railhead {

void Arrow::OnTriggerEnter(Collider& other) {
    if (hasCollided) return;
    const Object& hit = other.GetObject();
    if (isMaster) Hurt(hit);
    if (hit.tag != tags::kPlayer) Stop();
    ShowImpact();
}

void Arrow::AppendTo(ProjectilePool& pool) {
    (ultimate ? pool.ultimateArrows : pool.arrows).push_back({GetObject(), *this});
}

}  // namespace railhead
