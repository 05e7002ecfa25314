#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The toast: one coloured line that stays for a few seconds after the latest message.
class FeedbackManager : public Behaviour {
public:
    static constexpr Instance<FeedbackManager> instance{};

    Ref<Object> feedbackPanel;
    Ref<ui::Image> feedbackBackground;
    Ref<ui::Text> feedbackText;
    Colour errorColor{1, 0, 0, 1};
    Colour successColor{0, 1, 0, 1};
    Colour infoColor{1, 0.92156863f, 0.015686275f, 1};
    bool isRunning = false;

    /// Messages are shown literally, so they may hold players' names.
    void ErrorMessage(std::string_view message);
    void SuccessMessage(std::string_view message);
    void InformativeMessage(std::string_view message);

private:
    void OnCreate() override;
    void Show(std::string_view message, Colour colour);
    Routine HideLater();
};

}  // namespace railhead
