#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Image;
}
class ControlsEditor;

/// What the HUD's action buttons do. Without an avatar they do nothing.
class ControlsManager : public Behaviour {
public:
    static constexpr Instance<ControlsManager> instance{};

    /// The shield's control, which doubles as the look stick.
    Ref<Object> JoystickButton;
    /// The shield's health left.
    Ref<ui::Image> JoystickButtonProgress;
    /// The control of the other tactical items.
    Ref<Object> StandardButton;
    Ref<ui::Image> StandardButtonIcon;
    Ref<ui::Image> StandardButtonProgress;
    Ref<Object> PlaceSentryButton;
    Ref<Object> PlaceReplenisherButton;
    Ref<Object> voiceChatButton;
    Ref<ui::Image> voiceChatIcon;
    // Pictures.
    std::string MeleeIcon;
    std::string SentryIcon;
    std::string ReplenisherIcon;
    std::string micOn;
    std::string micOff;
    Ref<ControlsEditor> controlsEditor;

    bool mute = true;

    void ActivateShield(bool active);
    void ActivateSpecial();
    void ActivateSecondary();
    void Melee();
    void ToggleVoice();
    void DisableVoice() { SetMuted(true); }
    void EnableVoiceButton(bool active);

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    void SetMuted(bool muted);
};

}  // namespace railhead
