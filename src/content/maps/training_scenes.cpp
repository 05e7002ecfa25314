#include "content/maps/training_scenes.h"

#include <array>
#include <string_view>

#include "content/kit/kit.h"
#include "content/maps/map_scene.h"
#include "content/match/player/dummies.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/map/map.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/common/layers.h"
#include "game/common/scene_names.h"
#include "game/common/tags.h"
#include "game/match/game_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/modes/training/assault_rifle_dummy.h"
#include "game/modes/training/dummy.h"
#include "game/modes/training/dummy_manager.h"
#include "game/modes/training/shoot_tutorial.h"
#include "game/modes/training/tutorial_manager.h"

namespace railhead {
namespace {

using namespace kit;

/// The cart has 1; the dummies count on from here, in the order of the map's markers.
constexpr int kFirstDummySceneId = 10;
/// Over the HUD and the scoreboard, under the shell with the operator picker.
constexpr int kTrainingOrder = 3;
/// The tutorial's only operator: the first in the picker, the rifle.
constexpr int kTutorialOperator = 0;
constexpr float kExplanationWidth = 1640;
constexpr Vec2 kHintCard{720, 332};
constexpr TextStyle kHintText{.size = 28, .colour = kParchment, .smallest = 0.7f};
constexpr float kHintLine = 52;
constexpr std::array kStates{"Idle", "Attack", "Roam"};
constexpr std::array kStateKeys{"training_idle", "training_attack", "training_roam"};
/// The tutorial's targets, by the id that each reports.
constexpr std::array kTargetMarkers{"Dummy1", "Dummy2", "Dummy3"};

/// They face the players' end of the ground.
Quat Facing() {
    return Euler(0, 180, 0);
}

/// Every dummy that the map marks, plain and shooting; the tutorial's targets report to `tutorial`.
void AddDummies(Scene& scene, const Map& map, const Ref<ShootTutorial>& tutorial) {
    Object& group = scene.Create("Dummies");
    int sceneId = kFirstDummySceneId;
    for (const MapItem& marker : map.MarkersNamed("Dummy")) {
        Object& dummy = group.CreateChild("Dummy", marker.pose.position);
        dummy.SetRotation(Facing());
        BuildDummy(dummy, sceneId++);
    }
    for (const MapItem& marker : map.MarkersNamed("ShootingDummy")) {
        Object& dummy = group.CreateChild("ShootingDummy", marker.pose.position);
        dummy.SetRotation(Facing());
        BuildShootingDummy(dummy, sceneId++);
    }
    for (int id = 1; id <= static_cast<int>(kTargetMarkers.size()); ++id) {
        for (const MapItem& marker : map.MarkersNamed(kTargetMarkers[static_cast<std::size_t>(id - 1)])) {
            Object& target = group.CreateChild("Dummy", marker.pose.position);
            target.SetRotation(Facing());
            Dummy& dummy = BuildDummy(target, sceneId++);
            dummy.dummyId = id;
            dummy.shootTutorial = tutorial;
        }
    }
}

/// A zone that asks for a roll, for each marker of the map.
void AddDoubleTapZones(Scene& scene, const Map& map) {
    for (const MapItem& marker : map.MarkersNamed("DoubleTap")) {
        Object& zone = scene.Create("DoubleTapZone", marker.pose.position + kUp * (marker.size.y / 2));
        zone.tag = tags::kDoubleTap;
        zone.layer = layers::kZone;
        BoxCollider& box = zone.Add<BoxCollider>();
        box.SetSize(marker.size);
        box.SetTrigger(true);
    }
}

/// The practice panel at the left edge: what the shooting dummies do.
void AddStatePanel(Widget& screen, DummyManager& manager) {
    Image& panel =
        AddPanel(screen, "DummyStatePanel",
                 {.anchor = Anchor::At(0, 0.5f), .position = {kScreenMargin, 80}, .size = {kFit, kFit}});
    panel.flow = ColumnFlow(12, {24, 20});
    panel.motion = kRiseIn;
    Widget& heading = AddRow(panel, {}, 12, Align::Centre);
    AddIcon(heading, "target", 36, kBrass);
    AddLabel(heading, Tr("training_dummies"), kSection);
    Tabs& tabs = AddTabs(panel, "States");
    for (std::size_t i = 0; i < kStates.size(); ++i) tabs.AddTab(kStates[i], Tr(kStateKeys[i]));
    tabs.changed.Subscribe(
        manager, [&manager](int chosen) { manager.SwitchState(kStates[static_cast<std::size_t>(chosen)]); });
}

/// A line of the explanation: the key's name on a cap, or else an icon, and what it does.
struct Hint {
    const char* key;
    std::string_view icon;
    const char* text;
};

/// One side of the explanation: an icon, a heading and a line for each control.
void AddHints(Widget& row, std::string name, std::string_view icon, const char* titleKey,
              std::initializer_list<Hint> lines) {
    Image& card = AddCard(row, std::move(name), {.size = kHintCard});
    card.flow = ColumnFlow(14, {28, 24});
    Widget& heading = AddRow(card, {}, 12, Align::Centre);
    AddIcon(heading, icon, 40, kBrass);
    AddLabel(heading, Tr(titleKey), kSection);
    for (const Hint& hint : lines) {
        Widget& line = AddRow(card, {.size = {kHintCard.x - 56, kHintLine}}, 16, Align::Centre);
        if (hint.key) {
            AddTag(line, Tr(hint.key), kParchment);
        } else {
            AddIcon(line, hint.icon, 40, kBrass);
        }
        AddLabel(line, Tr(hint.text), kHintText, {.size = {kFit, kHintLine}, .grow = 1});
    }
}

struct TutorialScreens {
    Ref<Object> controls;
    Ref<Object> objective;
    Ref<Object> done;
    Ref<ui::Image> progress;
    Ref<Object> doubleTap;
};

/// The explanation of the controls, for a thumb on a screen and for a keyboard and mouse alike.
Ref<Object> AddExplanation(Widget& screen, ShootTutorial& tutorial) {
    const Dialog dialog = AddDialog(screen, "ControlsUI", Tr("training_controls_title"),
                                    Tr("training_controls_info"), kExplanationWidth);
    Widget& row = AddRow(dialog.panel, {}, 32, Align::Centre);
    row.GetObject().SetSiblingIndex(dialog.buttons.GetObject().SiblingIndex());
    AddHints(row, "TouchHints", "user", "training_touch",
             {{nullptr, "move", "training_touch_move"},
              {nullptr, "target", "training_touch_aim"},
              {nullptr, "roll", "training_touch_buttons"}});
    AddHints(row, "KeyboardHints", "settings", "training_keyboard",
             {{"training_key_move", {}, "training_move"},
              {"training_key_aim", {}, "training_aim"},
              {"training_key_roll", {}, "training_roll"},
              {"training_key_tactical", {}, "training_tactical"}});
    AddButton(dialog.buttons, "CloseControls", Tr("training_got_it"),
              {.tone = Tone::Primary, .icon = "check", .box = {.size = {420, kTouchSize}}})
        .Wire(tutorial, &ShootTutorial::CloseControlsUI);
    return dialog.modal.GetObject();
}

struct Banner {
    Image& card;
    /// The column of the heading and the line.
    Widget& words;
};

/// A card at the top of the screen, under the bar, with an icon, a heading and a line.
Banner AddBanner(Widget& screen, std::string name, std::string_view icon, const char* titleKey,
                 const char* textKey) {
    Image& card =
        AddPanel(screen, std::move(name),
                 {.anchor = kTopLeft, .position = {kScreenMargin, -kScreenMargin}, .size = {620, kFit}});
    card.flow = RowFlow(20, {28, 20});
    card.motion = kDropIn;
    AddIcon(card, icon, 64, kBrass);
    Widget& words = AddColumn(card, {.grow = 1}, 6);
    AddLabel(words, Tr(titleKey), kSection);
    AddLabel(words, Tr(textKey), Wrapped(Sized(kBody, 30)), {.size = {460, kFit}});
    return {card, words};
}

TutorialScreens AddTutorialScreens(Widget& screen, ShootTutorial& tutorial) {
    TutorialScreens screens;
    screens.objective =
        AddBanner(screen, "TutorialObjective", "target", "training_objective", "training_objective_info")
            .card.GetObject();
    const Banner done = AddBanner(screen, "TutorialObjectiveDone", "check", "training_objective_done",
                                  "training_objective_done_info");
    Image& bar = AddBar(done.words, "ObjectiveDoneProgress", kBrass, {.size = {460, 16}});
    bar.fill = Fill::FromLeft;
    bar.fillAmount = 0;
    done.card.SetVisible(false);
    screens.done = done.card.GetObject();
    screens.progress = bar;

    Image& hint =
        AddPlate(screen, "DoubleTap", {.anchor = kBottom, .position = {0, 300}, .size = {kFit, 72}});
    hint.flow = RowFlow(14, {24, 0, 28, 0}, Align::Centre);
    AddIcon(hint, "roll", 40, kBrass);
    AddLabel(hint, Tr("training_double_tap"), Sized(kHudText, 30));
    hint.SetVisible(false);
    screens.doubleTap = hint.GetObject();
    screens.controls = AddExplanation(screen, tutorial);
    return screens;
}

/// The map, staged as for a match, with its dummies and, for practice, the panel.
Widget& StageTrainingMap(Scene& scene, std::string_view name) {
    BuildPayloadMapScene(scene, name);
    Runtime& runtime = scene.GetRuntime();
    Widget* screen = nullptr;
    runtime.Build([&] {
        if (const Ref<GameManager> game = runtime.Find<GameManager>()) game->training = true;
        screen = &AddScreen(scene.Create("TrainingCanvas"), kTrainingOrder);
    });
    return *screen;
}

void BuildPracticeScene(Scene& scene, std::string_view name) {
    Widget& screen = StageTrainingMap(scene, name);
    Runtime& runtime = scene.GetRuntime();
    const Map& map = runtime.GetAssets().Get<Map>(name);
    runtime.Build([&] {
        DummyManager& manager = scene.Create("DummyManager").Add<DummyManager>();
        AddStatePanel(screen, manager);
        AddDummies(scene, map, {});
    });
}

}  // namespace

void BuildTutorialScene(Scene& scene) {
    Widget& screen = StageTrainingMap(scene, scenes::kTutorial);
    Runtime& runtime = scene.GetRuntime();
    const Map& map = runtime.GetAssets().Get<Map>(scenes::kTutorial);
    runtime.Build([&] {
        Object& root = scene.Create("Tutorial");
        ShootTutorial& tutorial = root.Add<ShootTutorial>();
        tutorial.weapon = kTutorialOperator;
        tutorial.nextScene = ShootTutorial::kBackToMenu;
        const TutorialScreens screens = AddTutorialScreens(screen, tutorial);
        tutorial.ControlsUI = screens.controls;
        tutorial.TutorialObjective = screens.objective;
        tutorial.TutorialObjectiveDone = screens.done;
        tutorial.ObjectiveDoneProgress = screens.progress;
        if (const Ref<GameMenuManager> menu = runtime.Find<GameMenuManager>(); menu && menu->mainCanvas) {
            Object& hud = menu->mainCanvas->GetObject();
            tutorial.MatchUI = hud;
            // The HUD's ways to the operator and tactical pickers.
            if (const Ref<Object> change = hud.FindChild("ChangeOperator"))
                tutorial.WeaponSelectionButton = change->Get<ui::Button>();
            if (const Ref<Object> change = hud.FindChild("ChangeTactical"))
                tutorial.TacticalSelectionButton = change->Get<ui::Button>();
        }
        root.Add<TutorialManager>().doubleTap = screens.doubleTap;
        AddDummies(scene, map, tutorial);
        AddDoubleTapZones(scene, map);
    });
}

void BuildWesternTrainingScene(Scene& scene) {
    BuildPracticeScene(scene, scenes::kWesternTraining);
}

void BuildRangeScene(Scene& scene) {
    BuildPracticeScene(scene, scenes::kRange);
}

}  // namespace railhead
