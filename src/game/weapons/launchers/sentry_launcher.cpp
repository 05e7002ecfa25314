#include "game/weapons/launchers/sentry_launcher.h"

#include "game/match/player/player_move.h"
#include "game/match/projectile_pool.h"
#include "game/weapons/projectiles/mini_sentry.h"
#include "game/weapons/sentries/mini_sentry_gun.h"

namespace railhead {

void SentryLauncher::StartWeapon() {
    Launcher::StartWeapon();
    // Its aim assist is on whatever the settings say.
    if (playerMove) playerMove->aimAssist = true;
}

void SentryLauncher::RemoveActiveSentry(int id) {
    if (const Ref<LaunchedProjectile> sentry = TakeShot(id)) sentry->ReturnToPool();
}

void SentryLauncher::ActivateUltimate(bool activate) {
    for (const auto& [id, shot] : activeShots) {
        const auto* sentry = dynamic_cast<const MiniSentry*>(shot.Get());
        if (sentry && sentry->miniSentryGun) sentry->miniSentryGun->ultimate = activate;
    }
}

// The ultimate byte of the throw is sent, and has no part in what is thrown.
LaunchedProjectile& SentryLauncher::Take(bool /*ultimateShot*/) {
    return *ProjectilePool::instance->RetrieveMiniSentry().miniSentry;
}

}  // namespace railhead
