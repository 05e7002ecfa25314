#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "online/objects/network_behaviour.h"

namespace railhead {

namespace ui {
class Image;
}
class PlayerHealth;
class ShootTutorial;

/// A player-shaped target for practice. Hits count its health down; at none it falls, leaves a drop, counts
/// as the local player's kill and, unless the scene says otherwise, stands up again near where it started.
/// Its health changes only on the client that owns it.
class Dummy : public NetworkBehaviour {
public:
    static constexpr float kRespawnSeconds = 4;

    Ref<PlayerHealth> playerHealth;
    /// Told of each death, by `dummyId`.
    Ref<ShootTutorial> shootTutorial;
    /// 1, 2 or 3 for a target of the tutorial.
    int dummyId = 0;
    bool respawn = true;
    Vec3 startPosition{};
    /// Fills over the countdown to the revival; its parent is the countdown's display.
    Ref<ui::Image> respawnTimer;

    /// On the owner, by whoever's shot hit it; `actor` is the local player's.
    void DamageDummy(std::uint8_t amount, std::uint8_t weapon, int actor);
    /// On the owner only.
    void RespawnDummy();
    /// One of the 16 grid points from 2 before to 1 past `currentPos` on x and on z.
    Vec3 GetRandomSpawnPoint(Vec3 currentPos);
    void ToggleNavMeshAgent(bool toggle);

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void Die(std::uint8_t weapon, int actor);
    void LeaveDrop();
    void ShowCountdown(bool shown);
    Routine RespawnCountdown();
};

}  // namespace railhead
