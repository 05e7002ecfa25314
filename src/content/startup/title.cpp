/*
 * Draws the game's logo out of widgets and builds the live picture behind the title: the map's
 * scenery, the cart, two posed characters, a sun and a slowly drifting camera. LoadTitleSet asks
 * for the same scenery and cart model as BuildTitleSet, so the two must be changed together.
 * Nothing of the picture is built on a headless runtime.
 */
#include "content/startup/title.h"

#include "content/actors/character.h"
#include "content/kit/kit.h"
#include "content/maps/map_builder.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/view/camera.h"
#include "engine/view/light_rig.h"
#include "engine/view/model_objects.h"
#include "game/common/scene_names.h"

namespace railhead {
namespace {

using namespace kit;

constexpr Vec2 kLogoSize{880, 272};
constexpr char kCartModel[] = "match/cart";
// The height the cart and the characters stand at; the camera is placed relative to it.
constexpr float kFloor = 5;

/// Someone who stands for the picture.
struct Extra {
    // Holds x and z; the height comes from kFloor.
    Vec2 place;
    float yaw;
    const char* gun;
    const char* pose;
    Colour team;
};

constexpr std::array kPosse{
    Extra{{0.5f, -3.9f}, 128, "assault_rifle", "IdleStanding", kOwnSide},
    Extra{{-1.9f, -4.0f}, 105, "shotgun", "IdleStanding2", kOtherSide},
};

/// Lets the camera drift a little, so that the picture is never quite still.
class Drift : public Behaviour {
    static constexpr float kReach = 0.35f;
    static constexpr float kRadiansPerSecond = 0.3f;

    void Start() override { home_ = GetObject().Position(); }
    void Update() override {
        phase_ += kRadiansPerSecond * DeltaTime();
        // The offset is taken from home_ and not from the last position, so errors do not add up.
        // It reaches 0.35 to either side, and a full sway takes about 21 seconds.
        GetObject().SetPosition(home_ + GetObject().Right() * kReach * std::sin(phase_));
    }

    Vec3 home_{};
    float phase_ = 0;
};

/// Puts the character of its object into a pose.
class Posing : public Behaviour {
public:
    Ref<Animator> animator;
    std::string pose;

private:
    // Waits for Start because AddExtra fills in the animator and the pose only after adding this
    // component.
    void Start() override { animator->Play(pose); }
};

void AddTrack(Widget& logo) {
    constexpr int kSleepersPerSide = 9;
    constexpr float kSleeperPitch = 42;
    constexpr float kGauge = 22;
    Widget& track = AddGroup(logo, "Track", {.anchor = kBottom, .size = {kLogoSize.x, 96}});
    const auto addPiece = [&](const char* name, Colour colour, Vec2 position, Vec2 size) {
        // The dark edge is 8 larger, which is 4 on each side, and its radius of 7 is the piece's 3
        // plus those 4, so the rim stays even round the corners.
        AddRounded(track, "Edge", kSoot, {.position = position, .size = size + 8.0f}, 7);
        AddRounded(track, name, colour, {.position = position, .size = size}, 3);
    };
    // Nineteen sleepers, centred from -378 to 378, which keeps them within the rails' 820.
    for (int i = -kSleepersPerSide; i <= kSleepersPerSide; ++i) {
        addPiece("Sleeper", kTimber, {static_cast<float>(i) * kSleeperPitch, 0}, {18, 54});
    }
    for (const float side : {-0.5f, 0.5f}) addPiece("Rail", kParchment, {0, side * kGauge}, {820, 6});
    // A square of 96 with a radius of 48 comes out as a circle.
    AddRounded(track, "Boss", kSoot, {.size = Vec2(96)}, 48);
    AddIcon(track, "badge", 76, kBrass);
}

void AddExtra(Object& set, const Extra& extra) {
    Object& body = set.CreateChild("Extra", {extra.place.x, kFloor, extra.place.y});
    body.SetRotation(Euler(0, extra.yaw, 0));
    Posing& posing = body.Add<Posing>();
    posing.animator = BuildCharacter(body, {.gun = extra.gun, .team = extra.team}).animator;
    posing.pose = extra.pose;
}

}  // namespace

Widget& AddLogo(Widget& parent, const Box& box) {
    Widget& logo = AddGroup(parent, "Logo", OrSized(box, kLogoSize));
    AddLabel(logo, "Railhead", Tinted(Sized(kBanner, 160), kBrass), {.anchor = kAlongTop, .size = {0, 208}});
    AddTrack(logo);
    return logo;
}

void LoadTitleSet(Assets& assets) {
    MapScenery(assets, scenes::kWestland);
    assets.Get<Model>(kCartModel);
}

void BuildTitleSet(Scene& scene) {
    Runtime& runtime = scene.GetRuntime();
    if (runtime.IsHeadless()) return;
    Object& set = scene.Create("TitleSet");
    set.Add<Scenery>().pieces = MapScenery(runtime.GetAssets(), scenes::kWestland);
    Object& sun = set.CreateChild("Sun");
    sun.SetRotation(Euler(0, -110, 0));
    sun.Add<LightRig>();

    Object& cart = set.CreateChild("Cart", {0, kFloor, 0});
    cart.SetRotation(Euler(0, 41, 0));
    BuildModel(cart, runtime.GetAssets().Get<Model>(kCartModel));
    for (const Extra& extra : kPosse) AddExtra(set, extra);

    // Stands about ten units from the cart on the flat and looks back towards it. Drift takes this
    // place as its home when it starts.
    Object& eye = set.CreateChild("Camera", {6.6f, kFloor + 2.6f, -7.6f});
    eye.SetRotation(Euler(3, -44, 0));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 42;
    camera.skyTop = Colour::Hex(0x5F9FD6);
    camera.skyBottom = Colour::Hex(0xFFF1D6);
    eye.Add<Drift>();
}

}  // namespace railhead
