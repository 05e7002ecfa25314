/*
 * Turns the owner's decision to fire or explode a rocket into a call to every client, whose
 * receivers hand it to the shared `Launch` and `ExplodeShot`; `Take` picks the pooled rocket.
 */
#include "game/weapons/launchers/rocket_launcher.h"

#include "game/match/player/player_manager.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/projectiles/rocket.h"

namespace railhead {

void RocketLauncher::DeclareCalls(CallTable& calls) const {
    calls.Add<&RocketLauncher::_FireRocket>("_FireRocket", From::Owner);
    calls.Add<&RocketLauncher::_Explode>("_Explode", From::Owner);
}

// The ultimate flag is not sent, since `_FireRocket` works it out on arrival. The id fits a byte
// because ids run from 1 to 99.
void RocketLauncher::SendLaunch(Vec3 position, Quat rotation, float speed, bool /*ultimateShot*/, int id) {
    Call<&RocketLauncher::_FireRocket>(Target::All, position, rotation, speed, static_cast<std::uint8_t>(id));
}

void RocketLauncher::ExplodeGrenade(int id) {
    Call<&RocketLauncher::_Explode>(Target::All, static_cast<std::uint8_t>(id));
}

void RocketLauncher::_FireRocket(Vec3 position, Quat rotation, float thrust, std::uint8_t id) {
    // Each client decides from its own copy of the shooter whether the rocket is an ultimate one.
    Launch(position, rotation, thrust,
           std::string(TeamName(playerManager ? playerManager->playerTeam : Team::None)), Ultimate(), id);
}

void RocketLauncher::_Explode(std::uint8_t id) {
    ExplodeShot(id);
}

// Needs the pool to exist already, as `instance` is dereferenced unchecked.
LaunchedProjectile& RocketLauncher::Take(bool ultimateShot) {
    ProjectilePool& pool = *ProjectilePool::instance;
    return *(ultimateShot ? pool.RetrieveUltimateRocket() : pool.RetrieveRocket()).rocket;
}

}  // namespace railhead
