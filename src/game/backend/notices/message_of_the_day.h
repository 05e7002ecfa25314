#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Text;
}

/// Shows the server's message in the player's language, if there is one in that language.
class MessageOfTheDay : public Behaviour {
public:
    static constexpr Instance<MessageOfTheDay> instance{};

    /// Its parent is the message box.
    Ref<ui::Text> textComponent;

    void UpdateModLanguage();

private:
    void Start() override;
};

}  // namespace railhead
