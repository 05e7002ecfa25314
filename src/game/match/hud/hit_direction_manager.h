#pragma once

#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "online/rooms/team.h"

namespace railhead {

/// A pointer on the HUD that shows for a second where a hit came from.
class HitDirection : public Behaviour {
public:
    Vec3 target{};
    Team team = Team::None;
    float markerOffset = 0;

    /// Idle again: back in the manager's pool, and hidden.
    void GoBackIntoObjectPool();

private:
    void OnEnable() override;
    void Update() override;
    void Orient();
    Routine Expire();

    float age_ = 0;
};

/// The pool of hit-direction markers.
class HitDirectionManager : public Behaviour {
public:
    static constexpr Instance<HitDirectionManager> instance{};
    static constexpr char kMarkerTemplate[] = "UI/HitDirectionMarker";

    /// The free ones.
    std::deque<Ref<HitDirection>> hitDirectionMarkers;
    Ref<Object> markersParent;

    /// `direction` is where the attacker stood.
    void ActivateHitDirectionMarker(Vec3 direction);
    HitDirection& GetHitDirectionMarker();

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    HitDirection& MakeMarker();
};

}  // namespace railhead
