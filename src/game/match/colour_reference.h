#pragma once

#include "engine/animation/curve.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/view/mesh_renderer.h"

namespace railhead {

/// The colours of a match. "Team" is always the local player's side, whichever that is.
class ColourReference : public Behaviour {
public:
    static constexpr Instance<ColourReference> instance{};

    Colour MyHealthColour;
    Colour TeamHealthColour;
    Colour EnemyHealthColour;
    Colour ShieldColour;
    Colour TeamColour;
    Colour TeamColourAlpha;
    Colour EnemyColour;
    Colour EnemyColourAlpha;
    Colour TeamKillfeed;
    Colour EnemyKillfeed;
    Gradient TeamTrail;
    Gradient EnemyTrail;
    Colour TeamShieldColour;
    Colour EnemyShieldColour;
    Material standardPlayerMaterial;
    /// For an avatar whose player has paused the game.
    Material transparentPlayerMaterial;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace railhead
