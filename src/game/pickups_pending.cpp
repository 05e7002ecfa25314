// Stand-ins for the orb points of the ultimate's manager, until it is built.
#include "game/match/ultimate_manager.h"

namespace railhead {

void UltimateManager::OnCreate() {
    instance = this;
    for (const Vec3 point : points) spawnPoints.push_back({point});
}

std::optional<Vec3> UltimateManager::GetRandomSpawnPoint() {
    for (SpawnPoint& point : spawnPoints) {
        if (!point.free) continue;
        point.free = false;
        return point.position;
    }
    return std::nullopt;
}

void UltimateManager::MoveOrb(Vec3 from, Vec3 to) {
    for (SpawnPoint& point : spawnPoints) {
        if (glm::distance(point.position, from) < 1e-3f) point.free = true;
    }
    for (SpawnPoint& point : spawnPoints) {
        if (glm::distance(point.position, to) < 1e-3f) point.free = false;
    }
}

}  // namespace railhead

// Stand-ins for the base station, until it is built.
#include "game/weapons/stations/replenisher.h"

namespace railhead {

void replenisher::AddDamage(std::uint8_t /*amount*/, std::uint8_t /*weapon*/) {}

void replenisher::DeclareCalls(CallTable& /*calls*/) const {}

void replenisher::Start() {}

}  // namespace railhead
