#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Image;
}
class PlayerHealth;

/// A health bar that is scaled rather than filled, and only when told to. Avatars use `PlayerHealth`'s own.
class PlayerHealthBar : public Behaviour {
public:
    Ref<PlayerHealth> playerHealth;
    Ref<ui::Image> foreground;
    float maxHealth = 0;
    float currentHealth = 0;
    float ratio = 0;

    void UpdateHealthBar();
    void GetMaxHealth();
    void GetCurrentHealth();
    void SetCurrentHealth() { currentHealth = maxHealth; }
};

}  // namespace railhead
