#pragma once

#include <set>
#include <string>

namespace railhead::ui {

class Interface;

/// Flaws of the screens that were looked at.
struct Audit {
    /// Characters that no font has, as "U+1F600".
    std::set<std::string> missingGlyphs;
    /// The names of pictures that images ask for and no asset has. Drawing one of them throws.
    std::set<std::string> missingPictures;
    /// The paths of texts that do not fit their widget or reach off the screen.
    std::set<std::string> overflowingTexts;
    /// The paths of visible, interactable buttons that do nothing.
    std::set<std::string> deadButtons;

    /// Adds the flaws of everything that is visible now.
    void Inspect(const Interface& interface);
};

}  // namespace railhead::ui
