#pragma once

namespace railhead {

class AnimatorGraph;
class Assets;

/// Units a second that a character covers at a "Speed" of 1.
inline constexpr float kFullRunSpeed = 6;

/// The animator graph of every character.
///
/// "H" and "V" are the way to run, in world space, and "Speed" how fast. "Aim", "Roll" and "Melee" last while
/// they are set; "Killed", "Respawn" and "IdleStanding" are triggers. The first layer is in "TurningBlend"
/// (standing or running), "Roll", "Punch", "Death", "Respawn", or one of the poses for menus, "IdleStanding",
/// "IdleStanding2" and "IdleStanding3". Its cues are "Punch", "FinishPunch", "FinishRoll" and "FinishDeath".
const AnimatorGraph& CharacterGraph(Assets& assets);

}  // namespace railhead
