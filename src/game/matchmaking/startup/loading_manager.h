#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Text;
}

/// The overlay that covers the screen while something is awaited. It has no timer: whoever shows it must
/// reach `FinishedLoading` on every path.
class LoadingManager : public Behaviour {
public:
    static constexpr Instance<LoadingManager> instance{};

    Ref<Object> loadingPanel;
    Ref<Object> loadingPanelText;
    Ref<ui::Text> loadingText;

    void LoadingIcon();
    /// Shows a line of status, without the icon's panel.
    void LoadingPanelText(std::string_view text);
    void FinishedLoading();

private:
    void OnCreate() override;
};

}  // namespace railhead
