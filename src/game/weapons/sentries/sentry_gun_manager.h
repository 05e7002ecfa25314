#pragma once

#include "engine/core/behaviour.h"
#include "game/weapons/placement_blueprint.h"

namespace railhead {

/// The local player's side of placing the turret: it gates the tactical presses, runs the cool-down after a
/// placement and keeps the turret placed last.
class SentryGunManager : public Behaviour {
public:
    static constexpr float kCoolDown = 3;

    Ref<Object> localSentry;
    /// False while the cool-down runs.
    bool isPlaceable = true;
    /// True while the local preview's spot is clear.
    bool onGround = true;

    /// The tactical button: shows the preview, or places the turret where a clear preview stands.
    void SpawnSentryBlueprint();
    /// The place button: places the turret wherever the preview stands.
    void SpawnSentry();
    void ReactivateSentryButton();
    void CancelSentryBlueprint(bool uisounds);
    void DestorySentry();

private:
    void Update() override;

    float remaining_ = 0;
};

/// The turret preview's check of its spot.
class SentryGunBlueprint : public PlacementBlueprint {
protected:
    bool* OnGround() const override;
};

}  // namespace railhead
