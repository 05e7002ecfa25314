#pragma once

#include <string>

#include "engine/core/math.h"
#include "online/objects/network_behaviour.h"

namespace railhead {

class MeshRenderer;

/// A team's flag: it stands in its zone until an opponent carries it off, falls where its carrier falls, and
/// goes home when it is captured or a team-mate touches it. Its three calls only set state, so every client
/// may send them, and a repeat does no harm.
class Flag : public NetworkBehaviour {
public:
    /// Where a flag stands, in its zone or where it fell.
    static constexpr float kStandingHeight = 6.1f;

    std::string teamName;
    /// Its home.
    Ref<Object> teamZone;
    /// The cloth, which takes its side's colour.
    Ref<MeshRenderer> flag;
    bool isPickedUp = false;

    /// In the local player's colour for this flag.
    void OnStart(Colour colour);
    void OnPickUp();
    void OnDrop();
    void OnReset();
    /// It stands on its zone, whatever its height.
    bool OnZone() const;
    /// Lets go of its carrier and stands where it is, on this client alone, as the carrier goes.
    void FallHere();

private:
    void DeclareCalls(CallTable& calls) const override;

    void _OnPickUp();
    void _OnDrop();
    void _OnReset();
    /// Off its carrier, at the standing height over `spot`.
    void StandAt(Vec3 spot);
    /// Its trigger, which only a standing flag needs.
    void Touchable(bool touchable);
};

}  // namespace railhead
