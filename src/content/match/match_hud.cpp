#include "content/match/match_hud.h"

#include "content/frontend/settings/controls_editor_screen.h"
#include "content/kit/kit.h"
#include "game/backend/progress/level_manager.h"
#include "game/frontend/settings/controls_editor.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/controls/desktop_controls.h"
#include "game/match/controls/variable_joystick.h"
#include "game/match/game_menu_manager.h"
#include "game/match/hud/follow_match_canvas.h"
#include "game/match/hud/hit_marker.h"
#include "game/match/player/player_move.h"
#include "game/match/secondary_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/weapons/sentries/sentry_gun_manager.h"
#include "game/weapons/stations/mini_replenisher_manager.h"

namespace railhead {
namespace {

using namespace kit;

/// Where each stick's base rests, from its corner of the screen.
constexpr Vec2 kMoveRest{240, 224};
constexpr Vec2 kLookRest{-240, 224};
constexpr float kSmallButton = kTouchSize;
/// As wide as the kit makes an action button.
constexpr float kActionButton = 136;
/// The buttons that the controls editor moves are placed from a point this far left of the lower right
/// corner and this far up, where their usual places leave the health bar and the aim stick's base clear.
constexpr float kEditableReach = 1230;
constexpr float kEditableLift = 260;
constexpr Vec2 kRollPlace{-496, 128};
constexpr Vec2 kPlaceSentry{-336, 680};
/// The glow reaches this far past the button.
constexpr float kGlowScale = 1.9f;
constexpr float kVitalsHeight = 80;
constexpr float kHealthBarWidth = 296;
constexpr float kHealthBarHeight = 32;
/// Over the avatar's head, where its own name and bar would be.
constexpr Vec2 kHitMarkerPlace{0, 150};
constexpr float kHitMarkerSize = 56;
/// Over the health bar and its warning, clear of the avatar and the cart.
constexpr Vec2 kExperiencePlace{0, 280};
constexpr float kExperienceSeconds = 2.5f;
constexpr float kExperienceFade = 0.6f;

/// The half of the screen is the stick's parent, which the stick layout swaps.
VariableJoystick& AddJoystick(Widget& screen, const char* half, const char* name, const Anchor& side,
                              const Anchor& corner, Vec2 rest) {
    Widget& area = screen.Add(half, {.anchor = side});
    const Stick stick = AddStick(area, name, {.anchor = kFill}, corner, rest);
    return stick.area.GetObject().Add<VariableJoystick>([&](VariableJoystick& joystick) {
        joystick.background = stick.base;
        joystick.handle = stick.handle;
    });
}

ActionButton AddAction(Widget& screen, const char* name, const char* icon, Vec2 position, Key key,
                       const char* keyName) {
    const ActionButton action =
        AddActionButton(screen, name, icon, {.anchor = kBottomRight.Centred(), .position = position});
    AddShortcut(action.button, key, keyName);
    return action;
}

/// A button in one of the editor's containers, of which it is the first child.
ActionButton AddEditableAction(Widget& container, const char* name, const char* icon, Key key,
                               const char* keyName, const Box& box = {.anchor = kCentre}) {
    const ActionButton action = AddActionButton(container, name, icon, box);
    AddShortcut(action.button, key, keyName);
    return action;
}

/// A warning and the seconds left, with no words to translate.
void AddOutOfBounds(Widget& screen, MatchHud& hud) {
    Image& panel = AddPlate(screen, "OutOfBounds",
                            {.anchor = kTop.Centred(), .position = {0, -240}, .size = {kFit, 96}});
    AddIcon(panel, "warning", 56, kBad);
    hud.outOfBoundsText = AddLabel(panel, {}, Tinted(Sized(kHeading, 54), kBad), {.size = {160, kFit}});
    panel.GetObject().SetActive(false);
    hud.outOfBoundsPanel = panel.GetObject();
}

void ActivateUltimate() {
    if (UltimateManager::instance) UltimateManager::instance->ActivateUltimate();
}

/// The ultimate's button with its charge, in its container: a ring round it, the percentage over it, and a
/// glow behind it once it is ready.
UltimateManager& AddUltimate(Widget& container) {
    // The editor sizes the container's first child: here all three together.
    Widget& face = AddGroup(container, "Ultimate", {.anchor = kFill});
    Image& glow = AddGlow(face, kBrass, {.anchor = kCentre, .size = Vec2(kActionButton * kGlowScale)});
    const ActionButton action = AddEditableAction(face, "UltimateButton", "ultimate", Key::Q, "Q");
    action.button.Wire(ActivateUltimate);
    Text& charge = AddLabel(face, {}, Centred(Sized(kHudText, 26)),
                            {.anchor = kCentre, .position = {0, kActionButton / 2 + 22}, .size = {160, 36}});
    charge.GetObject().name = "UltimateCharge";
    return container.GetObject()
        .CreateChild("UltimateManager")
        .Add<UltimateManager>([&](UltimateManager& ultimate) {
            ultimate.ultimateButton = action.button;
            ultimate.ultimateButtonIcon = glow;
            ultimate.progressRing = action.progress;
            ultimate.progressText = charge;
            ultimate.buttonColor = action.button.tint;
            ultimate.buttonReadyColor = kSaddle;
            ultimate.buttonActivatedColor = kTimber;
        });
}

/// The experience of each award, which rises in over the avatar and fades again.
void AddExperiencePopup(Widget& screen) {
    LevelManager* levels = LevelManager::instance.Get();
    if (!levels) return;
    Widget& popup =
        AddGroup(screen, "ExperiencePopup",
                 {.anchor = kBottom.Centred(), .position = kExperiencePlace, .size = {kFit, kFit}});
    popup.motion = kRiseIn;
    popup.GetObject().Add<HitMarker>([](HitMarker& flash) {
        flash.shownFor = kExperienceSeconds;
        flash.fadesFor = kExperienceFade;
    });
    levels->xpAdded = AddLabel(popup, {}, Tinted(Sized(kHudText, 56), kBrass));
    popup.SetVisible(false);
}

}  // namespace

AvatarHud BuildAvatarHud(Widget& screen) {
    AvatarHud hud;
    Widget& bottom = AddColumn(screen, {.anchor = kBottom, .size = {kFit, kFit}, .margin = kScreenMargin},
                               kGap, Align::Centre);
    bottom.flow.across = Align::Centre;

    // Over the bar, hidden until a press finds nothing to fire.
    Image& warning = AddPlate(bottom, "NoAmmo", {.size = {kFit, 64}});
    AddLabel(warning, {}, Tinted(Sized(kHudText, 30), kBad), {.size = {kFit, 56}});
    warning.GetObject().SetActive(false);
    hud.noAmmo = warning.GetObject();

    Image& vitals = AddPlate(bottom, "Vitals", {.size = {kFit, kVitalsHeight}});
    AddIcon(vitals, "heart", 44, kGood);
    hud.healthBar = AddBar(vitals, "Health", kGood, {.size = {kHealthBarWidth, kHealthBarHeight}});
    hud.healthText = AddLabel(vitals, {}, Sized(kHeading, 36), {.size = {72, kFit}});
    Widget& ammo = AddRow(vitals, {.size = {kFit, kFit}}, kGap, Align::Centre);
    ammo.GetObject().name = "Ammo";
    AddIcon(ammo, "ammo", 40, kBrass, {.size = {64, kFit}});
    hud.ammoText = AddLabel(ammo, {}, Sized(kHeading, 44), {.size = {120, kFit}});
    ammo.GetObject().SetActive(false);

    Image& marker = AddIcon(screen, "target", kHitMarkerSize, kBad,
                            {.anchor = kCentre.Centred(), .position = kHitMarkerPlace});
    marker.GetObject().name = "HitMarker";
    marker.GetObject().Add<HitMarker>();
    marker.GetObject().SetActive(false);
    hud.hitMarker = marker.GetObject();
    return hud;
}

MatchHud BuildMatchHud(Object& root) {
    MatchHud hud;
    Canvas& sticks = AddScreen(root.CreateChild("ControlsCanvas"));
    hud.controlsCanvas = sticks;
    hud.moveJoystick =
        AddJoystick(sticks, "MoveHalf", "MoveStick", {{0, 0}, {0.5f, 1}}, kBottomLeft, kMoveRest);
    hud.lookJoystick =
        AddJoystick(sticks, "LookHalf", "LookStick", {{0.5f, 0}, {1, 1}}, kBottomRight, kLookRest);

    Canvas& buttons = AddScreen(root.CreateChild("MainCanvas"), 1);
    hud.mainCanvas = buttons;
    ControlsManager& controls = buttons.GetObject().Add<ControlsManager>();
    hud.controls = controls;
    PlayerActions& actions = buttons.GetObject().Add<PlayerActions>();

    AddAction(buttons, "RollButton", "roll", kRollPlace, Key::Space, "Space")
        .button.Wire(actions, &PlayerActions::Roll);

    // What the controls editor moves and sizes, each in its container.
    Widget& editable = AddGroup(
        buttons, "EditableControls",
        {.anchor = {{1, 0}, {1, 1}, {1, 0.5f}}, .position = {0, kEditableLift}, .size = {kEditableReach, 0}});
    Widget& shieldPlace = AddControlContainer(editable, "ShieldControl");
    Widget& specialPlace = AddControlContainer(editable, "SpecialControl");
    Widget& ultimatePlace = AddControlContainer(editable, "UltimateControl");
    Widget& voicePlace = AddControlContainer(editable, "VoiceChatControl");

    hud.ultimate = AddUltimate(ultimatePlace);
    // One of the two tactical controls is shown, by the chosen item. The shield is held, and a finger that
    // slides from it aims; the others are pressed.
    const ActionButton shield = AddEditableAction(shieldPlace, "ShieldButton", "shield", Key::E, "E");
    shield.button.held.Subscribe(controls, [&controls](bool held) { controls.ActivateShield(held); });
    shield.button.GetObject().Add<ItemEventTrigger>(
        [&](ItemEventTrigger& added) { added.lookJoystick = hud.lookJoystick; });
    shield.progress.fillAmount = 1;
    controls.JoystickButton = shield.button.GetObject();
    controls.JoystickButtonProgress = shield.progress;
    const ActionButton tactical = AddEditableAction(shieldPlace, "TacticalButton", "melee", Key::E, "E");
    tactical.button.Wire(controls, &ControlsManager::ActivateSecondary);
    controls.StandardButton = tactical.button.GetObject();
    controls.StandardButtonIcon = tactical.button.icon;
    controls.StandardButtonProgress = tactical.progress;
    // Shown by the sticky launcher only.
    const ActionButton detonate = AddEditableAction(specialPlace, "DetonateButton", "blast", Key::F, "F");
    detonate.button.Wire(controls, &ControlsManager::ActivateSpecial);
    detonate.button.GetObject().SetActive(false);
    hud.detonateButton = detonate.button.GetObject();
    controls.MeleeIcon = "icons/melee";
    controls.SentryIcon = "icons/turret";
    controls.ReplenisherIcon = "icons/heal";
    tactical.button.GetObject().SetActive(false);
    // Shown while the turret's preview is up; it places the turret wherever the preview stands.
    const ActionButton place = AddAction(buttons, "PlaceSentryButton", "turret", kPlaceSentry, Key::R, "R");
    SentryGunManager& sentries = buttons.GetObject().Add<SentryGunManager>();
    place.button.Wire(sentries, &SentryGunManager::SpawnSentry);
    place.button.GetObject().SetActive(false);
    controls.PlaceSentryButton = place.button.GetObject();
    // The station's, in the same place: only one item is in use.
    const ActionButton placeStation =
        AddAction(buttons, "PlaceReplenisherButton", "heal", kPlaceSentry, Key::R, "R");
    MiniReplenisherManager& stations = buttons.GetObject().Add<MiniReplenisherManager>();
    placeStation.button.Wire(stations, &MiniReplenisherManager::SpawnReplenisher);
    placeStation.button.GetObject().SetActive(false);
    controls.PlaceReplenisherButton = placeStation.button.GetObject();
    SecondaryManager& secondary = buttons.GetObject().Add<SecondaryManager>();
    secondary.sentryGunManager = sentries;
    secondary.miniReplenisherManager = stations;

    const Box small{.anchor = kCentre, .size = Vec2(kSmallButton)};
    Button& voice = AddActionButton(voicePlace, "VoiceButton", "mute", small).button;
    voice.Wire(controls, &ControlsManager::ToggleVoice);
    controls.voiceChatButton = voice.GetObject();
    controls.voiceChatIcon = voice.icon;
    controls.micOn = "icons/mic";
    controls.micOff = "icons/mute";

    controls.controlsEditor = BuildControlsEditor(buttons, {.shield = shieldPlace,
                                                            .special = specialPlace,
                                                            .ultimate = ultimatePlace,
                                                            .voiceChat = voicePlace,
                                                            .melee = tactical.button.GetObject(),
                                                            .moveStick = *hud.moveJoystick,
                                                            .lookStick = *hud.lookJoystick});

    AddOutOfBounds(buttons, hud);
    AddExperiencePopup(buttons);

    // The end of the match hides the match's canvas, and these with it.
    root.Add<FollowMatchCanvas>([&](FollowMatchCanvas& follow) { follow.canvases = {sticks, buttons}; });
    root.Add<DesktopControls>([&](DesktopControls& desktop) {
        desktop.moveJoystick = hud.moveJoystick;
        desktop.lookJoystick = hud.lookJoystick;
    });
    return hud;
}

}  // namespace railhead
