#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

namespace ui {
class Text;
}

/// A number that floats over a hit for two seconds and then goes back to the effect pool.
class DamageText : public Behaviour {
public:
    static constexpr float kLifetime = 2;
    /// How far it rises in its life.
    static constexpr float kRise = 1.2f;

    Ref<ui::Text> amount;

    /// Starts the countdown afresh, as switching it on does.
    void GoBackIntoObjectPool();

private:
    void OnEnable() override;
    void Update() override;
    Routine ReturnLater();

    Vec3 start_{};
    float age_ = 0;
};

}  // namespace railhead
