#include "game/modes/pickups/ammo_pack.h"

#include "engine/core/object.h"
#include "game/match/player/player_ammo.h"

namespace railhead {

bool AmmoPack::GiveTo(Object& toucher) {
    const Ref<PlayerAmmo> ammo = toucher.Get<PlayerAmmo>();
    // Only the owner's copy counts its rounds; the others would take the pack for a full pool.
    if (!ammo || !ammo->IsMine() || ammo->IsAmmoFull()) return false;
    ammo->RestoreAmmo();
    return true;
}

}  // namespace railhead
