/*
 * Builds the settings page with its sound, controls and general columns, and the buttons for
 * leaving a match. The SettingsManager is created first because the controls are wired to its
 * setters. Data goes both ways: a control's event calls a setter, and the reference stored in the
 * manager lets it show the current value. No control is given a saved value here. A few parts,
 * such as the ping and the leave buttons, are handed to the menu instead.
 */
#include "content/frontend/settings/settings_page.h"

#include <sstream>

#include "content/frontend/menu/shell.h"
#include "game/backend/gateway/title_data.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/settings/microphone_permissions.h"
#include "game/frontend/settings/settings_manager.h"

namespace railhead {
namespace {

using namespace kit;
using Menu = PersistentMenuManager;
using Settings = SettingsManager;

// The height is left open, and the kit then fills in its touch size.
constexpr Box kControl{.size = {280, kFit}};
// The one choice offered when the server names no region.
constexpr char kDefaultRegion[] = "eu";

// The key serves both as the caption's translation key and as the slider's name. The slider keeps
// its default range, so the setter gets the value just as the slider reports it.
Slider& AddVolume(Widget& column, Settings& settings, const char* key, std::string_view icon,
                  void (Settings::*set)(float)) {
    Slider& slider = AddSlider(AddSetting(column, Tr(key), icon), key, kControl);
    slider.changed.Subscribe(settings, set);
    return slider;
}

// Returns the toggle unwired; the caller has to subscribe a setter to it.
Toggle& AddSwitch(Widget& column, const char* key, std::string_view icon) {
    return AddToggle(AddSetting(column, Tr(key), icon), key);
}

/// For a setting that is stored as 0 when it is on.
Toggle& AddIndexSwitch(Widget& column, Settings& settings, const char* key, std::string_view icon,
                       void (Settings::*set)(int)) {
    Toggle& toggle = AddSwitch(column, key, icon);
    // Turns the switch into the stored index: switching voice chat on calls SetVoiceChat(0), and
    // switching it off calls SetVoiceChat(1). The setter is copied into the lambda because the
    // parameter is gone by the time the player clicks.
    toggle.changed.Subscribe(settings, [&settings, set](bool on) { (settings.*set)(on ? 0 : 1); });
    return toggle;
}

// A line that shows a value but cannot be changed. It reads as a dash until the holder of the
// returned label writes to it.
Text& AddReadout(Widget& column, const char* key, std::string_view icon) {
    Image& card = AddSetting(column, Tr(key), icon);
    // Replaces the 8 that AddSetting leaves at the right, which would put plain text too close to
    // the card's edge.
    card.flow.padding.right = 24;
    return AddLabel(card, "-", Tinted(kHeading, kFaded));
}

void AddSound(Widget& column, Settings& settings) {
    settings.gameVolumeSlider = AddVolume(column, settings, "game_volume", "sound", &Settings::SetGameVolume);
    settings.musicVolumeSlider =
        AddVolume(column, settings, "music_volume", "music", &Settings::SetMusicVolume);
    settings.menuVolumeSlider = AddVolume(column, settings, "menu_volume", "menu", &Settings::SetMenuVolume);
    settings.voiceVolumeSlider =
        AddVolume(column, settings, "voice_volume", "chat", &Settings::SetVoiceVolume);
    settings.voiceChatToggle = AddIndexSwitch(column, settings, "voice_chat", "mic", &Settings::SetVoiceChat);
    settings.hapticsToggle = AddIndexSwitch(column, settings, "haptics", "blast", &Settings::SetHaptics);
}

// Gives one value two controls, a field for typing and a slider. Both end in SetAimSensitivity,
// and the manager holds both so that it can keep them in step.
void AddSensitivity(Widget& column, Settings& settings) {
    TextField& field = AddField(AddSetting(column, Tr("aim_sensitivity"), "speed"), "SensitivityField", {},
                                {}, {.size = {136, kFit}});
    field.limit = 6;
    // Applied when editing ends, so a half-typed number has no effect. The lambdas here and below
    // pick the setter by argument: text from the field, a number from the slider.
    field.editEnded.Subscribe(settings,
                              [&settings](const std::string& typed) { settings.SetAimSensitivity(typed); });
    settings.sensitivityField = field;

    Slider& slider =
        AddSlider(AddCard(column, "Sensitivity", {.size = {kFit, 104}}), "aim_sensitivity", {.grow = 1});
    // The limits come from the manager, so the slider and the setting share one range. They are
    // set before the subscription, so the setter does not run because of them.
    slider.SetRange(Settings::kLowestSensitivity, Settings::kHighestSensitivity);
    slider.changed.Subscribe(settings, [&settings](float value) { settings.SetAimSensitivity(value); });
    settings.sensitivitySlider = slider;
}

void AddControls(Widget& column, Settings& settings) {
    AddSensitivity(column, settings);
    settings.aimAssistToggle =
        AddIndexSwitch(column, settings, "aim_assist", "target", &Settings::SetAimAssist);
    // This switch and the next pass their bool on unchanged, unlike aim assist above, which is
    // stored as 0 when on.
    settings.invertToggle = AddSwitch(column, "swap_sticks", "swap");
    settings.invertToggle->changed.Subscribe(settings, &Settings::SetInvert);
    settings.hideJoysticksToggle = AddSwitch(column, "hide_sticks", "eye_off");
    settings.hideJoysticksToggle->changed.Subscribe(settings, &Settings::SetHideJoysticks);
    AddIconButton(AddSetting(column, Tr("edit_controls"), "move"), "EditControls", "edit", Tone::Secondary,
                  {.size = {136, kFit}})
        .Wire(settings, &Settings::ActivateControlsEditor, true);
}

/// The server lists its regions' codes with blanks between them.
std::vector<std::string> Regions() {
    // A missing entry is read as empty text and ends in the default below. Reading with >> skips
    // runs of blanks and line ends, so "eu  us asia" gives three codes and no empty ones.
    std::istringstream codes(title::Text(title::kRegions).value_or(""));
    std::vector<std::string> regions;
    for (std::string code; codes >> code;) regions.push_back(code);
    // Keeps the result from being empty, so the dropdown has at least one option.
    if (regions.empty()) regions.emplace_back(kDefaultRegion);
    return regions;
}

void AddGeneral(Widget& column, Settings& settings, Menu& menu) {
    std::vector<std::string> names;
    // The names keep the order of kLanguages, so the index given to SetLanguage is a position in
    // that table. Reordering the table changes what an index means.
    for (const Language& language : kLanguages) names.emplace_back(language.name);
    Dropdown& language =
        AddDropdown(AddSetting(column, Tr("language"), "globe"), "Language", names, kControl);
    language.opened.Subscribe(settings, &Settings::ChangeLanguageInDropdown);
    language.changed.Subscribe(settings, [&settings](int index) { settings.SetLanguage(index); });
    settings.languageDropdown = language;

    Dropdown& frameRate = AddDropdown(AddSetting(column, Tr("frame_rate"), "clock"), "FrameRate",
                                      {"30 FPS", "60 FPS"}, kControl);
    // SetFPS gets the index and not the rate: 0 for 30 FPS, 1 for 60 FPS.
    frameRate.changed.Subscribe(settings, &Settings::SetFPS);
    settings.frameRateDropdown = frameRate;

    // The codes are shown as they are. They are read once, while the page is being built.
    Dropdown& region = AddDropdown(AddSetting(column, Tr("region"), "map"), "Region", Regions(), kControl);
    region.opened.Subscribe(settings, &Settings::ChangeRegionInDropdown);
    region.changed.Subscribe(settings, &Settings::ChangeRegion);
    settings.regionDropdown = region;

    settings.regionText = AddReadout(column, "current_region", "marker");
    // The menu holds this label, not the settings, which is why this function needs both.
    menu.pingText = AddReadout(column, "ping", "signal");
    settings.versionText = AddReadout(column, "version", "info");
}

// Starts hidden, and the returned object lets the menu show it when there is a match to leave. The
// click calls the given popup function and does not itself leave the match.
Object& AddLeaveButton(Widget& row, Menu& menu, std::string name, const char* key, void (Menu::*ask)()) {
    Button& button = AddButton(row, std::move(name), Tr(key), {.tone = Tone::Danger, .icon = "exit"});
    button.Wire(menu, ask).SetVisible(false);
    return button.GetObject();
}

/// A match has no menu bar, so there the backdrop goes on to the top of the screen.
Object& AddMatchBackdrop(Modal& page) {
    // Both anchors lie on the page's upper edge and the strip is held by its lower edge, so it
    // begins where the page ends and rises by the height of the menu bar. Its width follows the
    // page.
    const Box above{.anchor = {{0, 1}, {1, 1}, {0.5f, 0}}, .size = {kFit, kMenuBarHeight}};
    Image& strip = page.Add<Image>("SettingsPanelBG", above);
    // The same tint as the page, so no seam shows between the two.
    strip.tint = page.tint;
    // Keeps touches on the strip from reaching what lies behind it.
    strip.catches = Catches::Everything;
    strip.SetVisible(false);
    return strip.GetObject();
}

}  // namespace

void BuildSettingsPage(const Shell& shell) {
    Menu& menu = shell.menu;
    // Must come before the columns, because their controls are bound to this object.
    Settings& settings = shell.managers.CreateChild("SettingsManager").Add<Settings>();
    settings.comms = shell.managers.CreateChild("Comms").Add<MicrophonePermissions>();

    const Page page = AddBarPage(
        shell.pages, menu,
        {"SettingsPanel", "settings", {"settings"}, &Menu::SettingsPanel, &Menu::OpenSettingsPanel});
    // Needs the finished page, since the strip is its child and copies its tint.
    menu.SettingsPanelBG = AddMatchBackdrop(page.root);
    menu.leaveWithPartyButton =
        AddLeaveButton(page.tools, menu, "LeaveWithParty", "leave_with_party", &Menu::LeaveWithPartyPopUp);
    menu.leave = AddLeaveButton(page.tools, menu, "LeaveMatch", "leave_match", &Menu::LeavePopUp);
    AddButton(page.tools, "ResetSettings", Tr("reset"), {.icon = "refresh"})
        .Wire(settings, &Settings::ResetSettingsPopUp);

    Widget& sections = AddSections(page.body);
    AddSound(AddSection(sections, Tr("sound")), settings);
    AddControls(AddSection(sections, Tr("controls")), settings);
    AddGeneral(AddSection(sections, Tr("general")), settings, menu);
}

}  // namespace railhead
