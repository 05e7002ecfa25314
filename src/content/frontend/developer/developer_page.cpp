/*
 * Builds the developer page and wires its controls to one DeveloperSettings component.
 * BuildDeveloperPage adds that component first, because every section stores widgets in its fields
 * and subscribes its methods. Buttons call those methods directly, dropdowns and sliders pass on
 * the new value, and the texts for ping, log and frame rate are handed over to be written later.
 * The readouts go on the shell's overlays instead of the page, so they do not depend on the page
 * being open.
 */
#include "content/frontend/developer/developer_page.h"

#include <fmt/format.h>

#include "content/frontend/menu/shell.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/frontend/developer/transparency_capture_to_file.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "online/rooms/client_settings.h"

namespace railhead {
namespace {

using namespace kit;
using Developer = DeveloperSettings;

constexpr Box kChoice{.size = {160, kFit}};
/// Side by side in a row, and one under the other in a column.
constexpr Box kInRow{.size = {0, kTouchSize}, .grow = 1};
// Growth in a column would stretch the height, so this box has a fixed height and no growth, while
// the one for rows shares out the width evenly.
constexpr Box kInColumn{.size = {kFit, kTouchSize}};
constexpr float kLagSliderWidth = 200;
constexpr float kConsoleHeight = 176;
constexpr float kHighestLagMs = 500;
constexpr float kHighestJitterMs = 100;
constexpr float kHighestLossPercent = 20;

// Whole numbers only: the panel reads each chosen option as one. Option 1 of each limit is ordinary play.
const std::vector<std::string> kAmounts = {"100", "500", "1000"};
// Counted from 0, option 1 is 6 in a room, and below it 3 in a team and 6 in a party. That is why
// the lists are not in rising order: sorting them, or putting an entry in front, would move
// another size into that place.
const std::vector<std::string> kRoomSizes = {"1", "6", "2", "4", "8"};
const std::vector<std::string> kTeamSizes = {"1", "3", "2", "4"};
const std::vector<std::string> kPartySizes = {"2", "6", "3", "4"};

// The default box suits a row. A button placed straight into a column has to pass kInColumn.
Button& AddAction(Widget& parent, std::string name, const char* key, std::string_view icon,
                  Tone tone = Tone::Secondary, const Box& box = kInRow) {
    return AddButton(parent, std::move(name), Tr(key), {.tone = tone, .icon = icon, .box = box});
}

/// A card with a caption, a choice of amounts and the button that adds the chosen one.
Ref<Dropdown> AddGrant(Widget& column, Developer& developer, const char* key, std::string_view icon,
                       std::string name, void (Developer::*grant)()) {
    // Choosing an amount does nothing by itself. The button calls the grant method, which takes no
    // argument, so the amount has to be read from the dropdown returned here and the caller must
    // store it in the developer component.
    Image& card = AddSetting(column, Tr(key), icon);
    // Joins a copy of the name, which the button below then takes over: "AddCoins" gives a
    // dropdown "AddCoinsAmount" and a button "AddCoins".
    Dropdown& amounts = AddDropdown(card, name + "Amount", kAmounts, kChoice);
    AddIconButton(card, std::move(name), "plus", Tone::Accept, {.size = Vec2(kTouchSize)})
        .Wire(developer, grant);
    return amounts;
}

// A card whose dropdown acts at once: unlike a grant it has no button, and each change calls the
// setter with an int.
Ref<Dropdown> AddLimit(Widget& column, Developer& developer, const char* key, std::string_view icon,
                       std::string name, const std::vector<std::string>& options,
                       void (Developer::*set)(int)) {
    Dropdown& limit = AddDropdown(AddSetting(column, Tr(key), icon), std::move(name), options, kChoice);
    limit.changed.Subscribe(developer, set);
    return limit;
}

void AddAccountSection(Widget& column, Developer& developer) {
    developer.addCoinsDropdown =
        AddGrant(column, developer, "dev_coins", "coin", "AddCoins", &Developer::AddCoins);
    developer.addXpDropdown =
        AddGrant(column, developer, "dev_experience", "star", "AddXP", &Developer::AddXP);
    Widget& row = AddRow(column, {.size = {kFit, kFit}});
    AddAction(row, "ResetXP", "dev_reset_xp", {}, Tone::Danger).Wire(developer, &Developer::ResetXP);
    AddAction(row, "SendVerificationEmail", "verify_email", {})
        .Wire(developer, &Developer::SendVerificationEmail);
    AddAction(column, "Disconnect", "dev_disconnect", "no_connection", Tone::Danger, kInColumn)
        .Wire(developer, &Developer::Disconnect);
}

void AddTestSection(Widget& column, Developer& developer) {
    // In spite of their names, the three GetMax methods are handlers that receive the changed
    // option. They return nothing to this page.
    developer.maxPlayerDropdown = AddLimit(column, developer, "dev_room_size", "friends", "MaxPlayers",
                                           kRoomSizes, &Developer::GetMaxPlayers);
    developer.maxTeamPlayerDropdown = AddLimit(column, developer, "dev_team_size", "flag", "MaxTeamPlayers",
                                               kTeamSizes, &Developer::GetMaxTeamPlayers);
    developer.maxPartyPlayerDropdown =
        AddLimit(column, developer, "dev_party_size", "party", "MaxPartyPlayers", kPartySizes,
                 &Developer::GetMaxPartyPlayers);
    AddAction(column, "TestPlay", "dev_test_room", "play", Tone::Primary, kInColumn)
        .Wire(developer, &Developer::TestPlay);
    AddAction(column, "TestFunction", "dev_next_master", "crown", Tone::Secondary, kInColumn)
        .Wire(developer, &Developer::TestFunction);
}

// Two rows of two, because buttons in a row share its width and four side by side would leave
// little room for their labels.
void AddMatchSection(Widget& column, Developer& developer) {
    Widget& first = AddRow(column, {.size = {kFit, kFit}});
    AddAction(first, "MaxUltimate", "dev_max_ultimate", {}).Wire(developer, &Developer::MaxUltimate);
    AddAction(first, "StarSentyLauncher", "dev_sentry", {}).Wire(developer, &Developer::StarSentyLauncher);
    Widget& second = AddRow(column, {.size = {kFit, kFit}});
    AddAction(second, "ToggleCanvasUI", "dev_toggle_hud", {}).Wire(developer, &Developer::ToggleCanvasUI);
    AddAction(second, "ToggleControlsUI", "dev_toggle_controls", {})
        .Wire(developer, &Developer::ToggleControlsUI);
}

Slider& AddLagSlider(Widget& panel, Developer& developer, const char* key, std::string name, float highest,
                     float value, void (Developer::*set)(float)) {
    Image& card = AddSetting(panel, Tr(key));
    Slider& slider = AddSlider(card, std::move(name), {.size = {kLagSliderWidth, kFit}});
    Text& figure = AddLabel(card, fmt::format("{:.0f}", value), Tinted(kBody, kBrass), {.size = {72, kFit}});
    // The order matters. The range comes first, so that the value is set within the right limits,
    // and the subscriptions come last, so that setting the starting value does not call the
    // developer's setter.
    slider.SetRange(0, highest, 1);
    slider.SetValue(value);
    slider.changed.Subscribe(developer, set);
    // A second listener on the same event keeps the figure beside the slider in step. It is
    // subscribed under the figure, the object that the lambda refers to.
    slider.changed.Subscribe(figure,
                             [&figure](float chosen) { figure.SetText(fmt::format("{:.0f}", chosen)); });
    return slider;
}

void AddNetworkSection(Widget& column, Developer& developer) {
    Image& ping = AddSetting(column, Tr("ping"), "signal");
    ping.flow.padding.right = 24;
    // Shows a dash until the first ping is written.
    developer.pingText = AddLabel(ping, "-", Tinted(kHeading, kFaded));
    AddAction(column, "TogglePhotonLagSimulation", "dev_lag_simulation", "speed", Tone::Secondary, kInColumn)
        .Wire(developer, &Developer::TogglePhotonLagSimulation);

    // Holds the switch and the three sliders together, so that one object hides or shows the whole
    // simulation panel. It starts hidden, and the button above is what toggles it.
    Widget& lag = AddColumn(column, {.size = {kFit, kFit}}, 8);
    lag.GetObject().name = "LagSimulation";
    Toggle& simulate = AddToggle(AddSetting(lag, Tr("dev_simulate")), "SimulateLag");
    simulate.changed.Subscribe(developer, &Developer::SimulateLag);
    // Made only to read its starting values, so the sliders open on the same figures that the
    // client settings begin with and no number is repeated here.
    const LagSimulation defaults;
    AddLagSlider(lag, developer, "dev_lag", "Lag", kHighestLagMs, static_cast<float>(defaults.lagMs),
                 &Developer::SetSimulatedLag);
    AddLagSlider(lag, developer, "dev_jitter", "Jitter", kHighestJitterMs,
                 static_cast<float>(defaults.jitterMs), &Developer::SetSimulatedJitter);
    AddLagSlider(lag, developer, "dev_loss", "Loss", kHighestLossPercent,
                 static_cast<float>(defaults.lossPercent), &Developer::SetSimulatedLoss);
    lag.SetVisible(false);
    developer.photonLagSimulation = lag.GetObject();
}

void AddConsole(Widget& column, Developer& developer) {
    Image& console = AddCard(column, "DevConsole", {.size = {kFit, kConsoleHeight}});
    console.flow = ColumnFlow(4, {20, 12, 20, 12});
    AddLabel(console, Tr("dev_log"), Sized(kSection, 22), {.size = {kFit, 32}});
    // The 72 taken off covers two paddings of 12, the heading's 32 and the gap of 4, which make
    // 60, and leaves 12 to spare. The log gets 104 of the 176.
    developer.devConsoleText =
        AddLabel(console, {}, Wrapped(Sized(kCaption, 20)), {.size = {kFit, kConsoleHeight - 72}});
    developer.devConsole = console.GetObject();
}

/// The frame rate and the matchmaking's status, low in the corner of menu and match alike.
void AddReadouts(Widget& overlays, Developer& developer) {
    Image& plate = AddPlate(overlays, "DeveloperReadouts", {.anchor = kBottomLeft, .size = {kFit, 32}});
    plate.flow = RowFlow(kGap, {12, 0, 12, 0});
    // The plate lies over menu and match alike, so it lets the pointer through to whatever is
    // beneath.
    plate.catches = Catches::Nothing;
    // A fixed width keeps the status beside it from shifting when the frame rate gains or loses a
    // digit.
    developer.fpsText = AddLabel(plate, "", Tinted(Sized(kCaption, 20), kBrass), {.size = {64, kFit}});
    developer.debugText = AddLabel(plate, "", Sized(kCaption, 20), {.size = {kFit, kFit}});
    plate.SetVisible(false);
    developer.fpsCounter = plate.GetObject();
}

}  // namespace

void BuildDeveloperPage(const Shell& shell, Object& holder) {
    Developer& developer = holder.Add<Developer>();
    holder.Add<TransparencyCaptureToFile>();
    // The menu may have no such button, in which case the field stays empty and the page is built
    // all the same.
    if (shell.menu.DevSettingsButton) developer.devButton = shell.menu.DevSettingsButton->GetObject();

    Widget& sections = AddSections(shell.developer.body);
    Widget& account = AddSection(sections, Tr("account"));
    AddAccountSection(account, developer);
    // The match controls have no section of their own: they follow in the account column under
    // this heading.
    AddLabel(account, Tr("dev_match"), kSection, {.size = {kFit, 40}});
    AddMatchSection(account, developer);
    Widget& tests = AddSection(sections, Tr("dev_test_games"));
    AddTestSection(tests, developer);
    AddConsole(tests, developer);
    AddNetworkSection(AddSection(sections, Tr("dev_network")), developer);
    AddReadouts(shell.overlays, developer);
}

}  // namespace railhead
