/*
 * Puts three clients in one simulated room, each with its own CountdownTimer on the same room
 * property, and checks that they act as one clock. The fixture builds the timers and logs their
 * events per client; a test calls StartTimer on some member, runs simulated time through
 * room.cluster, and compares labels, logs and the property. Member 0 is the master: it hears
 * "expired" when the count runs out, while the others hear "stopped".
 */
#include "game/match/countdown_timer.h"

#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "game/one_room.h"

namespace railhead::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kKey[] = "searchTimer";

/// A room whose three players each show the same countdown, and note what it tells them.
class RoomCountdown : public testing::Test {
protected:
    struct Display {
        Ref<CountdownTimer> timer;
        Ref<ui::Text> text;
        std::vector<std::string> heard;
    };

    RoomCountdown() {
        for (OneRoom::Member& member : room.Members()) {
            Display& display = displays.emplace_back();
            member.Build([&] {
                display.text = kit::AddLabel(*member.screen, "--");
                Object& object = member.client.GetRuntime().GetScenes().Persistent().Create("Timer");
                CountdownTimer& timer = object.Add<CountdownTimer>();
                timer.roomProperty = kKey;
                timer.Countdown = 10;
                timer.Text = display.text;
                const auto note = [&display](const char* what) {
                    return [&display, what] { display.heard.emplace_back(what); };
                };
                timer.OnTimerStarted.Subscribe(timer, note("started"));
                timer.OnTimerStopped.Subscribe(timer, note("stopped"));
                timer.OnCountdownTimerHasExpired.Subscribe(timer, note("expired"));
                display.timer = timer;
            });
        }
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < displays.size(); ++i) {
            texts.push_back(room[i].Do([&] { return displays[i].text->GetText(); }));
        }
        return texts;
    }
    // True while at least one client still counts, so waiting for it to turn false waits for the
    // slowest client.
    bool AnyoneCounts() {
        for (std::size_t i = 0; i < displays.size(); ++i) {
            if (room[i].Do([&] { return displays[i].timer->isTimerCountingDown; })) return true;
        }
        return false;
    }
    bool PropertyIsSetAnywhere() {
        for (OneRoom::Member& member : room.Members()) {
            if (member.Do([&] { return member.CurrentRoom().HasProperty(kKey); })) return true;
        }
        return false;
    }

    OneRoom room{3, {.maxPlayers = 3}};
    // A deque, since emplace_back leaves references to earlier elements valid: the event callbacks
    // keep a reference to their Display while later ones are still being added. A vector could
    // move the elements and leave those references dangling.
    std::deque<Display> displays;
};

TEST_F(RoomCountdown, EveryClientShowsTheSameSecondAndOnlyTheMasterDeclaresTheEnd) {
    room[0].Do([&] { displays[0].timer->StartTimer(); });
    const auto started = room.cluster.Now();
    room.cluster.Run(3.5s);
    // 10 - 3.5 leaves 6.5, shown as the whole second 6.
    EXPECT_THAT(Texts(), Each(std::string("6")));

    // Starting again where the countdown runs joins it instead of restarting it.
    room[1].Do([&] { displays[1].timer->StartTimer(); });
    room.cluster.Run(1s);
    // 5.5 seconds are left after 4.5; a restart at 3.5 would have left 9 and shown a far higher
    // figure.
    EXPECT_THAT(Texts(), Each(std::string("5")));

    room.Await([&] { return !AnyoneCounts(); });
    const std::chrono::duration<double> ended = room.cluster.Now() - started;
    // The count ends within its last second, when the whole-second figure would be 0, so a count
    // from 10 runs a little over 9 seconds and not 10.
    EXPECT_GT(ended.count(), 9);
    EXPECT_LT(ended.count(), 9.5);
    EXPECT_THAT(displays[0].heard, ElementsAre("started", "expired"));
    // Its own start tells the second client again; the property had told it first.
    EXPECT_THAT(displays[1].heard, ElementsAre("started", "started", "stopped"));
    EXPECT_THAT(displays[2].heard, ElementsAre("started", "stopped"));
    EXPECT_FALSE(PropertyIsSetAnywhere());
}

TEST_F(RoomCountdown, StopsForEveryoneWhenTheMasterStopsIt) {
    room[0].Do([&] { displays[0].timer->StartTimer(); });
    room.cluster.Run(2s);
    room[0].Do([&] { displays[0].timer->StopTimer(); });
    room.Await([&] { return !AnyoneCounts(); }, 1s);
    EXPECT_FALSE(PropertyIsSetAnywhere());
    // Runs past the tenth second, where the count would have ended, to show that no late "expired"
    // follows the stop.
    room.cluster.Run(10s);
    for (Display& display : displays) EXPECT_THAT(display.heard, ElementsAre("started", "stopped"));
    // The label keeps its last figure: just under 8 seconds were left at the stop, shown as 7.
    EXPECT_THAT(Texts(), Each(std::string("7")));
}

TEST_F(RoomCountdown, AnyoneMayStartItButOnlyTheMasterEndsIt) {
    room[1].Do([&] { displays[1].timer->StartTimer(); });
    room.cluster.Run(12s);
    EXPECT_THAT(displays[0].heard, ElementsAre("started", "expired"));
    // Here the starter hears one "started": the property coming back does not repeat what its own
    // start already told it.
    EXPECT_THAT(displays[1].heard, ElementsAre("started", "stopped"));
    EXPECT_FALSE(PropertyIsSetAnywhere());
}

TEST_F(RoomCountdown, OnlyTheClientThatStartedItFromTheTopBeepsTheLastSeconds) {
    const AudioClip beep;
    for (std::size_t i = 0; i < displays.size(); ++i) {
        room[i].Build([&] {
            CountdownTimer& timer = *displays[i].timer;
            timer.beep = &beep;
            timer.beepStart = 4;
            timer.beepCountdown = kit::AddLabel(*room[i].screen, "");
        });
    }
    room[0].Do([&] { displays[0].timer->StartTimer(); });
    room.cluster.Run(2s);
    room[1].Do([&] { displays[1].timer->StartTimer(); });

    std::vector<std::vector<std::string>> shown(displays.size());
    room.Await([&] {
        for (std::size_t i = 0; i < displays.size(); ++i) {
            const std::string text = room[i].Do([&] { return displays[i].timer->beepCountdown->GetText(); });
            // Records changes: an empty label and a repeat of the last figure are skipped, so a
            // figure shown over many steps counts once.
            if (!text.empty() && (shown[i].empty() || shown[i].back() != text)) shown[i].push_back(text);
        }
        return !AnyoneCounts();
    });
    // With beepStart at 4 the first figure is 3; the bound itself is not shown.
    EXPECT_THAT(shown[0], ElementsAre("3", "2", "1"));
    // The late starter waits for its tenth second, which has passed, and the third never started it.
    EXPECT_THAT(shown[1], IsEmpty());
    EXPECT_THAT(shown[2], IsEmpty());
}

TEST_F(RoomCountdown, EveryClientEndsThePushMessagesOnce) {
    std::vector<Ref<Object>> messages;
    for (std::size_t i = 0; i < displays.size(); ++i) {
        room[i].Build([&] {
            Object& holder = room[i].screen->GetObject().CreateChild("Push");
            for (int n = 0; n < 4; ++n) holder.CreateChild("Message").SetActive(false);
            displays[i].timer->pushTheCart = true;
            displays[i].timer->pushTheCartText = holder;
            messages.emplace_back(holder);
        });
    }
    // The third client falls far behind, so the master's clearing reaches it only late.
    room[2].client.Line().delay = 2s;
    room[0].Do([&] { displays[0].timer->StartTimer(); });
    // Ten seconds of countdown plus the 2 seconds of delay leave 3 to spare for the late clearing
    // to arrive.
    room.cluster.Run(15s);
    for (std::size_t i = 0; i < displays.size(); ++i) {
        for (Object* message : messages[i]->Children()) EXPECT_FALSE(message->IsActive()) << "client " << i;
    }
}

TEST(MinutesAndSeconds, CountsMinutesToTheHourAndNeverBelowZero) {
    // 75 is 1 * 60 + 15. 3661 seconds are 61 minutes and 1 second, and the minutes wrap at 60 to
    // 01; -3 is held at zero.
    const std::pair<int, const char*> cases[] = {
        {75, "01:15"}, {0, "00:00"}, {3600 + 61, "01:01"}, {-3, "00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(MinutesAndSeconds(seconds), shown) << seconds;
}

}  // namespace
}  // namespace railhead::test
