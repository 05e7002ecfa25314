// The countdowns that every mode's HUD shows: the clock of the match and the pre-match countdown.

#include "content/match/mode_hud.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "game/match/countdown_timer.h"

namespace railhead {

using namespace kit;

namespace {

constexpr int kBeepStart = 4;

}  // namespace

CountdownTimer& AddTimer(Object& holder, const char* key, float seconds) {
    return holder.CreateChild(key).Add<CountdownTimer>([&](CountdownTimer& timer) {
        timer.roomProperty = key;
        timer.Countdown = seconds;
    });
}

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

Image& AddPreMatchCountdown(Widget& screen, CountdownTimer& timer, const char* icon) {
    Image& bubble =
        AddPlate(screen, "PreMatch", {.anchor = kCentre.Centred(), .position = {0, 200}, .size = {kFit, 96}});
    bubble.motion = kPopIn;
    AddIcon(bubble, icon, 56, kBrass);
    timer.Text = AddLabel(bubble, "15", Sized(kHeading, 64));

    // The countdown shows its four children at 3, 2, 1 and the start.
    Widget& messages = AddGroup(screen, "PushTheCart", {.anchor = kCentre.Centred(), .size = {400, 200}});
    for (const char* count : {"3", "2", "1"}) {
        Text& message = AddLabel(messages, count, Sized(kBanner, 160), {.anchor = kFill});
        message.motion = kPopIn;
        message.SetVisible(false);
    }
    Image& go = AddIcon(messages, icon, 180, kBrass, {.anchor = kCentre.Centred()});
    go.motion = kPopIn;
    go.SetVisible(false);
    timer.pushTheCart = true;
    timer.pushTheCartText = messages.GetObject();
    timer.beepStart = kBeepStart;
    timer.beep = LoadSound("interface/countdown_beep");
    timer.lastBeep = timer.beep;
    return bubble;
}

}  // namespace railhead
