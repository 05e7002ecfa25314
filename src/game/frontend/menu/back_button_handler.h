#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// Gives the back key its meaning: close what is open, or offer to quit.
///
/// A screen that the menu bar knows nothing of takes the key first, by making it its back button's shortcut.
class BackButtonHandler : public Behaviour {
public:
    void ExitGame();

private:
    void Update() override;
};

}  // namespace railhead
