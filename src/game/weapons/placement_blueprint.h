#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class PlayerManager;

/// The check of a placement preview's spot, switched on only on its owner's copy: anything untagged inside
/// it blocks the placement. Each kind of preview tells its own item's manager.
class PlacementBlueprint : public Behaviour {
public:
    int count = 0;
    /// Shown while the spot is blocked.
    Ref<Object> blocked;

    /// Every new preview starts clear.
    void StartClear();

protected:
    /// The item manager's flag that says the spot is clear; none while the HUD has no such manager.
    virtual bool* OnGround() const = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetClear(bool clear);
};

/// The local player's avatar, which the HUD's item fronts act on; none before it is made.
PlayerManager* LocalAvatar();
/// The same while it is alive; the dead place nothing.
PlayerManager* LocalLivingAvatar();
/// The click and the selection haptic of a placement control.
void PlacementFeedback();

}  // namespace railhead
