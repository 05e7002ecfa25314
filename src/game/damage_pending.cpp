// Stand-ins for what the neighbouring work provides, so that this branch links on its own.

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/hud/damage_text.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/match/ultimate_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

Team GameManager::LocalTeam() {
    return Rooms().LocalPlayer().GetTeam();
}

Team GameManager::OpponentTeam() {
    if (enemyTeam == Team::None) enemyTeam = OpponentOf(LocalTeam());
    return enemyTeam;
}

Vec3 GameManager::GetRandomSpawnPoint(Team team) {
    const Ref<Object> points = team == Team::Red ? spawnPointsRed : spawnPointsBlue;
    if (!points || points->Children().empty()) return {};
    const auto children = points->Children();
    return children[RandomRange(0, static_cast<int>(children.size()))]->Position();
}

void PlayerMove::RespawnReset() {}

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
void PlayerManager::CheckTeam() {}

void PlayerShield::ActivateShield(bool) {}

void UltimateManager::AddUltimateProgress(int amount) {
    if (ultimateProgress < maxProgress) ultimateProgress += amount;
}
void UltimateManager::DeactivateUltimate() {
    isUltimateActive = false;
}
void UltimateManager::ActivateUltimateButton(bool activate) {
    alive_ = activate;
}

void KillFeedManager::UpdateKillFeed(int, int, int, std::uint8_t) {}

namespace {

Object& TakeOrMake(std::deque<Ref<Object>>& list, Object& pool, const char* resource) {
    while (!list.empty()) {
        const Ref<Object> entry = list.front();
        list.pop_front();
        if (entry) return *entry;
    }
    const Ref<Object> made = pool.GetRuntime().Instantiate(resource);
    Object& copy = made ? *made : pool.CreateChild(resource);
    copy.SetParent(&pool, Keep::LocalPose);
    return copy;
}

}  // namespace

}  // namespace railhead
