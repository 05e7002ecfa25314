/*
 * Ribbons put themselves on the Effects list while enabled and turn their state into a row of
 * RibbonPoints when asked. A Line spreads its colours over points set from outside. A Trail
 * records its object's positions in Step, and AppendPoints reads them back newest first.
 */
#include "engine/effects/ribbon.h"

#include "engine/core/runtime.h"
#include "engine/effects/effects.h"

namespace railhead {
namespace {

constexpr int kMarksPerTrail = 24;
constexpr float kShortestTrailStep = 0.05f;

}  // namespace

void Ribbon::OnEnable() {
    GetRuntime().Use<Effects>().ribbons.Add(*this);
}

void Ribbon::OnDisable() {
    GetRuntime().Use<Effects>().ribbons.Remove(*this);
}

void Line::AppendPoints(std::vector<RibbonPoint>& drawn) const {
    if (points.size() < 2) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At least two points remain here, so the divisor is not zero; three points give 0, 0.5
        // and 1.
        const float along = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        drawn.push_back({points[i], width, Lerp(startColour, endColour, along)});
    }
}

void Trail::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void Trail::Step() {
    const double now = GetRuntime().GetClock().time;
    // Expired marks go first, so the spacing test below compares only with a mark that is still
    // alive.
    std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time >= lifetime; });

    const Vec3 position = GetObject().Position();
    // A new mark needs both time and distance: at a lifetime of 0.4 that is about 0.017 seconds
    // and 0.05 units.
    if (marks_.empty() || (now - marks_.back().time >= lifetime / kMarksPerTrail &&
                           glm::distance(marks_.back().position, position) >= kShortestTrailStep)) {
        marks_.reserve(kMarksPerTrail + 1);
        marks_.push_back({position, now});
    }
}

void Trail::AppendPoints(std::vector<RibbonPoint>& drawn) const {
    if (marks_.empty()) return;
    const auto append = [&](Vec3 position, double age) {
        const float spent = Clamp01(static_cast<float>(age) / lifetime);
        drawn.push_back({position, width * (1 - spent), colours.Evaluate(spent) * tint});
    };

    const Vec3 head = GetObject().Position();
    const bool pastLastMark = !Same(head, marks_.back().position);
    // A lone mark under a resting object would give one point, which is no strip.
    if (marks_.size() == 1 && !pastLastMark) return;
    if (pastLastMark) append(head, 0);
    const double now = GetRuntime().GetClock().time;
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) append(mark->position, now - mark->time);
}

}  // namespace railhead
