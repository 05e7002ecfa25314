#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Image;
class ScrollView;
class Text;
}  // namespace ui

/// One level of the tier timeline: its number, what it brings, and a model of a weapon that it brings.
class ProgressionTimelineTemplate : public Behaviour {
public:
    /// Its parent is the image that marks the current level.
    Ref<ui::Text> levelText;
    Ref<ui::Text> title;
    Ref<ui::Image> image;
    Ref<ui::Image> levelIcon;
    /// Shows whatever model is put under `weaponStand`.
    Ref<Object> WeaponModel;
    Ref<Object> weaponStand;
};

/// The scroll view of the tier timeline, which brings the current level's row into view each time it opens.
class TierProgression : public Behaviour {
public:
    Ref<ui::ScrollView> scrollRect;
    /// Its children are the rows, in the order of their levels.
    Ref<Object> contentPanel;

private:
    void OnEnable() override;
};

}  // namespace railhead
