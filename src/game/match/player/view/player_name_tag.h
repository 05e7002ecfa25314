#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Text;
}

/// The name over another player's head.
class PlayerNameTag : public Behaviour {
public:
    Ref<ui::Text> nickname;
    std::string myName;

    /// Shows it literally, whatever markup it holds.
    void SetNickNameText(const std::string& name);
};

}  // namespace railhead
