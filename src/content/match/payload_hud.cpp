#include <array>

#include "content/match/mode_hud.h"
#include "engine/core/runtime.h"
#include "game/match/countdown_timer.h"
#include "game/match/game_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/payload/payload_ui.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace kit;

constexpr int kSeatsPerTeam = 3;
/// The bubble over the cart, in world units above its floor.
constexpr float kBubbleHeight = 4.4f;
/// Tilted back like the follow camera, so that it faces it.
constexpr float kBubblePitch = 50;
constexpr float kDiscSize = 64;
constexpr float kArrowSize = 52;
/// Red sees the field from the other end.
constexpr float kRedTurn = 180;

/// Lights one figure for each player of a side in the room.
class TeamCounts : public Behaviour {
public:
    bool own = true;
    std::array<Ref<Image>, kSeatsPerTeam> seats;
    Colour colour;

private:
    void Update() override {
        if (!Rooms().InRoom()) return;
        const Team local = Rooms().LocalPlayer().GetTeam() == Team::Red ? Team::Red : Team::Blue;
        const int count = Rooms().CurrentRoom().TeamSize(own ? local : OpponentOf(local));
        for (int i = 0; i < kSeatsPerTeam; ++i) {
            if (seats[i]) seats[i]->tint = i < count ? colour : kFaded.WithAlpha(0.5f);
        }
    }
};

void AddTeamCounts(Widget& row, bool own) {
    Image& plate = AddPlate(row, own ? "OwnTeam" : "OtherTeam", {.size = {kFit, 64}});
    plate.GetObject().Add<TeamCounts>([&](TeamCounts& counts) {
        counts.own = own;
        counts.colour = own ? kOwnSide : kOtherSide;
        for (Ref<Image>& seat : counts.seats) seat = AddIcon(plate, "user", 40, kFaded);
    });
}

/// Gives what it is on a half turn on Red's screen, so that a way in the world is drawn as Red's camera sees
/// it.
class TurnsForRed : public Behaviour {
    void Update() override {
        const bool red = GameManager::LocalTeam() == Team::Red;
        GetObject().SetLocalRotation(Euler(0, 0, red ? kRedTurn : 0));
    }
};

/// Under the track: a flat arrow, lying back like the ground under the camera, that points the way to the
/// cart.
void AddWayToCart(Widget& top, PayloadManager& payload) {
    // A round plate that holds one thing in its middle.
    Image& disc = AddPlate(top, "WayToCart", {.size = Vec2(kDiscSize)});
    disc.flow = {};
    disc.corner = kDiscSize / 2;
    Widget& compass = AddGroup(disc, "Compass", {.anchor = kFill});
    compass.GetObject().Add<TurnsForRed>();
    Image& arrow = AddIcon(compass, "heading", kArrowSize, kBrass, {.anchor = kCentre.Centred()});
    // Lying back and pointing ahead until there is an avatar to point from.
    arrow.GetObject().SetLocalRotation(Euler(kBubblePitch, 0, 0));
    arrow.GetObject().Add<PayloadDirection>().target = payload.GetObject();
}

void AddTrack(Widget& top, PayloadManager& payload) {
    Image& theirs = AddBar(top, "Track", kOtherSide);
    theirs.fill = Fill::FromRight;
    theirs.fillAmount = 0.5f;
    Image& ours = AddRounded(theirs, "Ours", kOwnSide, {.anchor = kFill}, theirs.corner);
    ours.fillAmount = 0.5f;
    Image& marker = AddRounded(theirs, "Cart", kSoot, {.anchor = kCentre.Centred(), .size = {56, 56}}, 28);
    AddIcon(marker, "cart", 38, kBrass);
    payload.leftProgress = ours;
    payload.rightProgress = theirs;
    payload.payloadSlider = marker;
}

/// "Push the cart" in 15 seconds, then 3, 2, 1 and the cart.
void AddPreMatch(Widget& screen, PayloadManager& payload, CountdownTimer& timer) {
    payload.countdownBubbleGUI = AddPreMatchCountdown(screen, timer, "cart").GetObject();
}

/// Over the cart: its progress, or a lock while both sides hold it; before the match, a clock.
void AddCartBubble(PayloadManager& payload) {
    Object& holder = payload.GetObject().CreateChild("payloadUI", {0, kBubbleHeight, 0});
    holder.SetRotation(Euler(kBubblePitch, 0, 0));
    Canvas& canvas = AddWorldCanvas(holder, {220, 120});
    payload.payloadUI = holder.Add<PayloadUI>();

    Image& progress =
        AddRounded(canvas, "Progress", kWhite, {.anchor = kCentre.Centred(), .size = {200, 96}}, 48);
    payload.payloadBubble = progress;
    payload.payloadBubbleText = AddLabel(progress, "0%", Centred(Sized(kHudText, 56)), {.anchor = kFill});

    Image& blocked = AddRounded(canvas, "Blocked", kSoot.WithAlpha(0.85f),
                                {.anchor = kCentre.Centred(), .size = {120, 96}}, 48);
    AddIcon(blocked, "blocked", 72, kBrass, {.anchor = kCentre.Centred()});
    blocked.SetVisible(false);
    payload.payloadBlockedBubble = blocked.GetObject();

    Image& waiting = AddRounded(canvas, "Waiting", kSoot.WithAlpha(0.85f),
                                {.anchor = kCentre.Centred(), .size = {120, 96}}, 48);
    AddIcon(waiting, "clock", 72, kParchment, {.anchor = kCentre.Centred()});
    payload.countdownBubble = waiting.GetObject();
}

}  // namespace

void AddPayloadHud(Widget& screen, PayloadManager& payload) {
    Object& timers = payload.GetObject().CreateChild("Timers");
    CountdownTimer& preMatch = AddTimer(timers, "preMatchTimer", kPreMatchSeconds);
    CountdownTimer& match = AddTimer(timers, "matchTimer", kMatchSeconds);
    payload.preMatchTimer = preMatch;
    payload.matchTimer = match;

    Widget& top = AddColumn(screen, {.anchor = kTop, .size = {640, kFit}, .margin = 24}, 24);
    top.GetObject().name = "Objective";
    Widget& row = AddRow(top, {}, 12, Align::Centre);
    AddTeamCounts(row, true);
    AddClock(row, match);
    AddTeamCounts(row, false);
    AddTrack(top, payload);
    AddWayToCart(top, payload);
    AddPreMatch(screen, payload, preMatch);
    AddCartBubble(payload);
}

}  // namespace railhead
