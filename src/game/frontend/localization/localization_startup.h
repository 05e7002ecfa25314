#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

namespace ui {
class Button;
class Canvas;
}  // namespace ui

/// The screen on which a first-time player chooses a language.
class LocalizationStartup : public Behaviour {
public:
    static constexpr Vec2 kReferenceSize{800, 600};

    Ref<ui::Button> ActiveLanguageButton;
    /// Its children are the buttons, each named after its language file. A button's first child shows the
    /// choice.
    Ref<Object> LanguageButtons;
    Ref<ui::Canvas> UICanvas;
    Colour activeColor;
    Colour deactiveColor;

    void SetLocalizedSetting(const std::string& fileName);
    void StartGame();

private:
    void Start() override;
};

}  // namespace railhead
