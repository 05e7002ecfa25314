#pragma once

namespace railhead {

class Object;
class Registry;

/// A pointer at the middle of the HUD whose chevron, some way out, turns toward where a hit came from.
void BuildHitDirectionMarker(Object& root);
/// A number that floats up from a hit.
void BuildDamageText(Object& root);

/// "UI/HitDirectionMarker" and "particles/DamageText".
void RegisterCombatFeedback(Registry& registry);

}  // namespace railhead
