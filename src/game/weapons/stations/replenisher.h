#pragma once

#include <cstdint>
#include <string>

#include "game/weapons/deployable_health.h"

namespace railhead {

class CountdownTimer;
class SphereCollider;

/// A team's base station. Its own team is healed and refilled inside its zone by the avatar's zone handling;
/// the other team can shoot it. Every client applies each hit it is told of and sees the destruction itself;
/// the station comes back, whole, when the master's countdown of its room property runs out.
class replenisher : public DeployableHealth {
public:
    static constexpr char kVictimName[] = "Replenisher";
    static constexpr int kExperience = 100;
    static constexpr int kUltimateCharge = 20;

    /// The opponents' station, as this client sees it; empty before the local team is known.
    static Ref<replenisher> enemyReplenisher();

    Ref<ui::Image> healthForeground;
    Ref<ui::Image> label;
    /// The world canvas over it, with the bar, the label and the countdown.
    Ref<Object> canvas;
    /// The healing zone; its object is tagged "Replenisher" and is a child of the station.
    Ref<SphereCollider> sphereCollider;
    Ref<CountdownTimer> respawnTimer;
    Ref<Object> damageCollider;
    Ref<Object> glowLight;
    /// "Red" or "Blue".
    std::string teamName;
    bool destroyed = false;

    /// Colours and sides, once the local team is known.
    void StartAfterTeamJoin();
    /// A hit by one of this client's weapons; the station's own team cannot hurt it.
    void AddDamage(std::uint8_t amount, std::uint8_t weapon) override;
    void DestroyReplenisher(int killer, std::uint8_t weapon);
    void ReactivateReplenisher();

    // Remote calls, to every client. A hit counts only from the attacker that it names.
    void _AddDamage(std::uint8_t amount, int actorNumber, std::uint8_t weapon);
    void _DestroyReplenisher();
    /// From the master, or the one who was a moment ago.
    void _ReactivateReplenisher();

protected:
    void DeclareCalls(CallTable& calls) const override;

private:
    void Start() override;

    void respawnTimerHasExpired();
    void SetFill(float fill);
    bool OwnTeam() const;
};

}  // namespace railhead
