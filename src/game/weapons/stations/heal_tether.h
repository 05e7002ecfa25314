#pragma once

#include "engine/animation/curve.h"
#include "engine/core/behaviour.h"

namespace railhead {

class Line;

/// The beam from a healing station, or the cart, to a player it serves. It springs out with a wobble for its
/// first second, then stays a straight line that follows both ends.
class HealTether : public Behaviour {
public:
    /// The wobble's strength as the bounce goes on, its shape along the beam, and its strength along it.
    Curve effectOverTime;
    Curve curve;
    Curve curveEffectOverDistance;
    /// The bounce, from 0 to 1.
    float _time = 0;
    /// How often `curve` repeats along the beam.
    float curveSize = 1;
    float scrollSpeed = 1;
    /// Points of the beam while it wobbles.
    float segments = 10;
    float animSpeed = 1;
    /// Raises the beam's start above the source's position.
    float heightAdjustment = 2;

    Ref<Object> source;
    Ref<Object> target;
    Vec3 start{};
    Vec3 end{};
    bool startWobble = false;
    bool stopWobble = false;
    /// Seconds since the wobble started.
    float t = 0;

    /// For a tether just taken from the pool.
    void Reset() { _time = 0; }
    /// The wobble begins from `pos`.
    void UpdateStart(Vec3 pos);
    void UpdateEnd(Vec3 pos) { end = pos; }

private:
    void OnCreate() override;
    void Update() override;

    void DrawWobble();

    Ref<Line> line_;
};

/// Every curve is read over its whole length by an argument from 0 to 1.
float EvaluateOverLength(const Curve& curve, float x);

}  // namespace railhead
