#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Button;
class Text;
}  // namespace ui

/// What the shared dialog says and does.
struct Question {
    std::string heading;
    /// May be empty.
    std::string body;
    /// Left out, the button keeps the label it has.
    std::optional<std::string> confirmLabel;
    /// Runs after the dialog has closed.
    std::function<void()> onConfirm;
    /// False for a notice, which has only the one button.
    bool canCancel = true;
};

/// The one confirm dialog, which every caller fills before opening it.
class PopUpManager : public Behaviour {
public:
    static constexpr Instance<PopUpManager> instance{};

    Ref<Object> popUp;
    Ref<ui::Button> button;
    Ref<ui::Button> cancelButton;
    Ref<ui::Text> heading;
    Ref<ui::Text> body;

    /// Fills the dialog and opens it. The action is dropped if `owner` is gone by the time of the answer.
    void Ask(Referable& owner, Question question);

    ui::Button& GetButton() const;
    /// These two refuse an empty text.
    void SetHeading(std::string_view text);
    void SetBody(std::string_view text);
    /// An empty text hides the button.
    void SetButtonText(std::string_view text);
    void SetCancelButtonText(std::string_view text);

    void OpenPopUp();
    void ClosePopUp();
    bool isPopupActive() const;

private:
    void OnCreate() override;
};

}  // namespace railhead
