/*
 * Draws a beam that wobbles for a second and then stays straight between two ends. UpdateStart
 * restarts the wobble clock and Reset rewinds the bounce, so a reused tether needs both.
 */
#include "game/weapons/stations/heal_tether.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"

namespace railhead {
namespace {

/// The bounce never moves slower than this share of a second.
constexpr float kLeastBounce = 0.2f;
/// Seconds of wobble before the beam goes straight.
constexpr float kWobbleSeconds = 1;

}  // namespace

float EvaluateOverLength(const Curve& curve, float x) {
    return curve.Evaluate(x * curve.Duration());
}

void HealTether::OnCreate() {
    line_ = GetObject().Get<Line>();
    if (line_) line_->points.assign(2, GetObject().Position());
}

void HealTether::UpdateStart(Vec3 pos) {
    start = pos;
    t = 0;
    startWobble = true;
    stopWobble = false;
}

void HealTether::Update() {
    // A set source or target overrides the points given by UpdateStart and UpdateEnd.
    if (source) start = source->Position() + kUp * heightAdjustment;
    if (target) end = target->Position();

    if (startWobble && t < kWobbleSeconds) {
        t += DeltaTime();
        DrawWobble();
        return;
    }
    if (!line_) return;
    // Runs once per wobble, to cut the many wobble points back to two.
    if (!stopWobble) {
        stopWobble = true;
        line_->points.resize(2);
        if (target) end = target->Position();
        line_->points[1] = end;
    }
    line_->points[0] = start;
    line_->points[1] = end;
}

void HealTether::DrawWobble() {
    const float dt = DeltaTime();
    // The eased step shrinks near 1: at 0.9 with animSpeed 1 it is 0.1 * dt, so the floor of 0.2 *
    // dt takes over.
    const float eased = std::lerp(_time, 1.0f, animSpeed * dt) - _time;
    _time = std::min(1.0f, _time + std::max(eased, kLeastBounce * dt));
    if (!line_) return;

    const Vec3 along = end - start;
    const Quat facing = glm::dot(along, along) > 0 ? LookRotation(glm::normalize(along)) : Quat{1, 0, 0, 0};
    const Vec3 wobble = facing * kUp;
    std::vector<Vec3>& points = line_->points;
    points.clear();
    points.push_back(start);
    // With 10 segments, i runs from 1 to 10, giving 11 points with the start.
    for (int i = 1; static_cast<float>(i) < segments + 1; ++i) {
        const float d = static_cast<float>(i) / segments;
        float u = d * curveSize;
        while (u > 1) u -= 1;
        // Scrolling can go below 0: 0.5 - 0.7 = -0.2, which wraps to 0.8.
        u -= scrollSpeed * _time;
        while (u < 0) u += 1;
        const float offset = EvaluateOverLength(effectOverTime, _time) *
                             EvaluateOverLength(curveEffectOverDistance, d) * EvaluateOverLength(curve, u);
        points.push_back(start + along * std::clamp(d, 0.0f, 1.0f) + wobble * offset);
    }
}

}  // namespace railhead
