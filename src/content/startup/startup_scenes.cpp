/*
 * Builds the scenes a client passes through before the login, and the services they share with
 * later screens. StartGame loads the startup scene, whose StartupManager takes over from there.
 * The language and preload scenes both call BuildSharedServices before adding their own canvas,
 * and both hand their widgets to a component that runs the screen. Parts that are to appear later
 * are built hidden.
 */
#include "content/startup/startup_scenes.h"

#include "content/actors/character.h"
#include "content/common/audio_services.h"
#include "content/frontend/dialogs/dialogs.h"
#include "content/kit/kit.h"
#include "content/startup/title.h"
#include "engine/core/runtime.h"
#include "engine/view/camera.h"
#include "game/common/scene_names.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/localization/localization_startup.h"
#include "game/matchmaking/startup/loading_manager.h"
#include "game/matchmaking/startup/startup_manager.h"

namespace railhead {
namespace {

using namespace kit;

/// Over the menus and their dialogs, under the toast.
constexpr int kOverlayOrder = 90;
/// The login screen comes up underneath it.
constexpr int kPreloadOrder = 10;
// One child of WeaponDemos is made for each entry, in this order. The first and the last are the
// same weapon, so the name alone does not tell those two apart.
constexpr std::array kWeaponsOnShow{"assault_rifle", "shotgun", "assault_rifle"};

/// Swings a model on show from side to side.
class Turntable : public Behaviour {
    static constexpr float kSideOn = 90;
    static constexpr float kSwing = 24;

    void Update() override {
        seconds_ += DeltaTime();
        // The cosine makes it start at one end of the swing: 66 degrees at zero seconds, 114 after
        // about 3.1, and back at 66 after about 6.3.
        GetObject().SetLocalRotation(Euler(0, kSideOn - kSwing * std::cos(seconds_), 0));
    }

    float seconds_ = 0;
};

// Prepares two hidden modals for LoadingManager: a bare spinner, and a plate with a spinner and a
// line of text. The label starts empty, as its words depend on what is being loaded.
void BuildLoadingOverlay(Object& root) {
    Canvas& screen = AddScreen(root, kOverlayOrder);
    LoadingManager& manager = root.Add<LoadingManager>();

    Modal& icon = AddModal(screen, "LoadingIcon");
    AddSpinner(icon, 128);
    icon.SetVisible(false);
    manager.loadingPanel = icon.GetObject();

    Modal& status = AddModal(screen, "LoadingText");
    Image& plate = AddPanel(status, "Panel");
    plate.flow = RowFlow(24, {56, 40});
    AddSpinner(plate);
    manager.loadingText = AddLabel(plate, {}, kHeading);
    status.SetVisible(false);
    manager.loadingPanelText = status.GetObject();
}

/// Dusk over the desert, for the screens that come before anything is loaded.
void AddBackdrop(Canvas& screen) {
    Image& sky = screen.Add<Image>("Backdrop", {.anchor = kFill});
    sky.tint = Colour::Hex(0x8C4630);
    sky.shade = Colour::Hex(0x3A4048);
    // Catches the pointer, so presses beside the controls do not reach a screen underneath.
    sky.catches = Catches::Everything;
    AddGlow(screen, kBrass.WithAlpha(0.3f), {.anchor = {{0.15f, 0.2f}, {0.85f, 1.25f}}});
}

// Marks the first entry of kLanguages as the chosen one. The other buttons get a frame too, in the
// inactive colour, so that choosing a language need only recolour frames. The screen's colours
// must be set before this is called.
void AddLanguageButton(Widget& grid, LocalizationStartup& screen, const Language& language) {
    const std::string file(language.file);
    const bool chosen = file == kLanguages.front().file;
    Button& button = AddCardButton(grid, file);
    button.flow.along = Align::Centre;
    AddFrame(button, chosen ? screen.activeColor : screen.deactiveColor);
    AddLabel(button, Literal(language.name), Centred(kHeading));
    button.Wire(screen, &LocalizationStartup::SetLocalizedSetting, file);
    if (chosen) screen.ActiveLanguageButton = button;
}

void AddWeaponDemo(Widget& demos, const char* weapon) {
    Widget& demo = AddGroup(demos, weapon);
    demo.SetVisible(false);
    // The empty group is still made without a display, so WeaponDemos has the same number of
    // children either way.
    if (demo.GetRuntime().IsHeadless()) return;
    Object& stand = demo.GetObject().CreateChild("Stand");
    PreviewCamera& camera = stand.Add<PreviewCamera>();
    camera.fitToContent = true;
    Object& turntable = stand.CreateChild("Turntable");
    turntable.Add<Turntable>();
    BuildGun(turntable.CreateChild("Weapon"), weapon);
    AddPreview(demo, camera, {.anchor = kFill});
}

}  // namespace

void StartGame(Runtime& runtime) {
    runtime.GetScenes().Load(scenes::kStartup);
}

void BuildStartupScene(Scene& scene) {
    scene.Create("Startup").Add<StartupManager>();
}

// Can be called by any scene that needs the services. The instance checks keep a localization
// manager or loading overlay from an earlier scene from being doubled.
void BuildSharedServices(Scene& scene) {
    BuildAudioServices(scene);
    if (!LocalizationManager::instance) scene.Create("Localization").Add<LocalizationManager>();
    if (!LoadingManager::instance) BuildLoadingOverlay(scene.Create("Loading"));
    BuildDialogs(scene);
}

void BuildLanguageScene(Scene& scene) {
    BuildSharedServices(scene);
    Object& root = scene.Create("Language");
    Canvas& canvas = AddScreen(root);
    LocalizationStartup& screen = root.Add<LocalizationStartup>();
    // The canvas and the colours are set before the buttons are made, because AddLanguageButton
    // reads the colours at once.
    screen.UICanvas = canvas;
    screen.activeColor = kBrass;
    screen.deactiveColor = kClear;
    canvas.referenceSize = LocalizationStartup::kReferenceSize;
    AddBackdrop(canvas);

    // This canvas has units of its own, so the page is scaled to look like every other.
    const Vec2 pageSize{1440, 1080};
    Widget& page = AddGroup(canvas, "Page", {.size = pageSize});
    // The page is laid out 1080 units high and scaled to the canvas: a reference height of 540,
    // for example, would give a scale of 0.5.
    page.SetScale(LocalizationStartup::kReferenceSize.y / pageSize.y);
    AddLogo(page, {.anchor = kTop, .position = {0, -48}});

    Image& panel = AddPanel(page, "Panel", {.anchor = kBottom, .position = {0, 64}, .size = {1184, kFit}});
    panel.flow.gap = 32;
    Widget& grid = AddGrid(panel, {352, 96});
    grid.flow.along = Align::Centre;
    screen.LanguageButtons = grid.GetObject();
    for (const Language& language : kLanguages) AddLanguageButton(grid, screen, language);
    // An icon, because no language has been chosen yet.
    AddIconButton(panel, "Start", "arrow", Tone::Primary, {.size = {352, 104}})
        .Wire(screen, &LocalizationStartup::StartGame);
}

void BuildPreloadScene(Scene& scene) {
    BuildSharedServices(scene);
    Object& root = scene.Create("Preload");
    Canvas& canvas = AddScreen(root, kPreloadOrder);
    AddBackdrop(canvas);
    AddLogo(canvas, {.anchor = kTop, .position = {0, -96}});

    Widget& demos = AddGroup(canvas, "WeaponDemos", {.position = {0, -96}, .size = {1040, 520}});
    for (const char* weapon : kWeaponsOnShow) AddWeaponDemo(demos, weapon);
    // Added once the demos exist. They are all hidden at this point, so it is left to Preload to
    // show them.
    root.Add<Preload>().WeaponDemos = demos.GetObject();

    Widget& status = AddRow(canvas, {.anchor = kBottom, .position = {0, 80}});
    AddSpinner(status, 48);
    AddLabel(status, Tr("preload_status"), kHeading);
}

}  // namespace railhead
