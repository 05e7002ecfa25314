#pragma once

#include "engine/core/behaviour.h"
#include "game/weapons/placement_blueprint.h"

namespace railhead {

/// The local player's side of placing the small station: the HUD's controls for its preview and the station
/// placed last. There is no cool-down between placements.
class MiniReplenisherManager : public Behaviour {
public:
    Ref<Object> localReplenisher;
    bool isPlaceable = true;
    /// True while the local preview's spot is clear.
    bool onGround = true;

    /// The tactical button: shows the preview, or places the station where a clear preview stands.
    void SpawnReplenisherBlueprint();
    /// The place button: places the station wherever the preview stands.
    void SpawnReplenisher();
    void CancelReplenisherBlueprint(bool playSounds);
    void DestoryReplenisher();
};

/// The station preview's check of its spot.
class MiniReplenisherBlueprint : public PlacementBlueprint {
protected:
    bool* OnGround() const override;
};

}  // namespace railhead
