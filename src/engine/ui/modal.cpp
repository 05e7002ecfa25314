/*
 * Takes typing away from what lies outside it when enabled, and raises `dismissed` for clicks on
 * itself.
 */
#include "engine/ui/modal.h"

#include "engine/core/runtime.h"
#include "engine/ui/interface.h"

namespace railhead::ui {

void Modal::OnEnable() {
    Image::OnEnable();
    GetRuntime().Use<Interface>().KeepTypingWithin(GetObject());
}

void Modal::OnClick(const Pointer& pointer) {
    auto& interface = GetRuntime().Use<Interface>();
    const auto onBackdrop = [&](Vec2 position) {
        return interface.WidgetAt(position, pointer.finger) == this;
    };
    // A press or release that landed on a child can bubble up here.
    if (onBackdrop(pointer.pressPosition) && onBackdrop(pointer.position)) dismissed.Raise();
}

}  // namespace railhead::ui
