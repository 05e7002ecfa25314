/*
 * Counts an avatar's ammunition and mirrors it on the HUD. Start fills the supply and fixes both
 * capacities; later changes end in Refresh, which writes only when this avatar is the game's local
 * player. maxAmmo is the ceiling in force and switches between normalAmmo and ultimateAmmo.
 */
#include "game/match/player/player_ammo.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/match/game_manager.h"

namespace railhead {
namespace {

constexpr float kMostPerRefill = 20;
constexpr char kShrink[] = "ScaleIn";
constexpr char kSwell[] = "ScaleOut";

}  // namespace

void PlayerAmmo::Start() {
    const bool training = GameManager::instance && GameManager::instance->training;
    if (!IsMine() && !training) return;
    currentAmmo = maxAmmo;
    ultimateAmmo = 2 * maxAmmo;
    normalAmmo = maxAmmo;
    ShowPanel(true);
    Refresh(true);
}

void PlayerAmmo::DecreaseAmmo() {
    currentAmmo = std::max(0.0f, currentAmmo - 1);
    Refresh(false);
}

void PlayerAmmo::DecreaseAmmo(float rate) {
    currentAmmo = std::max(0.0f, currentAmmo - rate * DeltaTime());
    Refresh(false);
}

// With a capacity of 100, a rate of 8 gives 12.5, cut to 12; a rate of 3 gives 33.3, capped at 20;
// a rate of 200 gives 0.5, raised to 1.
void PlayerAmmo::ReplenishAmmo(float rate) {
    const float amount =
        static_cast<float>(static_cast<int>(std::clamp(maxAmmo / rate, 1.0f, kMostPerRefill)));
    currentAmmo = std::min(currentAmmo + amount, maxAmmo);
    Refresh(true);
}

void PlayerAmmo::RestoreAmmo() {
    if (!IsMine()) return;
    currentAmmo = maxAmmo;
    Refresh(true);
}

void PlayerAmmo::DoubleAmmoCapacity() {
    // Lifts only the ceiling: 60 of 100 becomes 60 of 200.
    maxAmmo = ultimateAmmo;
    Refresh(true);
}

void PlayerAmmo::RevertAmmoCapacity() {
    maxAmmo = normalAmmo;
    // Whatever exceeds the normal capacity is lost: 150 of 200 becomes 100 of 100.
    currentAmmo = std::min(currentAmmo, normalAmmo);
    Refresh(false);
}

void PlayerAmmo::DisableAmmoUI() {
    if (IsMine()) ShowPanel(false);
}

bool PlayerAmmo::IsLocalAvatar() const {
    return GameManager::instance && GameManager::instance->localPlayer.Get() == &GetObject();
}

void PlayerAmmo::ShowPanel(bool shown) {
    // IsLocalAvatar has already ruled out a null GameManager.
    if (!IsLocalAvatar() || !GameManager::instance->ammoText) return;
    if (Object* panel = GameManager::instance->ammoText->GetObject().Parent()) panel->SetActive(shown);
}

void PlayerAmmo::Refresh(bool wentUp) {
    if (!IsLocalAvatar()) return;
    const GameManager& game = *GameManager::instance;
    if (game.ammoText) game.ammoText->SetText(std::to_string(static_cast<int>(currentAmmo)));
    if (game.ammoTextAnimator) game.ammoTextAnimator->Play(wentUp ? kSwell : kShrink);
}

}  // namespace railhead
