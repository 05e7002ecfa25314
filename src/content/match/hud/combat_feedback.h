#pragma once

namespace railhead {

namespace ui {
class Widget;
}
class Object;
class Registry;

/// A pointer at the middle of the HUD whose chevron, some way out, turns toward where a hit came from.
void BuildHitDirectionMarker(Object& root);
/// A number that floats up from a hit.
void BuildDamageText(Object& root);

/// Gives a map scene what hits and deaths need: the two caches of what can be hurt, the match's own record
/// and the hit markers, which turn round the middle of `hud`.
void AddDamageModel(Object& match, ui::Widget& hud);

/// "UI/HitDirectionMarker" and "particles/DamageText".
void RegisterCombatFeedback(Registry& registry);

}  // namespace railhead
