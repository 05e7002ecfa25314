#pragma once

#include "engine/ui/widget.h"

namespace railhead::ui {

struct DrawList;
class Atlas;

/// The root of a tree of widgets. Canvases do not nest.
class Canvas : public Widget {
public:
    enum class Space {
        /// Covers the screen, scaled so that at least `referenceSize` units fit each way.
        Screen,
        /// `referenceSize` units, centred on its object and read by a camera that is turned as the object is.
        /// It takes no input.
        World,
    };

    Space space = Space::Screen;
    Vec2 referenceSize{1920, 1080};
    /// Screen canvases with a higher order lie on top; among equals, the one shown later.
    int order = 0;
    /// In the world: the length of one canvas unit. At the default a unit looks about as large from the
    /// match's camera as one on the screen.
    float unitLength = 1.0f / 76;

    /// Pixels per unit. For a canvas in the world this is only how finely it is drawn.
    float ScaleFactor() const;
    /// Its size in units.
    Vec2 Extent() const;

private:
    friend class Interface;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(Atlas& atlas, DrawList& list);
    Widget* WidgetAt(Vec2 pixels, int finger);
};

}  // namespace railhead::ui
