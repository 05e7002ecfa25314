/*
 * Scales the foreground by the share of health left, using its own copies of the numbers, which
 * callers refresh first.
 */
#include "game/match/player/view/player_health_bar.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/view/camera.h"
#include "game/match/player/player_health.h"

namespace railhead {

void PlayerHealthBar::UpdateHealthBar() {
    if (const Ref<Camera> camera = Camera::Main()) GetObject().SetRotation(camera->GetObject().Rotation());
    // 30 of 120 gives 0.25; a maximum of zero gives an empty bar instead of a division by zero.
    ratio = maxHealth != 0 ? currentHealth / maxHealth : 0;
    if (foreground) foreground->GetObject().SetLocalScale({ratio, 1, 1});
}

void PlayerHealthBar::GetMaxHealth() {
    if (!playerHealth) return;
    maxHealth = static_cast<float>(playerHealth->maxHealth);
    // This refills the bar, so GetCurrentHealth has to come afterwards.
    currentHealth = maxHealth;
}

void PlayerHealthBar::GetCurrentHealth() {
    if (playerHealth) currentHealth = static_cast<float>(playerHealth->currentHealth);
}

}  // namespace railhead
