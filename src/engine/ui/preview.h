#pragma once

#include "engine/ui/draw_list.h"
#include "engine/ui/widget.h"

namespace railhead::ui {

/// Shows what a camera sees: a model on a turntable, a character in its set.
class Preview : public Widget {
public:
    Ref<PreviewCamera> camera;
    Colour tint = kWhite;

private:
    void Paint(Painter& painter) override;
};

}  // namespace railhead::ui
