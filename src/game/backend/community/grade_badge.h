#pragma once

namespace railhead {

namespace ui {
class Image;
}

/// Shows a grade on a badge: the profile's picture of it, in a colour from bronze through silver to gold. Any
/// number is taken, since peers and the service may send one out of range.
void ShowGrade(ui::Image& badge, int grade);

}  // namespace railhead
