#include "content/match/hud/combat_feedback.h"

#include "content/kit/kit.h"
#include "engine/core/registry.h"
#include "game/match/damage/health_reference.h"
#include "game/match/hud/damage_text.h"
#include "game/match/hud/hit_direction_manager.h"
#include "game/match/local_player_data.h"

namespace railhead {
namespace {

using namespace kit;

/// How far from the middle of the screen the chevron sits: round the avatar, clear of it.
constexpr float kMarkerRadius = 230;
/// Along the way it points, and across.
constexpr Vec2 kPointerSize{136, 72};
/// The camera looks down at this pitch; the number leans back to face it.
constexpr float kCameraPitch = 50;
constexpr Vec2 kNumberSize{200, 90};

}  // namespace

void BuildHitDirectionMarker(Object& root) {
    Widget& pointer = root.Add<Widget>([](Widget& widget) {
        widget.box = {.anchor = kCentre, .size = {0, 0}};
    });
    AddGlow(pointer, kOtherSide.WithAlpha(0.6f),
            {.anchor = kCentre, .position = {0, kMarkerRadius}, .size = {210, 170}});
    // The triangle of "play" points along its own x: drawn long and narrow, then given a quarter turn, it is
    // an arrowhead that points out from the middle.
    Image& tip = AddIcon(pointer, "play", 0, kOtherSide,
                         {.anchor = kCentre, .position = {0, kMarkerRadius}, .size = kPointerSize});
    tip.keepsAspect = false;
    tip.GetObject().SetLocalRotation(Euler(0, 0, 90));
    root.Add<HitDirection>();
}

void BuildDamageText(Object& root) {
    Object& face = root.CreateChild("Canvas");
    face.SetLocalRotation(Euler(kCameraPitch, 0, 0));
    Canvas& canvas = AddWorldCanvas(face, kNumberSize);
    Text& amount = AddLabel(canvas, "", Centred(Tinted(Sized(kHudText, 60), kBrass)), {.anchor = kFill});
    amount.style.outline = 6;
    root.Add<DamageText>([&](DamageText& text) { text.amount = amount; });
}

void AddDamageModel(Object& match, ui::Widget& hud) {
    match.Add<HealthReference>();
    match.Add<PlayerHealthReference>();
    match.Add<LocalPlayerData>();
    Widget& markers = AddGroup(hud, "HitDirectionMarkers");
    match.Add<HitDirectionManager>(
        [&](HitDirectionManager& manager) { manager.markersParent = markers.GetObject(); });
}

void RegisterCombatFeedback(Registry& registry) {
    registry.AddTemplate(HitDirectionManager::kMarkerTemplate, BuildHitDirectionMarker);
    registry.AddTemplate("particles/DamageText", BuildDamageText);
}

}  // namespace railhead
