#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

struct Vibration;

/// The one gate to the device's haptics, which the player's setting opens and shuts.
class VibrationsManager : public Behaviour {
public:
    static constexpr Instance<VibrationsManager> instance{};

    bool on = false;

    void LightImpact();
    void SoftImpact();
    void Selection();
    void HeavyImpact();
    void Rigid();
    void Success();
    void Failure();
    /// Starts the shooting vibration, or stops it if it was started.
    void ShootContinuos();

private:
    void OnCreate() override;
    void Play(const Vibration& vibration);

    bool shooting = false;
};

}  // namespace railhead
