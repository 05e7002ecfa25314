#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Image;
}
class Camera;

/// Keeps a world canvas facing the match's camera, from either end of the map.
class LookAtCamera : public Behaviour {
private:
    void LateUpdate() override;

    Ref<Camera> lookTarget;
};

/// The canvas over an avatar's head.
class HealthCanvas : public LookAtCamera {
public:
    Ref<ui::Image> reloadProgress;
    /// Shown while the owner's program is paused.
    Ref<ui::Image> noConnection;
};

/// Tilts a world canvas against the camera's pitch, without turning it.
class PlayerWorldCanvas : public Behaviour {
private:
    void LateUpdate() override;

    Ref<Camera> main;
};

}  // namespace railhead
