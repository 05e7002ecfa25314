/*
 * Keeps the player's settings in `data`, applies them to the running systems and mirrors them in
 * the settings screen's controls. Start loads the stored record through PlayFabManager, with
 * defaults if it is absent or unreadable, and SetSettings passes the values to their setters; the
 * button layout and stick modes are left to the ControlsEditor. Pausing writes `data` back. Region
 * and language work apart from the record: they follow the room connection and the device's
 * preferences, and a choice in their dropdowns acts just while a flag is armed.
 */
#include "game/frontend/settings/settings_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/program.h"
#include "base/record.h"
#include "engine/audio/audio.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/view/display.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/settings/controls_editor.h"
#include "game/match/audio/music_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_move.h"
#include "game/matchmaking/match_making.h"
#include "online/rooms/rooms_client.h"
#include "online/voice/voice_client.h"

namespace railhead {
namespace {

constexpr int kOn = 0;
constexpr int kOff = 1;
constexpr std::array kFrameRates{30, 60};
constexpr float kUsualVolume = 0.5f;

// Guards the setters that take an option index; for SetFPS it also keeps the index inside
// kFrameRates. A 2 is logged and not applied.
bool IsChoiceOfTwo(int index) {
    if (index == 0 || index == 1) return true;
    log::Warning("Index value not vaild");
    return false;
}

/// A stored record may hold any number.
float Audible(float volume) {
    // 1.7 becomes 1 and -0.2 becomes 0.
    return std::clamp(volume, 0.0f, 1.0f);
}

std::string BareCode(std::string region) {
    std::erase_if(region, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '.'; });
    return region;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Taking the character as unsigned matters: std::tolower is undefined for negative values
    // other than EOF.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

void SettingsManager::OnCreate() {
    // A second manager destroys its whole object, so the first one keeps the instance and its
    // data.
    if (instance) return GetObject().Destroy();
    instance = this;
}

void SettingsManager::Start() {
    if (PlayFabManager::instance) {
        Load();
    } else {
        log::Warning("No PlayFab instance could be found");
    }
    versionText->SetLiteral(Version());
    const Preferences& preferences = GetRuntime().GetPreferences();
    if (preferences.Has(kLanguagePreference)) SetLanguage(preferences.GetString(kLanguagePreference));
}

void SettingsManager::OnPause(bool paused) {
    if (paused) Save();
}

void SettingsManager::Load() {
    // Set before the record is read, so that Save also works after a fallback to the defaults.
    loaded_ = true;
    const std::optional<std::string> text = PlayFabManager::instance->Record(records::kSettings);
    if (!text) return ResetSettings();
    const Result<SettingData> stored = ReadRecord<SettingData>(*text);
    if (!stored) {
        log::Warning("The stored settings cannot be read, so the defaults apply: {}", stored.Message());
        return ResetSettings();
    }
    data = *stored;
    SetSettings();
}

void SettingsManager::Save() {
    const auto& gateway = PlayFabManager::instance;
    // Before Load has run, `data` may hold just its initial zeros, and saving them would overwrite
    // the stored record. A gateway that is being destroyed is skipped too.
    if (loaded_ && gateway && !gateway->GetObject().IsDoomed()) gateway->UpdateSettings(WriteRecord(data));
}

// Each setter also shows its value in its control, whose change calls the setter once more, to no effect.
void SettingsManager::SetSettings() {
    SetInvert(data.invert);
    SetHideJoysticks(data.hideJoysticks);
    SetGameVolume(data.gameVolume);
    SetMusicVolume(data.musicVolume);
    SetMenuVolume(data.menuVolume);
    // 0 counts as not set and becomes full volume, while 0.3 stays 0.3.
    SetVoiceVolume(data.voiceVolume == 0 ? 1 : data.voiceVolume);
    SetAimSensitivity(data.aimSensitivity);
    SetFPS(data.frameRate);
    SetHaptics(data.haptics);
    SetVoiceChat(data.voiceChat);
    SetAimAssist(data.aimAssist);
}

// Button places, their scales and the stick modes keep their values.
void SettingsManager::ResetSettings() {
    data.gameVolume = data.musicVolume = data.menuVolume = kUsualVolume;
    data.voiceVolume = data.aimSensitivity = 1;
    data.haptics = data.voiceChat = data.aimAssist = kOn;
    data.frameRate = 1;
    data.invert = data.hideJoysticks = false;
    SetSettings();
    // Comes last because SetAimSensitivity, run by SetSettings, writes the field with two
    // decimals.
    sensitivityField->SetText("1");
}

void SettingsManager::ResetSettingsPopUp() {
    PopUpManager::instance->Ask(*this, {.heading = "Reset Settings?",
                                        .body = "Are you sure you want to reset your settings?",
                                        .onConfirm = [this] { ResetSettings(); }});
}

void SettingsManager::SetGameVolume(float value) {
    // As in the other volume setters, `data` keeps the value as given; just the output is clamped.
    data.gameVolume = value;
    Use<Audio>().masterVolume = Audible(value);
    gameVolumeSlider->SetValue(value);
}

void SettingsManager::SetMusicVolume(float value) {
    data.musicVolume = value;
    if (MusicManager::instance) MusicManager::instance->SetVolume(Audible(value));
    musicVolumeSlider->SetValue(value);
}

void SettingsManager::SetMenuVolume(float value) {
    data.menuVolume = value;
    if (UIAudioManager::instance) UIAudioManager::instance->SetVolume(Audible(value));
    menuVolumeSlider->SetValue(value);
}

void SettingsManager::SetVoiceVolume(float value) {
    data.voiceVolume = value;
    Use<VoiceClient>().remoteVolume = Audible(value);
    voiceVolumeSlider->SetValue(value);
}

void SettingsManager::SetAimSensitivity(float value) {
    data.aimSensitivity = value;
    sensitivityField->SetText(FormatFixed(value, 2));
    sensitivitySlider->SetValue(value);
}

void SettingsManager::SetAimSensitivity(const std::string& input) {
    const std::optional<double> typed = ParseDouble(input);
    // NaN needs its own test because std::clamp would let it through. Text that is no number
    // leaves the sensitivity unchanged.
    if (!typed || std::isnan(*typed)) return;
    SetAimSensitivity(
        static_cast<float>(std::clamp<double>(*typed, kLowestSensitivity, kHighestSensitivity)));
}

void SettingsManager::SetFPS(int index) {
    if (!IsChoiceOfTwo(index)) return;
    data.frameRate = index;
    Use<Display>().quality.framesPerSecond = kFrameRates[index];
    frameRateDropdown->SetValue(index);
}

void SettingsManager::SetHaptics(int index) {
    if (!IsChoiceOfTwo(index)) return;
    data.haptics = index;
    if (VibrationsManager::instance) VibrationsManager::instance->on = index == kOn;
    hapticsToggle->SetOn(index == kOn);
}

void SettingsManager::SetVoiceChat(int index) {
    if (!IsChoiceOfTwo(index)) return;
    data.voiceChat = index;
    // The switch counts 0 as on, so 1 is what deafens the client.
    Use<VoiceClient>().deafened = index == kOff;
    voiceChatToggle->SetOn(index == kOn);
}

void SettingsManager::SetAimAssist(int index) {
    if (!IsChoiceOfTwo(index)) return;
    data.aimAssist = index;
    aimAssistToggle->SetOn(index == kOn);
    if (PlayerMove::instance) PlayerMove::instance->aimAssist = index == kOn;
}

void SettingsManager::SetInvert(bool active) {
    data.invert = active;
    invertToggle->SetOn(active);
    // Reaches a match in progress; without a GameManager just `data` and the toggle change.
    if (GameManager::instance) GameManager::instance->InvertControls(active);
}

void SettingsManager::SetHideJoysticks(bool active) {
    data.hideJoysticks = active;
    hideJoysticksToggle->SetOn(active);
    if (GameManager::instance) GameManager::instance->HideJoysticks(active);
}

void SettingsManager::ActivateControlsEditor(bool activate) {
    // The editor is reached through the ControlsManager; without one, a popup that cannot be
    // cancelled explains instead.
    if (ControlsManager::instance)
        return ControlsManager::instance->controlsEditor->ActivateControlsEditor(activate);
    PopUpManager::instance->Ask(*this, {.heading = Localize("edit_controls"),
                                        .body = Localize("edit_controls_info"),
                                        .confirmLabel = Localize("okay"),
                                        .canCancel = false});
}

void SettingsManager::SetCustomControls() {
    if (ControlsManager::instance) ControlsManager::instance->controlsEditor->SetCustomControls();
}

void SettingsManager::SetRegion() {
    const RoomsClient& rooms = Use<RoomsClient>();
    if (!rooms.IsConnected()) return;
    const std::string region = BareCode(rooms.Region());
    regionText->SetLiteral(region);
    // A dropdown that was opened and closed without a choice is still armed.
    changeRegion = changeRegion && regionDropdown->IsOpen();
    const std::vector<std::string>& options = regionDropdown->Options();
    for (int index = 0; index < std::ssize(options); ++index) {
        // Case is ignored, so the option "EU" is selected for the region "eu". By now changeRegion
        // is off unless the dropdown is open, so a ChangeRegion that this selection triggers on a
        // closed dropdown returns at once.
        if (SameIgnoringCase(options[index], region)) regionDropdown->SetValue(index);
    }
}

void SettingsManager::ChangeRegion(int index) {
    // Reads the flag and clears it in one step, so one arming allows one change and an unarmed
    // call does nothing.
    if (!std::exchange(changeRegion, false)) return;
    // at() throws on an index outside the options.
    MatchMaking::instance->ChangeRegion(regionDropdown->Options().at(index));
    log::Info("change region");
}

void SettingsManager::SetLanguage(std::string_view language) {
    // A known language is selected in the dropdown; an unknown one loads the file at index 0.
    if (const std::optional<int> index = LanguageIndex(language)) return languageDropdown->SetValue(*index);
    LocalizationManager::instance->LoadLocalizedText(std::string(LanguageFile(0)));
}

void SettingsManager::SetLanguage(int language) {
    // Like ChangeRegion, this needs the flag to be armed and uses it up, so a second call without
    // a new arming loads nothing.
    if (!std::exchange(changeLanguage, false)) return;
    LocalizationManager::instance->LoadLocalizedText(std::string(LanguageFile(language)));
}

}  // namespace railhead
