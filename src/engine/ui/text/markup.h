#pragma once

// Rich text: <b>, <size=32> or <size=80%>, <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red>, and <link=id>,
// each ended by its closing tag or the end of the text. Anything else in angle brackets is shown as it
// stands.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace railhead::ui {

/// Markup that shows `text` exactly. Everything a player wrote goes into markup through this.
std::string Literal(std::string_view text);
/// `markup` in a colour.
std::string Coloured(std::string_view markup, Colour colour);
/// "#RRGGBB", "#RRGGBBAA" or a common name.
std::optional<Colour> ParseColour(std::string_view text);

/// What the tags say about one character.
struct CharacterStyle {
    float size = 0;
    bool bold = false;
    std::optional<Colour> colour;
    /// An index into `StyledText::links`, or -1.
    int link = -1;
};

struct StyledText {
    std::u32string characters;
    /// One for each character.
    std::vector<CharacterStyle> styles;
    std::vector<std::string> links;
};

StyledText ParseMarkup(std::string_view markup, float size, bool upperCase = false);

}  // namespace railhead::ui
