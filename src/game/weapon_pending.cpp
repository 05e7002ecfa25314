// Stand-ins for what the neighbouring work provides, so that this branch links on its own.

#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/damage/health.h"
#include "game/match/damage/health_reference.h"
#include "game/match/game_manager.h"
#include "game/match/hud/damage_text.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_shield.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

Team GameManager::LocalTeam() {
    return Rooms().LocalPlayer().GetTeam();
}

Team GameManager::OpponentTeam() {
    if (enemyTeam == Team::None) enemyTeam = OpponentOf(LocalTeam());
    return enemyTeam;
}

void GameManager::ActivateHitmarker() {}

void LocalPlayerData::OnCreate() {
    instance = this;
}
void LocalPlayerData::Start() {}

void PlayerManager::OnCreate() {}
void PlayerManager::Start() {}
void PlayerManager::Update() {}
void PlayerManager::OnDestroy() {}
void PlayerManager::OnPause(bool) {}
void PlayerManager::OnPlayerJoinedTeam(RoomPlayer&, Team) {}
void PlayerManager::OnTriggerEnter(Collider&) {}
void PlayerManager::OnTriggerStay(Collider&) {}
void PlayerManager::OnTriggerExit(Collider&) {}
void PlayerManager::DeclareCalls(CallTable&) const {}

void PlayerHealth::OnCreate() {}
void PlayerHealth::Update() {}
void PlayerHealth::DeclareCalls(CallTable&) const {}
void PlayerHealth::WriteState(StateWriter&) {}
void PlayerHealth::ReadState(StateReader&) {}
void PlayerHealth::TakeDamage(float, std::uint8_t, Vec3, Vec3, bool, bool) {}

void PlayerShield::OnCreate() {}
void PlayerShield::DeclareCalls(CallTable&) const {}
void PlayerShield::AddDamage(std::uint8_t, std::uint8_t) {}

void DamageText::OnEnable() {}
void DamageText::Update() {}

void HealthReference::OnCreate() {
    instance = this;
}

void PlayerHealthReference::OnCreate() {
    instance = this;
}

Ref<PlayerHealth> OpposingPlayer(const Object& hit) {
    if (hit.tag != tags::kPlayer || !GameManager::instance) return {};
    if (hit.layer != layers::OfTeam(GameManager::instance->GetOpponentTeamName())) return {};
    return hit.Get<PlayerHealth>();
}

Ref<Health> OpposingHealth(const Object& hit) {
    const Ref<MultiDamageCollider> collider = hit.Get<MultiDamageCollider>();
    const Ref<Health> health = collider ? collider->health : nullptr;
    if (!health || !GameManager::instance || health->team != GameManager::instance->OpponentTeam()) return {};
    return health->health > 0 ? health : nullptr;
}

}  // namespace railhead
