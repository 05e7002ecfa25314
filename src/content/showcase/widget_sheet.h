#pragma once

namespace railhead {

class Object;

/// Makes `root` a screen with every part of the kit on it, in five scripts: for judging them side by side.
void BuildWidgetSheet(Object& root);

}  // namespace railhead
