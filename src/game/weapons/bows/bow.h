#pragma once

#include "game/backend/gateway/title_data.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/bows/archer.h"

namespace railhead {

inline constexpr ArcherProfile kBow{
    .weaponByte = weapon_bytes::kBow,
    .damageKey = title::kBowDamage,
    .ultimateDamageKey = title::kBowDamageUltimate,
    .automatic = false,
    .reloadTime = 0.5f,
    .referencesNote = "Set weapoon reference called",
};

inline constexpr ArcherProfile kAutobow{
    .weaponByte = weapon_bytes::kAutobow,
    .damageKey = title::kAutobowDamage,
    .ultimateDamageKey = title::kAutobowDamageUltimate,
    .automatic = true,
    .firstShot = 0.3f,
    .interval = 0.6f,
};

/// Looses one arrow when the aim stick is let go, then reloads for half a second.
class Bow : public Archer {
public:
    Bow() : Archer(kBow) {}
};

/// Looses arrows for as long as the aim stick is held: the first after 0.3 s, then one every 0.6 s.
class Autobow : public Archer {
public:
    Autobow() : Archer(kAutobow) {}
};

}  // namespace railhead
