#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/navigation/bezier_curve.h"

namespace railhead {

/// A curve laid in a scene for things to follow. It is in world space, wherever its object is.
class BezierPath : public Behaviour {
public:
    Event<> changed;

    const BezierCurve& Curve() const { return curve_; }
    void SetCurve(BezierCurve curve) {
        curve_ = std::move(curve);
        changed.Raise();
    }

private:
    BezierCurve curve_;
};

}  // namespace railhead
