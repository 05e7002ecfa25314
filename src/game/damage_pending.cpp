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

// Once maxProgress is reached, further amounts are ignored. The check comes before the addition,
// so the last amount is added whole.
void UltimateManager::AddUltimateProgress(int amount) {
    if (ultimateProgress < maxProgress) ultimateProgress += amount;
}
void UltimateManager::ActivateUltimateButton(bool activate) {
    alive_ = activate;
}

namespace {

// Takes the first living object from the front of the list and drops entries whose object has
// gone. What it returns is no longer in the list.
Object& TakeOrMake(std::deque<Ref<Object>>& list, Object& pool, const char* resource) {
    while (!list.empty()) {
        const Ref<Object> entry = list.front();
        list.pop_front();
        if (entry) return *entry;
    }
    const Ref<Object> made = pool.GetRuntime().Instantiate(resource);
    // If the resource cannot be instantiated, a child made by the pool takes its place, so there
    // is an object to return either way.
    Object& copy = made ? *made : pool.CreateChild(resource);
    copy.SetParent(&pool, Keep::LocalPose);
    return copy;
}

}  // namespace

}  // namespace railhead
