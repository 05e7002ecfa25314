/*
 * Opens the SDL window with its OpenGL ES context and links it to a runtime. `Attach` measures the
 * window and hooks the device's clipboard, links and rumble to SDL. After that each `Poll` applies
 * the typing area, drains SDL's event queue into the runtime, measures again and pauses the
 * runtime while the window is minimised. `Swap` shows the frame; unless offscreen, its first call
 * also starts controller support, whose events reach `FindController` through `Poll`.
 */
#include "engine/device/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "base/numbers.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/input_translator.h"

namespace railhead {
namespace {

constexpr glm::ivec2 kSmallest{320, 180};
constexpr int kLargestSide = 8192;

// The release function is part of the deleter's type, so it need not be passed along with the
// pointer.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

/// Left to itself SDL would fall back on a window that nobody can see.
std::string VideoDrivers(bool offscreen) {
    if (offscreen) return "offscreen";
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// Keeps SDL running.
struct Video {
    explicit Video(bool offscreen) {
        // Override priority is needed because SDL otherwise lets an environment variable win over
        // the hint, and `offscreen` must hold whatever the environment says.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers(offscreen).c_str(), SDL_HINT_OVERRIDE);
        // Without a window to close, an interrupt should end the program as it does any other.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // SDL can invent mouse events from touches and touches from mouse events. With both off,
        // one press arrives as one input.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(
                fmt::format("There is no display to open a window on ({}); start the game from a desktop.",
                            SDL_GetError()));
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

[[noreturn]] void ThrowNoGraphics() {
    throw std::runtime_error(fmt::format(
        "OpenGL ES 3 is not available ({}); install or update the graphics driver.", SDL_GetError()));
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y, flags);
    if (!window) ThrowNoGraphics();
    return window;
}

std::string DesktopClipboard() {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void OpenInBrowser(const std::string& address) {
    // SDL hands the address to the desktop as one argument, without a shell.
    if (SDL_OpenURL(address.c_str()) != 0) log::Warning("Could not open a link: {}", SDL_GetError());
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowSettings& settings)
        : offscreen(settings.offscreen),
          video(offscreen),
          window(OpenWindow(settings)),
          context(SDL_GL_CreateContext(window.get())) {
        if (!context) ThrowNoGraphics();
    }

    void Measure(Input& input) {
        SDL_GetWindowSize(window.get(), &units.x, &units.y);
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        // A size of zero would make `FollowTyping` divide by zero.
        pixels = glm::max(pixels, 1);
        translator.SetSizes(units, pixels);
        input.screenSize = pixels;
    }

    // Tells the desktop where text is being typed, turning pixels counted from the bottom into
    // units counted from the top. In a window of 1280x720 units and 2560x1440 pixels the scale is
    // 0.5, so an area at (200, 100) of size (400, 60) becomes 200x30 at x 100, y 720 - 50 - 30 =
    // 640.
    void FollowTyping(const std::optional<TypingArea>& area) {
        if (area == typing) return;
        if (area) {
            const Vec2 scale = Vec2(units) / Vec2(pixels);
            const glm::ivec2 size = area->size * scale;
            const glm::ivec2 corner = area->corner * scale;
            const SDL_Rect rectangle{corner.x, units.y - corner.y - size.y, size.x, size.y};
            SDL_SetTextInputRect(&rectangle);
            if (!typing) SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
        typing = area;
    }

    // Sharpness shares the strength out between the low-frequency motor and the high-frequency
    // one. Intensity 0.5 gives a strength of 32767.5; at sharpness 0.25 the motors get 24575 and
    // 8191.
    void Rumble(const Vibration& vibration) const {
        if (!controller) return;
        const float strength = Clamp01(vibration.intensity) * SDL_MAX_UINT16;
        const float sharpness = Clamp01(vibration.sharpness);
        SDL_GameControllerRumble(controller.get(), static_cast<Uint16>(strength * (1 - sharpness)),
                                 static_cast<Uint16>(strength * sharpness),
                                 static_cast<Uint32>(std::max(vibration.seconds, 0.0f) * 1000));
    }

    void FindController() {
        controller.reset();
        // Keeps the first controller that can rumble. One that cannot is closed again, which
        // leaves `controller` null and lets the search go on.
        for (int index = 0; index < SDL_NumJoysticks() && !controller; ++index) {
            controller.reset(SDL_GameControllerOpen(index));
            if (controller && !SDL_GameControllerHasRumble(controller.get())) controller.reset();
        }
    }

    bool offscreen;
    // Members are built in this order and destroyed in reverse. SDL has to run before the window
    // opens, and the context needs the window; at the end all three handles are released before
    // `SDL_Quit`.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    Owned<SDL_GameController, SDL_GameControllerClose> controller;
    InputTranslator translator;
    glm::ivec2 units{1};
    glm::ivec2 pixels{1};
    std::optional<TypingArea> typing;
    bool shown = false;
};

Result<glm::ivec2> ParseWindowSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const glm::ivec2 size(ParseInt(text.substr(0, cross)).value_or(0),
                              ParseInt(text.substr(cross + 1)).value_or(0));
        // Clamping changes a size that is out of range, so only one within the limits equals its
        // clamped self. A side that is no number became 0 and fails here too: "1280x" gives (1280,
        // 0), which clamps to (1280, 180).
        if (size == glm::clamp(size, kSmallest, glm::ivec2(kLargestSide))) return size;
    }
    return Failure{fmt::format("give a size like 1280x720, from {}x{} to {}x{}", kSmallest.x, kSmallest.y,
                               kLargestSide, kLargestSide)};
}

Window::Window(const WindowSettings& settings) : parts_(std::make_unique<Parts>(settings)) {
    if (!settings.offscreen) SDL_SetWindowMinimumSize(parts_->window.get(), kSmallest.x, kSmallest.y);
    // Where a frame is late, tearing is better than waiting for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // An input method must not swallow the keys that steer.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::Attach(Runtime& runtime) {
    parts_->Measure(runtime.GetInput());
    Device& device = runtime.Use<Device>();
    device.desktopClipboard_ = DesktopClipboard;
    device.copied.Subscribe(*this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    device.linkOpened.Subscribe(*this, OpenInBrowser);
    device.vibrated.Subscribe(*this, [this](const Vibration& vibration) { parts_->Rumble(vibration); });
}

void Window::Poll(Runtime& runtime) {
    Device& device = runtime.Use<Device>();
    parts_->FollowTyping(device.Typing());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The translator has the first look; only events it does not take as input are checked for
        // quitting and controllers.
        if (std::optional<InputEvent> input = parts_->translator.Translate(event)) {
            runtime.GetInput().Push(std::move(*input));
        } else if (event.type == SDL_QUIT) {
            device.Quit();
        } else if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
            parts_->FindController();
        }
    }
    // Measured after the events, so that a resize among them counts for the coming frame.
    parts_->Measure(runtime.GetInput());
    runtime.SetPaused(IsMinimised());
}

void Window::Swap() {
    SDL_GL_SwapWindow(parts_->window.get());
    if (parts_->offscreen) return glFinish();
    // Looking for controllers takes a while, so it waits until there is something to look at.
    if (!std::exchange(parts_->shown, true)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace railhead
