/*
 * Gathers charge until the ultimate is full, runs it against a clock and then returns the screen
 * and the avatar to their starting state. Progress flows from `AddUltimateProgress` through
 * `ShowCharge` to the button; a press leads through `Begin` to the `Deplete` routine, which ends
 * in `DeactivateUltimate`, as does an early end from outside. `isUltimateActive`, the charge and
 * `alive_` together decide whether a press counts. The list of spawn points is separate
 * bookkeeping that shares no state with the charge.
 */
#include "game/match/ultimate_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"

namespace railhead {
namespace {

constexpr float kUltimateSeconds = 10;
constexpr char kDepleteRoutine[] = "Deplete";
constexpr char kReadyKey[] = "alpha_mode_ready";
/// How much the glow swells with each beat while the ultimate is ready.
constexpr float kReadyPulse = 0.12f;

// Null before there is a game manager or an avatar, so callers test the result at every use.
Object* LocalAvatar() {
    const GameManager* game = GameManager::instance.Get();
    return game ? game->localPlayer.Get() : nullptr;
}

// Rounds to a whole percent and pads to two digits: 0.05 gives "05%", 1 gives "100%".
std::string Percent(float fraction) {
    return fmt::format("{:02}%", static_cast<int>(std::lround(fraction * 100)));
}

}  // namespace

void UltimateManager::OnCreate() {
    instance = this;
    // The list is copied from `points` once, with each point free; a later change to `points` does
    // not reach it.
    for (const Vec3 point : points) spawnPoints.push_back({point, true});
    if (progressText) progressText->SetText("0%");
    if (progressRing) progressRing->fillAmount = 0;
    if (ultimateButton) {
        ultimateButton->interactable = false;
        ultimateButton->tint = buttonColor;
    }
    if (ultimateButtonIcon) ultimateButtonIcon->SetVisible(false);
}

void UltimateManager::AddUltimateProgress(int amount) {
    // Charge that arrives while the ultimate runs or is already full is dropped. From 95, adding
    // 10 stores 105, and the next addition is ignored.
    if (isUltimateActive || IsFull()) return;
    ultimateProgress += amount;
    ShowCharge();
}

void UltimateManager::ShowFraction(float fraction) {
    if (progressText) progressText->SetText(Percent(fraction));
    // The ring is clamped because the charge may overshoot: 105 of 100 gives 1.05, which fills it
    // to 1.
    if (progressRing) progressRing->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

void UltimateManager::ShowCharge() {
    // The casts matter: as integers, 40 / 100 would be 0 and the ring would stay empty until full.
    ShowFraction(static_cast<float>(ultimateProgress) / static_cast<float>(maxProgress));
    if (!IsFull()) return;
    // A charge that fills while the player is dead waits for the respawn to light the button.
    if (ultimateButton) {
        ultimateButton->interactable = alive_;
        ultimateButton->tint = buttonReadyColor;
    }
    if (ultimateButtonIcon) {
        ultimateButtonIcon->SetVisible(true);
        ultimateButtonIcon->motion.pulse = kReadyPulse;
    }
    // The ready word replaces the percentage that `ShowFraction` has just written.
    if (progressText) {
        progressText->SetText(LocalizationManager::instance
                                  ? LocalizationManager::instance->GetLocalizedValue(kReadyKey)
                                  : std::string(kReadyKey));
    }
    if (UIAudioManager* audio = UIAudioManager::instance.Get()) audio->PlayUltimateReady();
}

void UltimateManager::ActivateUltimateButton(bool activate) {
    // Recorded even when the button is left alone below, since `ShowCharge` and `ActivateUltimate`
    // consult it later.
    alive_ = activate;
    if (!IsFull() || isUltimateActive) return;
    if (ultimateButton) ultimateButton->interactable = activate;
}

bool UltimateManager::Begin() {
    Object* avatar = LocalAvatar();
    const Ref<PlayerManager> manager = avatar ? avatar->Get<PlayerManager>() : Ref<PlayerManager>();
    // Fails before any state changes, so a full charge is kept and the player can press again.
    if (!manager) return false;
    isUltimateActive = true;
    if (ultimateButton) {
        ultimateButton->interactable = false;
        ultimateButton->tint = buttonActivatedColor;
    }
    if (ultimateButtonIcon) {
        ultimateButtonIcon->motion.pulse = 0;
        ultimateButtonIcon->SetVisible(false);
    }
    // Puts "100%" in place of the ready word, from where `Deplete` counts down.
    ShowFraction(1);
    manager->ActivateUltimate();
    return true;
}

void UltimateManager::ActivateUltimate() {
    // The button is out of use while dead, while running and until full; so is its key.
    if (isUltimateActive || !IsFull() || !alive_) return;
    if (Begin()) StartRoutine(kDepleteRoutine, Deplete());
}

// Needs neither a full charge nor a living player, and starts no countdown of its own.
void UltimateManager::ActivateInfiniteUltimate() {
    Begin();
}

Routine UltimateManager::Deplete() {
    float elapsed = 0;
    while (isUltimateActive && elapsed < kUltimateSeconds) {
        // The ultimate may be ended during this wait, which is why the flag is tested again before
        // drawing.
        co_await NextFrame();
        elapsed += DeltaTime();
        // Falls from 1 to 0: after 2.5 of the 10 seconds it shows 0.75. The `min` keeps a last
        // frame that ends at 10.02 from going below zero.
        if (isUltimateActive) ShowFraction(1 - std::min(elapsed, kUltimateSeconds) / kUltimateSeconds);
    }
    // Tells `DeactivateUltimate` not to stop the routine that is calling it.
    depleting_ = true;
    DeactivateUltimate();
    depleting_ = false;
}

void UltimateManager::RestoreAvatar() {
    Object* avatar = LocalAvatar();
    if (!avatar) return;
    // A swap's new avatar has not started yet: it knows no normal values, and has not been boosted either.
    if (const Ref<PlayerMove> move = avatar->Get<PlayerMove>(); move && move->KnowsNormalSpeed())
        move->ResetSpeed();
    if (const Ref<PlayerAmmo> ammo = avatar->Get<PlayerAmmo>(); ammo && ammo->normalAmmo > 0)
        ammo->RevertAmmoCapacity();
}

void UltimateManager::DeactivateUltimate() {
    // A repeated call must not wipe the charge gathered since the ultimate ended.
    if (!isUltimateActive) return;
    log::Info("DEACTIVATING ULTIMATE");
    if (!depleting_) StopRoutine(kDepleteRoutine);
    // Whatever ends it, the avatar goes back to its normal pace and capacity.
    RestoreAvatar();
    // Has to come before `ShowCharge` below, which would otherwise find the charge full and light
    // the button again.
    ultimateProgress = 0;
    isUltimateActive = false;
    if (ultimateButton) {
        ultimateButton->interactable = false;
        ultimateButton->tint = buttonColor;
    }
    if (ultimateButtonIcon) {
        ultimateButtonIcon->motion.pulse = 0;
        ultimateButtonIcon->SetVisible(false);
    }
    ShowCharge();
    if (Object* avatar = LocalAvatar()) {
        if (const Ref<PlayerManager> manager = avatar->Get<PlayerManager>()) manager->DeactivateUltimate();
    }
}

std::optional<Vec3> UltimateManager::GetRandomSpawnPoint() {
    // Goes by list order and by reference, so the mark stays: with the first point taken, the
    // second is returned and is taken from then on.
    for (SpawnPoint& point : spawnPoints) {
        if (!point.free) continue;
        point.free = false;
        return point.position;
    }
    return std::nullopt;
}

void UltimateManager::MoveOrb(Vec3 from, Vec3 to) {
    // Freeing comes before taking, so an orb that moves to its own place leaves it taken.
    // Positions are compared for equality, and one that matches no point changes nothing.
    for (SpawnPoint& point : spawnPoints) {
        if (point.position == from) point.free = true;
    }
    for (SpawnPoint& point : spawnPoints) {
        if (point.position == to) point.free = false;
    }
}

}  // namespace railhead
