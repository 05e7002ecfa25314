#include "content/match/hud/combat_feedback.h"

#include "content/kit/kit.h"
#include "engine/core/registry.h"
#include "game/match/hud/damage_text.h"
#include "game/match/hud/hit_direction_manager.h"

namespace railhead {
namespace {

using namespace kit;

/// How far from the middle of the screen the chevron sits: round the avatar, clear of it.
constexpr float kMarkerRadius = 230;
constexpr float kChevronSize = 84;
/// The camera looks down at this pitch; the number leans back to face it.
constexpr float kCameraPitch = 50;
constexpr Vec2 kNumberSize{160, 70};

}  // namespace

void BuildHitDirectionMarker(Object& root) {
    Widget& pointer = root.Add<Widget>([](Widget& widget) {
        widget.box = {.anchor = kCentre, .size = {0, 0}};
    });
    AddGlow(pointer, kOtherSide.WithAlpha(0.55f),
            {.anchor = kCentre, .position = {0, kMarkerRadius}, .size = {150, 110}});
    AddIcon(pointer, "up", kChevronSize, kOtherSide, {.anchor = kCentre, .position = {0, kMarkerRadius}});
    root.Add<HitDirection>();
}

void BuildDamageText(Object& root) {
    Object& face = root.CreateChild("Canvas");
    face.SetLocalRotation(Euler(kCameraPitch, 0, 0));
    Canvas& canvas = AddWorldCanvas(face, kNumberSize);
    Text& amount = AddLabel(canvas, "", Centred(Tinted(Sized(kHudText, 44), kBrass)), {.anchor = kFill});
    amount.style.outline = 5;
    root.Add<DamageText>([&](DamageText& text) { text.amount = amount; });
}

void RegisterCombatFeedback(Registry& registry) {
    registry.AddTemplate(HitDirectionManager::kMarkerTemplate, BuildHitDirectionMarker);
    registry.AddTemplate("particles/DamageText", BuildDamageText);
}

}  // namespace railhead
