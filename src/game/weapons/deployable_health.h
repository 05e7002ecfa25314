#pragma once

#include <cstdint>

#include "game/match/damage/assist_tally.h"
#include "game/match/damage/health.h"

namespace railhead {

namespace ui {
class Image;
}  // namespace ui

/// What the turrets and the healing stations share: hits booked per attacker on every client, the bar of what
/// is left, the number that only the attacker sees, the look of each side and the explosion at the end.
class DeployableHealth : public Health {
public:
    /// Damage dealt per attacker.
    AssistTally accomplices;

    /// 0 unless two attackers at least are booked: the other one who did most.
    int GetAccomplace(int killer) const { return accomplices.Accomplice(killer); }

protected:
    /// Each client books its own hits; one that names somebody else is a forgery, logged and dropped.
    bool FromAttacker(int attacker) const;
    /// Scattered round it, on the attacker's client.
    void ShowDamageNumber(std::uint8_t amount) const;
    /// `bar` filled with what is left of the health.
    void Fill(const Ref<ui::Image>& bar) const;
    /// Bar and label in the colour of the local player's side, or of the other.
    static void PaintSide(const Ref<ui::Image>& bar, const Ref<ui::Image>& label, bool ownSide);
    /// Turned so that the opponents see it from the side; its other angles are kept.
    static void TurnForOpponents(Object& turned);
    void ShowDestroyExplosion() const;
};

}  // namespace railhead
