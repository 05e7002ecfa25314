/*
 * Stages a match's screen without a match behind it: controls, clock, cart track, kill feed and
 * vitals, filled with fixed sample values. The builders return the few widgets that have to
 * change, and `BuildSampleHud` passes these to a behaviour that works out their values from the
 * running time alone. Name tags are separate, as each hangs on a fighter in the world and turns
 * with the camera.
 */
#include "content/showcase/sample_hud.h"

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "engine/core/runtime.h"
#include "engine/view/camera.h"

namespace railhead {
namespace {

using namespace kit;

/// Keeps the clock, the ammunition and the ultimate's charge moving.
class SampleReadouts : public Behaviour {
public:
    Ref<Text> clock;
    Ref<Text> ammo;
    Ref<Image> charge;

private:
    void Update() override {
        constexpr int kMatchSeconds = 168;
        constexpr int kMagazine = 30;
        // The result runs from 168 down to 1 and then starts again, so the clock goes from 2:48 to
        // 0:01 and never shows 0:00. After 100 seconds 68 are left, which the next line prints as
        // 1:08.
        const int left = kMatchSeconds - static_cast<int>(Now()) % kMatchSeconds;
        clock->SetText(fmt::format("{}:{:02}", left / 60, left % 60));
        // Four rounds go each second, from 30 down to 1, so a magazine lasts 7.5 seconds before
        // the count jumps back to 30.
        ammo->SetText(fmt::format("{}<size=28> / {}</size>",
                                  kMagazine - static_cast<int>(Now() * 4) % kMagazine, kMagazine));
        // The charge starts at 0.6 and gains a thirtieth each second. It is full after 12 seconds,
        // where the remainder drops it to zero, and from then on it takes 30 seconds to fill.
        charge->fillAmount = static_cast<float>(std::fmod(0.6 + Now() / 30, 1));
    }
};

class FacesCamera : public Behaviour {
    void LateUpdate() override {
        // The tag takes over the camera's rotation and does not aim at its position, so all tags
        // stay parallel to the screen. Without a main camera the tag keeps the rotation it has.
        if (const Ref<Camera> camera = Camera::Main())
            GetObject().SetRotation(camera->GetObject().Rotation());
    }
};

void AddTeam(Widget& row, Colour colour, int fallen) {
    Image& plate = AddPlate(row, "Team", {.size = {kFit, 64}});
    // The first `fallen` of the three places show a faded skull and the others a figure in the
    // team's colour. With 1, for example, there is one skull and two figures.
    for (int i = 0; i < 3; ++i)
        AddIcon(plate, i < fallen ? "skull" : "user", 40, i < fallen ? kFaded : colour);
}

Text& AddObjective(Widget& screen) {
    Widget& top = AddColumn(screen, {.anchor = kTop, .size = {640, kFit}, .margin = 24}, 24);
    Widget& row = AddRow(top, {}, 12, Align::Centre);
    AddTeam(row, kOwnSide, 0);
    Text& clock = AddLabel(AddPlate(row, "Clock", {.size = {184, 80}}), {}, Sized(kHeading, 54));
    AddTeam(row, kOtherSide, 0);

    constexpr float kProgress = 0.58f;
    Image& bar = AddBar(top, "Track", kOtherSide);
    // One constant sets both the filled part of the bar and the anchor of the cart's marker, so
    // the two cannot disagree.
    AddRounded(bar, "Won", kOwnSide, {.anchor = kFill}).fillAmount = kProgress;
    Image& marker = AddRounded(bar, "Cart", kSoot,
                               {.anchor = Anchor::At(kProgress, 0.5f).Centred(), .size = {56, 56}}, 28);
    AddIcon(marker, "cart", 38, kBrass);
    return clock;
}

void AddKillFeed(Widget& screen) {
    Widget& feed =
        AddColumn(screen, {.anchor = kTopRight, .position = {0, -128}, .margin = kScreenMargin}, 8);
    feed.flow.across = Align::End;
    // `ours` tells whether the winner is on the viewer's side. The loser always gets the opposite
    // colour, so one flag settles both names.
    const auto addLine = [&](const char* winner, const char* weapon, const char* loser, bool ours) {
        Image& line = AddPlate(feed, "Kill", {.size = {kFit, 52}});
        AddLabel(line, winner, Tinted(Sized(kName, 26), ours ? kOwnSide : kOtherSide));
        AddIcon(line, weapon, 36);
        AddLabel(line, loser, Tinted(Sized(kName, 26), ours ? kOtherSide : kOwnSide));
    };
    addLine("Dusty", "gun", "Rattler", true);
    addLine("Coyote", "dynamite", "Juniper", false);
}

Text& AddVitals(Widget& screen) {
    Image& plate =
        AddPlate(screen, "Vitals", {.anchor = kBottom, .size = {kFit, 80}, .margin = kScreenMargin});
    AddIcon(plate, "heart", 44, kGood);
    AddBar(plate, "Health", kGood, {.size = {296, 32}}).fillAmount = 0.8f;
    AddIcon(plate, "ammo", 40, kBrass, {.size = {64, kFit}});
    return AddLabel(plate, {}, Sized(kHeading, 44), {.size = {120, kFit}});
}

Image& AddControls(Widget& screen) {
    // The two sticks split the screen between them: the left half takes the thumb that moves and
    // the right half the one that aims.
    AddStick(screen, "Move", {.anchor = {{0, 0}, {0.5f, 1}}}, kBottomLeft, {240, 224});
    AddStick(screen, "Aim", {.anchor = {{0.5f, 0}, {1, 1}}}, kBottomRight, {-240, 224});
    const auto addAction = [&](const char* name, const char* icon, Vec2 position, Key key,
                               const char* keyName) {
        const ActionButton action =
            AddActionButton(screen, name, icon, {.anchor = kBottomRight.Centred(), .position = position});
        AddShortcut(action.button, key, keyName);
        return action;
    };
    addAction("Roll", "roll", {-496, 128}, Key::Space, "Space");
    addAction("Tactical", "shield", {-176, 472}, Key::E, "E");
    // Of the three actions only the ultimate's progress image is returned, because it is the one
    // that `SampleReadouts` keeps changing.
    return addAction("Ultimate", "ultimate", {-432, 376}, Key::Q, "Q").progress;
}

}  // namespace

void BuildSampleHud(Object& root) {
    Canvas& screen = AddScreen(root);
    Image& charge = AddControls(screen);
    Text& clock = AddObjective(screen);
    Text& ammo = AddVitals(screen);
    AddKillFeed(screen);

    const Box small{.size = Vec2(kTouchSize)};
    Widget& left = AddRow(screen, {.anchor = kTopLeft, .margin = kScreenMargin});
    AddActionButton(left, "Settings", "settings", small);
    AddActionButton(left, "Chat", "chat", small);
    Widget& right = AddRow(screen, {.anchor = kTopRight, .margin = kScreenMargin});
    AddActionButton(right, "Voice", "mute", small);
    AddShortcut(AddActionButton(right, "Scoreboard", "scoreboard", small).button, Key::Tab, "Tab");

    // The references are set while the behaviour is being added, because its `Update` uses all
    // three without a check.
    root.Add<SampleReadouts>([&](SampleReadouts& readouts) {
        readouts.clock = clock;
        readouts.ammo = ammo;
        readouts.charge = charge;
    });
}

void AddSampleNameTag(Object& fighter, std::string_view name, bool ownSide, float health) {
    Object& root = fighter.CreateChild("NameTag", {0, 2.9f, 0});
    Canvas& tag = AddWorldCanvas(root, {200, 56});
    AddLabel(tag, Literal(name), Centred(Sized(kHudText, 24)), {.anchor = kAlongTop});
    AddBar(tag, "Health", ownSide ? kOwnSide : kOtherSide, {.anchor = kBottom, .size = {112, 20}})
        .fillAmount = health;
    // The behaviour sits on the tag's own root and not on the fighter, so only the tag turns to
    // the camera.
    root.Add<FacesCamera>();
}

}  // namespace railhead
