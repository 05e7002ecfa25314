#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace railhead::ui {

/// A widget that is operated. Its own image is its background, and shows hover, press and disabled.
class Control : public Image, public PressHandler, public HoverHandler {
public:
    /// When false it is dimmed and does nothing, but still covers what lies under it.
    bool interactable = true;
    /// Left empty: a lighter `tint`.
    std::optional<Colour> hoverTint;
    float pressedScale = 1;
    float disabledOpacity = 0.45f;

    Control() { catches = Catches::Everything; }

    bool IsHeld() const { return holders_ > 0; }

protected:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisable() override;
    Colour ShownTint() const override;
    /// Called when the first finger lands and the last one leaves.
    virtual void OnHeld(bool /*held*/) {}

private:
    void OnHover(bool inside) override { hovered_ = inside; }
    void Emphasise(float& opacity, float& scale) const override;

    int holders_ = 0;
    bool hovered_ = false;
};

}  // namespace railhead::ui
