#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace railhead::ui {

/// Which part of an image `fillAmount` shows.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// A picture, or a plain rectangle of colour.
class Image : public Widget {
public:
    /// The name of a picture asset, such as "icons/mic"; empty for plain colour.
    std::string picture;
    Colour tint = kWhite;
    /// Multiplies the tint toward the lower edge.
    Colour shade = kWhite;
    /// Above 0 the picture is nine-sliced: its quarters become corners of this size, in units, and its centre
    /// lines are stretched between them.
    float corner = 0;
    /// How far the picture reaches past the widget on every side, for a shadow or a glow.
    float outset = 0;
    /// Shows the picture as large as fits without distorting it.
    bool keepsAspect = false;
    Fill fill = Fill::FromLeft;
    /// 0 to 1. A radial fill starts at the top.
    float fillAmount = 1;

protected:
    void Paint(Painter& painter) override;
    virtual Colour ShownTint() const { return tint; }
};

}  // namespace railhead::ui
