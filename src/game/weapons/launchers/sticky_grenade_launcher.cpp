/*
 * Adds detonation on demand to the shared throwing code. The special button starts a routine on
 * the owner that sends one explode call per grenade, and the call for the oldest shot past the cap
 * ends in the same `ExplodeShot` on each client.
 */
#include "game/weapons/launchers/sticky_grenade_launcher.h"

#include "engine/core/routine.h"
#include "game/match/game_manager.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/projectiles/sticky_grenade.h"

namespace railhead {

void StickyGrenadeLauncher::DeclareCalls(CallTable& calls) const {
    // The base registers the throw call, so leaving this out would drop it from the table.
    ThrowingLauncher::DeclareCalls(calls);
    calls.Add<&StickyGrenadeLauncher::_ExplodeGrenade>("_ExplodeGrenade", From::Owner);
    calls.Add<&StickyGrenadeLauncher::_DetonateAnActiveStickyGrenade>("_DetonateAnActiveStickyGrenade",
                                                                      From::Owner);
}

void StickyGrenadeLauncher::StartWeapon() {
    Launcher::StartWeapon();
    GameManager* game = GameManager::instance.Get();
    // Other players' copies leave the button alone, except in training, where any copy shows it.
    if (game && game->detonateButton && (IsMine() || game->training)) game->detonateButton->SetActive(true);
}

void StickyGrenadeLauncher::ExplodeGrenade(int id) {
    Call<&StickyGrenadeLauncher::_ExplodeGrenade>(Target::All, static_cast<std::uint8_t>(id));
}

void StickyGrenadeLauncher::SendDetonate(int id) {
    Call<&StickyGrenadeLauncher::_DetonateAnActiveStickyGrenade>(Target::All, static_cast<std::uint8_t>(id));
}

void StickyGrenadeLauncher::ActivateSpecial() {
    Weapon::ActivateSpecial();
    DetonateAllActiveStickyGrenades();
}

void StickyGrenadeLauncher::DetonateAllActiveStickyGrenades() {
    // Only the owner keeps the order that the routine walks.
    if (IsMine()) StartRoutine(_DetonateAll());
}

Routine StickyGrenadeLauncher::_DetonateAll() {
    // The local run of each call takes its id out of the order at once.
    while (!activeOrder.empty()) {
        ExplodeGrenade(activeOrder.front());
        // Three grenades go off at 0, 0.25 and 0.5 seconds. The order is read afresh after each
        // wait, so a grenade fired meanwhile is set off too.
        co_await Seconds(kDetonateInterval);
    }
}

void StickyGrenadeLauncher::_ExplodeGrenade(std::uint8_t id) {
    ExplodeShot(id);
}

void StickyGrenadeLauncher::_DetonateAnActiveStickyGrenade(std::uint8_t id) {
    ExplodeShot(id);
}

LaunchedProjectile& StickyGrenadeLauncher::Take(bool ultimateShot) {
    ProjectilePool& pool = *ProjectilePool::instance;
    return *(ultimateShot ? pool.RetrieveUltimateStickyGrenade() : pool.RetrieveStickyGrenade())
                .stickyGrenade;
}

}  // namespace railhead
