#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/effects/particle_settings.h"

namespace railhead {

/// A point of a ribbon as it is drawn, in world space.
struct RibbonPoint {
    Vec3 position;
    float width;
    Colour colour;
};

/// A strip through a row of points that faces the camera. Disable it to hide it.
class Ribbon : public Behaviour {
public:
    float width = 0.1f;
    EffectBlend blend = EffectBlend::Alpha;
    /// Stretched along the strip from left to right; plain white when null.
    const Picture* picture = nullptr;

    virtual void AppendPoints(std::vector<RibbonPoint>& drawn) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Effects;

    virtual void Step() {}
};

/// A ribbon through points that the game sets: an aim line, an arc, a tether.
class Line final : public Ribbon {
public:
    /// In world space. Fewer than two draw nothing.
    std::vector<Vec3> points;
    Colour startColour;
    Colour endColour;

    void AppendPoints(std::vector<RibbonPoint>& drawn) const override;
};

/// A ribbon along the way its object has just come, narrowing to nothing.
class Trail final : public Ribbon {
public:
    /// Seconds until a point of the way is forgotten.
    float lifetime = 0.4f;
    /// From the object (0) to the tail (1).
    Gradient colours{kWhite};
    Colour tint;

    /// Forgets the way so far. The trail starts again where the object is at the end of this frame.
    void Clear() { marks_.clear(); }

    void AppendPoints(std::vector<RibbonPoint>& drawn) const override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void Step() override;

    /// Oldest first.
    std::vector<Mark> marks_;
};

}  // namespace railhead
