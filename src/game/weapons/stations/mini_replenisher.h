#pragma once

#include <cstdint>
#include <string>

#include "game/weapons/deployable_health.h"

namespace railhead {

/// A small healing station that a player puts down. The owner's team-mates are healed and refilled inside
/// its zone by the avatar's zone handling; the opponents can shoot it. Every client applies each hit it is
/// told of and removes its copy at the end, while the owner's client takes the network object away.
class MiniReplenisher : public DeployableHealth {
public:
    static constexpr char kVictimName[] = "MiniReplenisher";
    static constexpr int kExperience = 15;

    /// The actor number of the player who placed it.
    int owner = 0;
    bool isDestroyed = false;
    Ref<ui::Image> label;
    Ref<ui::Image> foreground;

    /// On the placing client, right after it has created the station.
    void OnSpawn();
    /// A hit by one of this client's weapons; the owner's team cannot hurt it.
    void AddDamage(std::uint8_t amount, std::uint8_t weapon) override;
    /// Removes it: for everyone on the owner's client, with its explosion on this one.
    void Destroy();

    // Remote calls, to every client.
    /// From the owner: whose it is.
    void _OnSpawn(int actor, const std::string& teamName);
    /// From the attacker it names. The weapon comes before the attacker here, unlike the base station's.
    void _AddDamage(std::uint8_t amount, std::uint8_t weapon, int actorNumber);

protected:
    void DeclareCalls(CallTable& calls) const override;

private:
    void Start() override;
    void TakeOwnerAndTeam(int actor, Team ownerTeam);

    bool removed_ = false;
};

}  // namespace railhead
