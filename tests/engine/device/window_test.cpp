/*
 * Drives a real SDL window on a virtual display with xdotool, and feeds InputTranslator hand-made
 * SDL events without any window. The fixture opens the window, attaches it to a world that is not
 * headless and focuses it; a test then sends outside input and calls ShowUntil, which runs whole
 * frames until the input state or the typed text matches. Input takes time to travel through the
 * display server, so the tests wait for a state instead of checking right after sending.
 */
#include "engine/device/window.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/device/device.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/input_translator.h"
#include "engine/render/renderer.h"
#include "support/subprocess.h"
#include "support/world.h"

namespace railhead::test {
namespace {

/// A real window on a display of its own, worked from outside as a person would.
class RealWindow : public testing::Test {
protected:
    // Bounds the wait, so that input that never arrives ends in a failed expectation instead of a
    // hang.
    static constexpr int kPatienceInFrames = 1200;

    void SetUp() override {
        // Both variables must be settled before the window exists, because SDL reads them when its
        // video starts; a leftover SDL_VIDEODRIVER could force a driver that shows nothing on this
        // display.
        setenv("DISPLAY", display.Name().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        window.emplace(WindowSettings{.title = "Under test", .size = {640, 360}});
        renderer.emplace(*window);
        window->Attach(world.runtime);
        OnWindow({"windowmove", "%1", "0", "0", "windowfocus", "--sync", "%1"});
    }

    void OnWindow(std::vector<std::string> commands) {
        // xdotool runs chained commands in one call, and `%1` in the later ones means the first
        // window this search found.
        commands.insert(commands.begin(), {"search", "--sync", "--name", "Under test"});
        display.Xdotool(std::move(commands));
    }

    // Tests `done` after a full frame, so at least one frame runs, and text is collected first
    // because the frame's events may be what `done` waits for.
    bool ShowUntil(const std::function<bool()>& done) {
        FramePacer pacer;
        for (int frame = 0; frame < kPatienceInFrames; ++frame) {
            window->Poll(world.runtime);
            world.runtime.RunFrame(pacer.Wait(60));
            renderer->Present(world.runtime);
            for (const InputEvent& event : input.Events()) {
                if (const auto* text = std::get_if<TextEvent>(&event)) typed += text->text;
            }
            if (done()) return true;
        }
        return false;
    }

    // Members die in reverse order: the renderer goes before the window it was built on, and the
    // display outlasts everything shown on it.
    VirtualDisplay display;
    World world{{.headless = false}};
    Input& input = world.runtime.GetInput();
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    std::string typed;
};

TEST_F(RealWindow, PassesOnTheMouseTheKeysAndItsSize) {
    EXPECT_EQ(input.screenSize, Vec2(640, 360));
    OnWindow({"mousemove", "--window", "%1", "100", "60", "mousedown", "1"});
    ASSERT_TRUE(ShowUntil([&] { return input.IsMouseDown(); }));
    // Positions count from the bottom: 60 below the top of a 360 high window, taken at the pixel's
    // middle, is 360 - 60.5 = 299.5, floored to 299.
    EXPECT_EQ(glm::floor(input.MousePosition()), Vec2(100, 299));

    display.Xdotool({"mouseup", "1", "keydown", "w"});
    ASSERT_TRUE(ShowUntil([&] { return input.IsHeld(Key::W) && !input.IsMouseDown(); }));
    display.Xdotool({"keyup", "w"});
    ASSERT_TRUE(ShowUntil([&] { return !input.IsHeld(Key::W); }));
    EXPECT_EQ(typed, "") << "steering is no typing";

    OnWindow({"windowsize", "%1", "800", "600"});
    EXPECT_TRUE(ShowUntil([&] { return input.screenSize == Vec2(800, 600); }));
}

TEST_F(RealWindow, TakesTextWhileTypingAndUsesTheDesktopsClipboard) {
    Device& device = world.runtime.Use<Device>();
    device.BeginTyping({.corner = {10, 10}, .size = {200, 30}});
    window->Poll(world.runtime);
    display.Xdotool({"type", "Howdy 7"});
    EXPECT_TRUE(ShowUntil([&] { return typed == "Howdy 7"; })) << typed;

    device.SetClipboard("Привет");
    EXPECT_EQ(device.Clipboard(), "Привет");
}

TEST(InputTranslator, NumbersFingersFromZeroAndScalesToPixels) {
    InputTranslator translator;
    translator.SetSizes({500, 250}, {1000, 500});
    const auto touch = [&](Uint32 type, SDL_FingerID finger) {
        const SDL_Event event{
            .tfinger = {.type = type, .fingerId = finger, .x = 0.25f, .y = 0.25f, .windowID = 1}};
        return std::get<PointerEvent>(translator.Translate(event).value());
    };
    EXPECT_EQ(touch(SDL_FINGERDOWN, 901).finger, 0);
    EXPECT_EQ(touch(SDL_FINGERDOWN, 77).finger, 1);
    EXPECT_EQ(touch(SDL_FINGERUP, 901).finger, 0);
    EXPECT_EQ(touch(SDL_FINGERMOTION, 77).finger, 1);
    // Lifting 901 freed number 0 while 77 kept 1, so a new finger takes the lowest free number.
    EXPECT_EQ(touch(SDL_FINGERDOWN, 5).finger, 0);
    // A touch is a fraction of the window measured from the top: 0.25 * 1000 = 250 and 500 - 0.25
    // * 500 = 375.
    EXPECT_EQ(touch(SDL_FINGERMOTION, 5).position, Vec2(250, 375));

    const SDL_Event move{.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 50}};
    // The mouse counts from the pixel's middle and is doubled to drawing pixels: 100.5 * 2 = 201
    // and 500 - 50.5 * 2 = 399.
    EXPECT_LT(glm::distance(std::get<PointerEvent>(*translator.Translate(move)).position, Vec2(201, 399)),
              0.01f);
}

}  // namespace
}  // namespace railhead::test
