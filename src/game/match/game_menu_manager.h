#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Canvas;
}

/// The HUD's screens.
// PENDING(match)
class GameMenuManager : public Behaviour {
public:
    static constexpr Instance<GameMenuManager> instance{};

    Ref<ui::Canvas> mainCanvas;
    Ref<Object> topLeftUI;
    Ref<Object> matchUI;
};

}  // namespace railhead
