#pragma once

#include <string>
#include <vector>

#include "content/kit/labels.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace railhead::kit {

/// A card with a caption on its left. Add the control to it: `AddToggle(AddSetting(panel, "Music"),
/// "Music")`.
Image& AddSetting(Widget& parent, const Words& caption, std::string_view icon = {});

// In a column these are as wide as the column, and elsewhere of a standard width, unless `box` says
// otherwise.

TextField& AddField(Widget& parent, std::string name, const Words& placeholder, std::string_view icon = {},
                    const Box& box = {});
Slider& AddSlider(Widget& parent, std::string name, const Box& box = {});
/// Its open list has a button for each option, named "Option0", "Option1" and so on.
Dropdown& AddDropdown(Widget& parent, std::string name, std::vector<std::string> options,
                      const Box& box = {});
Toggle& AddToggle(Widget& parent, std::string name, const Box& box = {});

}  // namespace railhead::kit
