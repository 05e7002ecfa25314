#pragma once

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"

namespace railhead::ui {

/// One shape of a typeface in a text. Lengths are in canvas units, before any shrinking.
struct Glyph {
    enum class Break : std::uint8_t { Never, Allowed, Forced };

    const Typeface* face = nullptr;
    /// 0 is the typeface's sign for a character it lacks.
    std::uint32_t id = 0;
    /// The index of the character that it begins with.
    std::uint32_t character = 0;
    float size = 0;
    float advance = 0;
    Vec2 offset{};
    /// Whether a line may end after it.
    Break breakAfter = Break::Never;
    /// White space, which may hang past the end of a line.
    bool blank = false;
    /// Bold in a typeface that has no bold of its own.
    bool emboldened = false;
};

/// Left to right, with kerning, accents and fallback typefaces.
std::vector<Glyph> Shape(const Fonts& fonts, Font font, const StyledText& text);

}  // namespace railhead::ui
