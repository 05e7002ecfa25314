/*
 * Turns named kinds of feedback into vibrations of a set strength, sharpness and length. They pass
 * through Play, which drops them while the setting is off. Shooting is the exception in that it is
 * a switch: one call starts it and the next stops it.
 */
#include "game/match/audio/vibrations_manager.h"

#include "engine/core/runtime.h"
#include "engine/device/device.h"

namespace railhead {
namespace {

constexpr Vibration kLightImpact{.intensity = 0.35f, .sharpness = 0.5f, .seconds = 0.02f};
constexpr Vibration kMediumImpact{.intensity = 0.6f, .sharpness = 0.5f, .seconds = 0.04f};
constexpr Vibration kHeavyImpact{.intensity = 1, .sharpness = 0.4f, .seconds = 0.08f};
constexpr Vibration kSoftImpact{.intensity = 0.4f, .sharpness = 0.1f, .seconds = 0.06f};
constexpr Vibration kRigidImpact{.intensity = 0.8f, .sharpness = 1, .seconds = 0.02f};
constexpr Vibration kSuccess{.intensity = 0.7f, .sharpness = 0.8f, .seconds = 0.15f};
constexpr Vibration kFailure{.intensity = 0.9f, .sharpness = 0.1f, .seconds = 0.3f};
// Has no length of its own, unlike the others, since the second call to ShootContinuos is what
// ends it.
constexpr Vibration kShootingPulse{.intensity = 0.5f, .sharpness = 0.7f};

}  // namespace

void VibrationsManager::OnCreate() {
    instance = this;
}

void VibrationsManager::LightImpact() {
    Play(kLightImpact);
}

void VibrationsManager::SoftImpact() {
    Play(kSoftImpact);
}

void VibrationsManager::Selection() {
    Play(kMediumImpact);
}

void VibrationsManager::HeavyImpact() {
    Play(kHeavyImpact);
}

void VibrationsManager::Rigid() {
    Play(kRigidImpact);
}

void VibrationsManager::Success() {
    Play(kSuccess);
}

void VibrationsManager::Failure() {
    Play(kFailure);
}

void VibrationsManager::ShootContinuos() {
    // Returning here leaves the flag as it was, so calls made while the setting is off do not
    // count as a start or a stop.
    if (!on) return;
    if (shooting) {
        Use<Device>().StopVibrating();
    } else {
        Play(kShootingPulse);
    }
    shooting = !shooting;
}

void VibrationsManager::Play(const Vibration& vibration) {
    if (on) Use<Device>().Vibrate(vibration);
}

}  // namespace railhead
