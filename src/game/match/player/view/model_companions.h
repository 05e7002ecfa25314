#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace railhead {

class Animator;
class MeshRenderer;

/// The mesh of a weapon model that a weapon skin replaces.
class MeshReference : public Behaviour {
public:
    Ref<MeshRenderer> meshFilter;

    /// A skin that is not shipped shows skin 0; without that either, the mesh stays.
    void ShowSkin(std::string_view weapon, int index);
};

/// Hands the weapon on its object the model that the template already holds in hand.
class SetReferences : public Behaviour {
public:
    Ref<Object> weapon;

private:
    void OnCreate() override;
};

/// Hears the cues of the character's clips, from the animator on or above its object.
class AnimationEvents : public Behaviour {
public:
    void Punch();
    void FinishPunch();
    // `PlayerMove` and `PlayerHealth` time these two themselves.
    void FinishRoll() {}
    void FinishDeath() {}

private:
    void OnCreate() override;
    void OnCue(std::string_view cue);

    Ref<Animator> animator_;
};

/// A label for whoever puts a template together.
class EditorReference : public Behaviour {
public:
    std::string id;
};

}  // namespace railhead
