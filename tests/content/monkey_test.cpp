#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "base/random.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/common/scene_names.h"
#include "harness/game_client.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

/// The buttons that a finger could find on the screen now.
std::vector<ui::Button*> PressableButtons(GameClient& player) {
    return player.Do([&] {
        std::vector<ui::Button*> buttons;
        for (const Ref<ui::Button>& button : player.GetRuntime().FindAll<ui::Button>()) {
            if (button->interactable && button->IsVisible()) buttons.push_back(button.Get());
        }
        return buttons;
    });
}

/// Taps, keys, drags and typing at random, as a child handed the game would, for an hour of the virtual
/// clock. Whatever it does, no exception escapes, nothing is logged as an error but what the backend refuses,
/// and the game never leaves it without anything to press for long, nor in a match that doesn't end.
TEST(Monkey, AnHourOfRandomTappingLeavesNoErrorAndNothingStuck) {
    constexpr auto kHour = 60min;
    constexpr auto kMostWithoutAButton = 60s;
    constexpr auto kLongestStayInAMap = 12min;
    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    game.AddBots(5);
    GameClient& monkey = game.AddPlayer({.name = "Monkey", .account = {.level = 12, .coins = 2000}});
    Random random(17);
    constexpr Key kKeys[] = {Key::Escape, Key::Tab, Key::Space, Key::Enter, Key::Q, Key::E,
                             Key::T,      Key::W,   Key::A,     Key::S,     Key::D};

    const auto start = game.Now();
    auto lastButton = start;
    auto enteredScene = start;
    std::string scene = monkey.SceneName();
    int presses = 0;
    std::map<std::string, int> scenesEntered;
    int relaunches = 0;
    while (game.Now() - start < kHour) {
        if (!monkey.Device().IsRunning()) {
            // A person who closed the game by accident opens it again.
            monkey.Device().Restart();
            ++relaunches;
            continue;
        }
        harness::UiDriver hand = monkey.Ui();
        const std::vector<ui::Button*> buttons = PressableButtons(monkey);
        if (!buttons.empty()) lastButton = game.Now();
        ASSERT_LT(game.Now() - lastButton, kMostWithoutAButton)
            << "nothing to press in " << monkey.SceneName() << " for a minute";
        if (monkey.SceneName() != scene) {
            scene = monkey.SceneName();
            enteredScene = game.Now();
            ++scenesEntered[scene];
        }
        const bool inMatch = scene == scenes::kWestland || scene == scenes::kRedGulch;
        ASSERT_FALSE(inMatch && game.Now() - enteredScene > kLongestStayInAMap)
            << "a match in " << scene << " that doesn't end";
        // Practice lasts as long as one likes; after a long while the monkey leaves it as a person would.
        const bool inPractice = scene == scenes::kWesternTraining || scene == scenes::kRange;
        if (inPractice && game.Now() - enteredScene > kLongestStayInAMap) {
            // Whatever is open in the way is closed first.
            for (int attempt = 0; attempt < 6; ++attempt) {
                try {
                    hand.Press("MatchSettings");
                    hand.Press("LeaveMatch");
                    hand.Press("PopUp/Confirm");
                    break;
                } catch (const std::runtime_error&) {
                    if (hand.IsVisible("CloseScoreboard"))
                        hand.Press("CloseScoreboard");
                    else
                        hand.PressKey(Key::Escape);
                    game.Run(0.5s);
                }
            }
            monkey.AwaitScene(scenes::kMatchMaking, 30s);
            continue;
        }

        const int roll = random.Range(0, 100);
        if (roll < 70 && !buttons.empty()) {
            try {
                hand.Press(*random.Pick(buttons));
                ++presses;
            } catch (const std::runtime_error&) {
                // Covered by something else: the finger misses it.
            }
        } else if (roll < 80) {
            const Vec2 at{random.Range(0.0f, 1920.0f), random.Range(0.0f, 1080.0f)};
            hand.Down(at);
            game.Run(std::chrono::milliseconds(random.Range(30, 1500)));
            hand.Move(at + Vec2{random.Range(-400.0f, 400.0f), random.Range(-300.0f, 300.0f)});
            hand.Up(at);
        } else if (roll < 93) {
            hand.PressKey(random.Pick(kKeys));
        } else {
            hand.Type(random.Chance(0.5) ? "Tumbleweed" : "<b>ünïcødé</b> 日本 🙂");
        }
        game.Run(std::chrono::milliseconds(random.Range(100, 1200)));
    }
    // It got about: into matches, and back to the menu after each.
    EXPECT_GT(presses, 500);
    EXPECT_GE(scenesEntered[scenes::kWestland] + scenesEntered[scenes::kRedGulch], 2);
    EXPECT_GE(scenesEntered[scenes::kMatchMaking], 3);
    // The backend's refusals are errors of the gateway's failure handler; nothing else is.
    log.TakeErrors("/v1/");
    EXPECT_EQ(log.TakeErrors(), 0);
    RecordProperty("presses", presses);
    RecordProperty("relaunches", relaunches);
}

}  // namespace
}  // namespace railhead
