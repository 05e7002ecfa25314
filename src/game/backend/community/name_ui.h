#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace railhead {

/// A player's name in a row of the match history. Touching the name opens the player's profile.
class NameUI : public Behaviour {
public:
    Ref<ui::Text> nameText;
    /// The player's account; empty in rows stored before accounts were kept.
    std::string nameId;
    Colour myColor = kWhite;

    /// Rows stored before accounts were kept open nothing, and say why.
    void ToggleMyProfile();
    /// Marks the local player's own row.
    void SetToMyColor() {
        if (const Ref<ui::Image> image = GetObject().Get<ui::Image>()) image->tint = myColor;
        if (nameText) nameText->style.colour = kBlack;
    }
};

}  // namespace railhead
