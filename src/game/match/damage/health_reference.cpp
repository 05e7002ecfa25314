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

Ref<Health> HealthReference::GetHealthReference(const Object& obj) {
    if (const auto found = healthReferences.find(&obj);
        found != healthReferences.end() && found->second.object == &obj)
        return found->second.health;
    const Ref<MultiDamageCollider> collider = obj.Get<MultiDamageCollider>();
    Ref<Health> health = collider ? collider->health : nullptr;
    healthReferences[&obj] = {const_cast<Object*>(&obj), health};
    return health;
}

void PlayerHealthReference::OnCreate() {
    instance = this;
}

Ref<PlayerHealth> PlayerHealthReference::GetHealthReference(const Object& player) {
    if (const auto found = healthReferences.find(&player);
        found != healthReferences.end() && found->second.object == &player)
        return found->second.health;
    log::Info("new ref");
    Ref<PlayerHealth> health = player.Get<PlayerHealth>();
    healthReferences[&player] = {const_cast<Object*>(&player), health};
    return health;
}

namespace {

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
    if (!health || !game || health->team == Team::None) return {};
    if (health->team != GameManager::instance->OpponentTeam() || health->health <= 0) return {};
    return health;
}

}  // namespace railhead
