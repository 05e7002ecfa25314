#pragma once

#include <optional>

#include "engine/core/behaviour.h"

namespace railhead {

/// Keeps the display over the cart turned toward the local team's camera.
class PayloadUI : public Behaviour {
public:
    void StartAfterTeamJoin();

private:
    void LateUpdate() override;

    std::optional<float> fixedrot;
};

/// Turns an arrow on the HUD from the local avatar toward `target`.
class PayloadDirection : public Behaviour {
public:
    Ref<Object> target;

private:
    void Update() override;
};

}  // namespace railhead
