/*
 * Drives the two on-screen sticks from the keyboard and mouse, so the rest of the game can read
 * the sticks whatever the input. Every frame it holds a stick while its keys or button are down
 * and releases it once when they no longer are. The two flags remember which sticks it is holding.
 */
#include "game/match/controls/desktop_controls.h"

#include "engine/core/runtime.h"
#include "engine/ui/interface.h"
#include "engine/view/camera.h"
#include "game/match/controls/variable_joystick.h"
#include "game/match/game_manager.h"

namespace railhead {
namespace {

/// The pointer this far from the avatar, as a share of the screen's height, tilts the aim stick fully.
constexpr float kFullTiltShare = 0.3f;

// Opposite keys held together cancel out to zero.
float KeyAxis(const Input& input, Key negative, Key positive) {
    return static_cast<float>(input.IsHeld(positive)) - static_cast<float>(input.IsHeld(negative));
}

}  // namespace

void DesktopControls::Update() {
    ReadKeys();
    ReadMouse();
}

void DesktopControls::OnDisable() {
    // Only a stick held from here is released, so one that a finger is holding is left alone.
    if (moving_ && moveJoystick) moveJoystick->Release();
    if (aiming_ && lookJoystick) lookJoystick->Release();
    moving_ = aiming_ = false;
}

void DesktopControls::ReadKeys() {
    if (!moveJoystick) return;
    const Input& input = GetRuntime().GetInput();
    // Typing in the chat moves nobody.
    const bool typing = Use<ui::Interface>().HasKeyboard();
    const Vec2 way{KeyAxis(input, Key::A, Key::D), KeyAxis(input, Key::S, Key::W)};
    if (!typing && !IsZero(way)) {
        // Without this, W and D together would give a length of about 1.41 instead of 1.
        moveJoystick->Hold(Normalized(way));
        moving_ = true;
    } else if (moving_) {
        moveJoystick->Release();
        moving_ = false;
    }
}

void DesktopControls::ReadMouse() {
    if (!lookJoystick) return;
    const Input& input = GetRuntime().GetInput();
    const bool held = input.IsMouseDown() && !Use<ui::Interface>().IsPressOnWidget(kMouseFinger);
    const GameManager* game = GameManager::instance.Get();
    const Ref<Camera> camera = Camera::Main();
    if (!held || !game || !game->localPlayer || !camera) {
        if (aiming_) lookJoystick->Release();
        aiming_ = false;
        return;
    }
    const Vec3 avatar = camera->WorldToScreen(game->localPlayer->Position());
    // On a screen 1000 pixels high, a pointer 300 pixels to the right of the avatar gives (1, 0),
    // a full tilt. Longer offsets are cut back to length 1 by the stick.
    const Vec2 offset =
        (input.MousePosition() - Vec2(avatar.x, avatar.y)) / (input.screenSize.y * kFullTiltShare);
    lookJoystick->Hold(offset);
    aiming_ = true;
}

}  // namespace railhead
