#include <array>

#include "content/match/mode_hud.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"
#include "game/match/countdown_timer.h"
#include "game/match/game_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/payload/payload_ui.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kPreMatchSeconds = 15;
constexpr float kMatchSeconds = 180;
constexpr int kBeepStart = 4;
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

CountdownTimer& AddTimer(Object& holder, const char* key, float seconds) {
    return holder.CreateChild(key).Add<CountdownTimer>([&](CountdownTimer& timer) {
        timer.roomProperty = key;
        timer.Countdown = seconds;
    });
}

/// The clock, whose plate is the parent of the timer's text, as the mode expects.
void AddClock(Widget& row, CountdownTimer& timer) {
    Image& plate = AddPlate(row, "Clock", {.size = {184, 80}});
    // The timer writes whole seconds here and minutes with seconds into `Text2`.
    Text& seconds = AddLabel(plate, {}, kHudText, {.size = {0, 0}});
    seconds.GetObject().name = "Seconds";
    seconds.opacity = 0;
    seconds.style.mayBeCut = true;
    timer.Text = seconds;
    timer.Text2 = AddLabel(plate, "03:00", Centred(Sized(kHeading, 54)));
    timer.timeFormat = true;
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
    Image& bubble =
        AddPlate(screen, "PreMatch", {.anchor = kCentre.Centred(), .position = {0, 200}, .size = {kFit, 96}});
    bubble.motion = kPopIn;
    AddIcon(bubble, "cart", 56, kBrass);
    timer.Text = AddLabel(bubble, "15", Sized(kHeading, 64));
    payload.countdownBubbleGUI = bubble.GetObject();

    Widget& messages = AddGroup(screen, "PushTheCart", {.anchor = kCentre.Centred(), .size = {400, 200}});
    for (const char* count : {"3", "2", "1"}) {
        Text& message = AddLabel(messages, count, Sized(kBanner, 160), {.anchor = kFill});
        message.motion = kPopIn;
        message.SetVisible(false);
    }
    Image& go = AddIcon(messages, "cart", 180, kBrass, {.anchor = kCentre.Centred()});
    go.motion = kPopIn;
    go.SetVisible(false);
    timer.pushTheCart = true;
    timer.pushTheCartText = messages.GetObject();
    timer.beepStart = kBeepStart;
    timer.beep = LoadSound("interface/countdown_beep");
    timer.lastBeep = timer.beep;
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
