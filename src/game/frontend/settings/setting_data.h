#pragma once

namespace railhead {

/// A place on the HUD, in its layout units. (0, 0) stands for a button's default place.
struct SavedPosition {
    float x = 0;
    float y = 0;

    void Members(auto& member) {
        member("x", x);
        member("y", y);
    }
};

/// The player's settings as the account stores them. In the integer switches 0 means on.
struct SettingData {
    float gameVolume = 0;
    float musicVolume = 0;
    float menuVolume = 0;
    float voiceVolume = 0;
    float aimSensitivity = 0;
    int haptics = 0;
    /// 0 is 30 frames a second, 1 is 60.
    int frameRate = 0;
    bool invert = false;
    bool hideJoysticks = false;
    int voiceChat = 0;
    /// A scale of 0 stands for 1.
    SavedPosition shieldButtonPosition;
    float shieldButtonScale = 0;
    SavedPosition specialButtonPosition;
    float specialButtonScale = 0;
    SavedPosition alphaModeButtonPosition;
    float alphaModeButtonScale = 0;
    SavedPosition voiceChatButtonPosition;
    float voiceChatButtonScale = 0;
    /// 0 (never chosen) and 1 are dynamic, 2 is floating.
    int moveJoystick = 0;
    /// 0 is floating, 1 is dynamic.
    int lookJoystick = 0;
    int aimAssist = 0;

    void Members(auto& member) {
        member("gameVolume", gameVolume);
        member("musicVolume", musicVolume);
        member("menuVolume", menuVolume);
        member("voiceVolume", voiceVolume);
        member("aimSensitivity", aimSensitivity);
        member("haptics", haptics);
        member("frameRate", frameRate);
        member("invert", invert);
        member("hideJoysticks", hideJoysticks);
        member("voiceChat", voiceChat);
        member("shieldButtonPosition", shieldButtonPosition);
        member("shieldButtonScale", shieldButtonScale);
        member("specialButtonPosition", specialButtonPosition);
        member("specialButtonScale", specialButtonScale);
        member("alphaModeButtonPosition", alphaModeButtonPosition);
        member("alphaModeButtonScale", alphaModeButtonScale);
        member("voiceChatButtonPosition", voiceChatButtonPosition);
        member("voiceChatButtonScale", voiceChatButtonScale);
        member("moveJoystick", moveJoystick);
        member("lookJoystick", lookJoystick);
        member("aimAssist", aimAssist);
    }
};

}  // namespace railhead
