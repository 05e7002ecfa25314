#pragma once

#include <functional>
#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace railhead::ui {

/// Clicks when it is released with the pointer inside.
class Button : public Control {
public:
    using Action = std::function<void()>;

    /// Its parts, where it has them.
    Ref<Text> label;
    Ref<Image> icon;
    /// Holds and clicks it while it is in view, uncovered, and nothing is being typed.
    std::optional<Key> shortcut;
    /// For a control that acts while it is held: true on press, false on release.
    Event<bool> held;

    /// Adds an action that is part of the screen. These run first and stay for good.
    Button& Wire(Action action);
    /// `button.Wire(manager, &Manager::OpenPanel, true)`; it ends with `target`.
    template <std::derived_from<Referable> Target, class Method, class... Args>
    Button& Wire(Target& target, Method method, Args... args) {
        wired_.Subscribe(target, [&target, method, args...] { (target.*method)(args...); });
        return *this;
    }

    /// Adds an action at run time; it ends with `owner`.
    void AddAction(Referable& owner, Action action) { added_.Subscribe(owner, std::move(action)); }
    /// Removes the actions added at run time. Safe during a click.
    void ClearActions() { added_.Clear(); }
    bool HasAction() const;

    /// Selects it and runs its actions, if it is interactable and visible.
    void Click();

private:
    void OnClick(const Pointer& /*pointer*/) override { Click(); }
    void OnHeld(bool isHeld) override { held.Raise(isHeld); }

    Event<> wired_;
    Event<> added_;
};

}  // namespace railhead::ui
