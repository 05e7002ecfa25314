#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// Puts the menus into their resting state each time the menu scene starts.
class MainMenu : public Behaviour {
private:
    void Start() override;
    void ReturnFromMatch();
};

}  // namespace railhead
