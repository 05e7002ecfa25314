#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Canvas;
}

/// Shows the sticks and buttons only while the match's own canvas is shown, so that the end of the match,
/// which fades that canvas out, takes the whole HUD with it.
class FollowMatchCanvas : public Behaviour {
public:
    /// Below this object.
    std::vector<Ref<ui::Canvas>> canvases;

private:
    void LateUpdate() override;
};

}  // namespace railhead
