#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/frontend/settings/setting_data.h"

namespace railhead {

namespace ui {
class Dropdown;
class Slider;
class Text;
class TextField;
class Toggle;
}  // namespace ui

class MicrophonePermissions;

/// Holds the account's settings, puts them into effect, and drives the controls of the settings panel.
class SettingsManager : public Behaviour {
public:
    static constexpr Instance<SettingsManager> instance{};
    static constexpr float kLowestSensitivity = 0.5f;
    static constexpr float kHighestSensitivity = 1.5f;

    SettingData data;
    /// The voice-chat object's microphone question. The voices themselves are the `VoiceClient`'s.
    Ref<MicrophonePermissions> comms;
    /// Set when the player opens the dropdown, so that showing a value in it changes nothing.
    bool changeRegion = false;
    bool changeLanguage = false;

    Ref<ui::Slider> gameVolumeSlider;
    Ref<ui::Slider> musicVolumeSlider;
    Ref<ui::Slider> menuVolumeSlider;
    Ref<ui::Slider> voiceVolumeSlider;
    Ref<ui::Slider> sensitivitySlider;
    Ref<ui::TextField> sensitivityField;
    Ref<ui::Dropdown> frameRateDropdown;
    Ref<ui::Dropdown> regionDropdown;
    Ref<ui::Dropdown> languageDropdown;
    Ref<ui::Toggle> hapticsToggle;
    Ref<ui::Toggle> voiceChatToggle;
    Ref<ui::Toggle> aimAssistToggle;
    Ref<ui::Toggle> hideJoysticksToggle;
    Ref<ui::Toggle> invertToggle;
    Ref<ui::Text> versionText;
    Ref<ui::Text> regionText;

    void Load();
    /// Does nothing before the load, or once the account has logged out.
    void Save();

    float GetAimSensitivity() const { return data.aimSensitivity; }
    bool GetInvert() const { return data.invert; }
    bool GetHideJoysticks() const { return data.hideJoysticks; }

    void SetGameVolume(float value);
    void SetMusicVolume(float value);
    void SetMenuVolume(float value);
    void SetVoiceVolume(float value);
    void SetAimSensitivity(float value);
    /// What the player typed, which is clamped.
    void SetAimSensitivity(const std::string& input);
    void SetFPS(int index);
    void SetHaptics(int index);
    void SetVoiceChat(int index);
    void SetAimAssist(int index);
    void SetInvert(bool active);
    void SetHideJoysticks(bool active);

    void ToggleHaptics() { SetHaptics(data.haptics == 0 ? 1 : 0); }
    void ToggleVoiceChat() { SetVoiceChat(data.voiceChat == 0 ? 1 : 0); }
    void ToggleAimAssist() { SetAimAssist(data.aimAssist == 1 ? 0 : 1); }
    void ToggleIvert() { SetInvert(!data.invert); }
    void ToggleHideJoysticks() { SetHideJoysticks(!data.hideJoysticks); }

    void ResetSettingsPopUp();
    /// Leaves the HUD's layout alone, and saves nothing.
    void ResetSettings();
    void ActivateControlsEditor(bool activate);
    void SetCustomControls();

    /// Shows the region that the client is connected to.
    void SetRegion();
    void ChangeRegionInDropdown() { changeRegion = true; }
    void ChangeRegion(int index);
    void ChangeLanguageInDropdown() { changeLanguage = true; }
    /// Shows a language's file in the dropdown.
    void SetLanguage(std::string_view language);
    /// The dropdown's handler.
    void SetLanguage(int language);

private:
    void OnCreate() override;
    void Start() override;
    void OnPause(bool paused) override;
    void SetSettings();

    bool loaded_ = false;
};

}  // namespace railhead
