#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

/// A half-line from a camera through a pixel.
struct ViewRay {
    Vec3 origin{};
    /// Of length 1.
    Vec3 direction = kForward;

    /// Where it meets the level plane at `height`, if it does.
    std::optional<Vec3> AtHeight(float height) const;
};

/// Shows the world on the screen, looking along its object's +z. Of several, the one enabled last does.
class Camera : public Behaviour {
public:
    /// From the bottom edge to the top edge, in degrees.
    float fieldOfView = 54;
    float nearPlane = 1;
    float farPlane = 300;
    /// What shows where there is nothing else, blended from the top of the screen to the bottom.
    Colour skyTop = Colour::Hex(0x8FB8DE);
    Colour skyBottom = skyTop;

    /// The camera that the current runtime's screen shows, if there is one.
    static Ref<Camera> Main();

    /// From the world to clip space, for a picture `aspect` times as wide as it is high.
    Mat4 ViewProjection(float aspect) const;
    /// Pixels from the bottom left, and in z the distance ahead of the camera: negative for a point behind
    /// it.
    Vec3 WorldToScreen(Vec3 point) const;
    ViewRay ScreenToRay(Vec2 pixel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Films its object's children, and nothing else, for a picture in the interface. No other camera sees them.
///
/// It does not stand at its object: it looks at `focus` from `distance` away, lit by a
/// standard sun and against a clear background.
class PreviewCamera : public Behaviour {
public:
    /// In the object's space.
    Vec3 focus{0, 1, 0};
    float distance = 6;
    /// Degrees. Yaw 180 looks a child that faces +z in the face.
    float pitch = 8;
    float yaw = 180;
    float fieldOfView = 26;
    /// Sets aside `focus` and `distance`, and fills the picture with the children's meshes.
    bool fitToContent = false;
    /// A still is rendered once, with smooth edges, and again only when the meshes in it change.
    bool still = false;
};

/// From the world to clip space for an eye at `pose`.
Mat4 PerspectiveFrom(const Pose& pose, float fieldOfView, float aspect, float nearPlane, float farPlane);

}  // namespace railhead
