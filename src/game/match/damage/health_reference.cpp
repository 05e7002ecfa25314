/*
 * Decides whether an object that was hit may be hurt by the local player, and through which
 * health. The two Opposing functions check the tag, fetch the health through the scene's caching
 * behaviours and then compare sides: players by layer, destroyables by the team in their Health.
 * An empty result means no target.
 */
#include "game/match/damage/health_reference.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/damage/health.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"

namespace railhead {

void HealthReference::OnCreate() {
    instance = this;
}

// An empty result is remembered too, so a collider component added after the first lookup is not
// noticed.
Ref<Health> HealthReference::GetHealthReference(const Object& obj) {
    return healthReferences.Get(obj, [&]() -> Ref<Health> {
        const Ref<MultiDamageCollider> collider = obj.Get<MultiDamageCollider>();
        return collider ? collider->health : nullptr;
    });
}

void PlayerHealthReference::OnCreate() {
    instance = this;
}

Ref<PlayerHealth> PlayerHealthReference::GetHealthReference(const Object& player) {
    return healthReferences.Get(player, [&]() -> Ref<PlayerHealth> {
        log::Info("new ref");
        return player.Get<PlayerHealth>();
    });
}

namespace {

// The default layer stands for an unknown team here, so callers must rule it out before they
// compare layers.
Layer OpponentLayer() {
    GameManager* game = GameManager::instance.Get();
    return game ? layers::OfTeam(game->GetOpponentTeamName()) : layers::kDefault;
}

}  // namespace

Ref<PlayerHealth> OpposingPlayer(const Object& hit) {
    if (hit.tag != tags::kPlayer || !PlayerHealthReference::instance) return {};
    Ref<PlayerHealth> health = PlayerHealthReference::instance->GetHealthReference(hit);
    // A team-mate, or anyone while the local team is unknown, is no target.
    const Layer opponents = OpponentLayer();
    if (opponents == layers::kDefault || hit.layer != opponents) return {};
    return health;
}

Ref<Health> OpposingHealth(const Object& hit) {
    if (hit.tag != tags::kDestroyable || !HealthReference::instance) return {};
    Ref<Health> health = HealthReference::instance->GetHealthReference(hit);
    const GameManager* game = GameManager::instance.Get();
    // A health without a team is ruled out before the comparison, so that None can never match
    // None.
    if (!health || !game || health->team == Team::None) return {};
    if (health->team != GameManager::instance->OpponentTeam() || health->health <= 0) return {};
    return health;
}

}  // namespace railhead
