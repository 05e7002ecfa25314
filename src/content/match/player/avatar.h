#pragma once

#include "engine/core/object.h"

namespace railhead {

namespace ui {
class Canvas;
class Image;
}  // namespace ui
class PlayerNameTag;
class Scene;
struct OperatorKit;

/// Makes `root` the networked avatar of an operator.
void BuildAvatar(Object& root, const OperatorKit& kit);

/// What floats over a character's head.
struct Overhead {
    /// Its object carries the `HealthCanvas`.
    ui::Canvas& canvas;
    ui::Image& healthBar;
    ui::Image& nameTag;
    PlayerNameTag& name;
    ui::Image& reloadProgress;
};

Overhead BuildOverhead(Object& character);

/// The ring round a character's feet; `SetTeamColour` tints it.
Object& BuildRing(Object& character);

/// The camera of a map scene, with its `FollowPlayer`, `Vignette` and the ear. It looks at `start` until
/// there is an avatar to follow.
Object& BuildMatchCamera(Scene& scene, Vec3 start = {});

}  // namespace railhead
