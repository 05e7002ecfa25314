#pragma once

#include "engine/core/object.h"

namespace railhead {

class Vignette;

/// The station platform on which the menus are played, with its light and its camera.
struct MenuSet {
    Object& camera;
    /// In the middle of the picture, facing the camera: where a character stands.
    Object& stand;
    /// Starts hidden; darkens the set behind a screen that shows a model of its own.
    Vignette& dimmer;
};

MenuSet BuildMenuSet(Scene& scene);

}  // namespace railhead
