/*
 * Walks one client from its first launch through the language screen, the email form and the guest
 * form into the menu, then restarts it to picture the login screen again. The helpers share that
 * client and go on from the screen the step before left, so their order matters.
 */
#include "engine/ui/text.h"
#include "game/common/scene_names.h"
#include "sim/tour/chapters.h"
#include "sim/tour/tour.h"

namespace railhead::sim {
namespace {

using namespace std::chrono_literals;

/// Taps a link, wherever the language has put it in the text.
void FollowLink(harness::UiDriver& ui, std::string_view path, std::string_view link) {
    // Tries points row by row, 6 apart, and taps the first where LinkAt gives the wanted link. A
    // 300 by 40 area takes at most 50 x 7 = 350 tries.
    constexpr float kStride = 6;
    ui::Text& text = ui.Find<ui::Text>(path);
    const ui::Rect area = text.ScreenRect();
    for (Vec2 point = area.min; point.y < area.max.y; point.y += kStride) {
        for (point.x = area.min.x; point.x < area.max.x; point.x += kStride) {
            if (text.LinkAt(point) != link) continue;
            ui.Down(point);
            return ui.Up(point);
        }
    }
    throw harness::UiError(fmt::format("{} has no link \"{}\"", path, link));
}

void TourEmailForm(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    ui.Press("LoginTab");
    ui.Press("EmailForm/Help");
    tour.Show(player, "login_reset_password");
    ui.Press("ResetPassword/Close");
    player.SubmitEmailForm("dusty@example.com", "tumbleweed");
    tour.Show(player, "login_email_refused");
    player.GetCluster().Run(3s);
    // TourGuestForm carries on from this tab.
    ui.Press("RegisterTab");
}

void TourGuestForm(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    ui.Fill("DisplayName", player.Name());
    tour.Show(player, "login_name");
    ui.Press("Next");
    for (const auto& [link, panel] : {std::pair("terms", "Terms"), std::pair("privacy", "Privacy")}) {
        FollowLink(ui, "Consent/Links", link);
        tour.Show(player, fmt::format("login_{}", link));
        ui.Press(fmt::format("{}/Close", panel));
    }
    ui.Press("Agree");
    tour.Show(player, "login_consent");
    // Set before the press, so that the sign-in is still waiting for its answer when the busy
    // picture is taken.
    player.Device().HttpLine().delay = 200ms;
    ui.Press("PlayAsGuest");
    tour.Show(player, "login_busy");
    player.AwaitScene(scenes::kMatchMaking);
}

}  // namespace

void TourLogin(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& player = game.Launch(tour.Player("Dusty"));
    tour.Show(player, "language");
    player.PassLanguageScreen();
    tour.Show(player, "preload");
    player.GoToLogin();
    TourEmailForm(tour, player);
    TourGuestForm(tour, player);

    // AwaitScene in TourGuestForm has made sure that the guest reached the menu, so this restart
    // follows a completed login.
    player.Restart();
    player.GoToLogin();
    tour.Show(player, "login_countdown");
}

}  // namespace railhead::sim
