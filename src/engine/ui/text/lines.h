#pragma once

#include <span>

#include "engine/ui/text/shaping.h"

namespace railhead::ui {

/// A line's height for each unit of its largest text size.
inline constexpr float kLineSpacing = 1.25f;

/// The glyphs [begin, end) of a text.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the white space at its end.
    float width = 0;
    float largestSize = 0;
};

struct Lines {
    std::vector<Line> lines;
    Vec2 size{};
    /// A word was wider than a line and had to be broken.
    bool splitsWord = false;
};

Lines BreakLines(std::span<const Glyph> glyphs, float width);

/// Text made to fit a rectangle.
struct FittedLines {
    /// In the glyphs' own units, which `scale` takes to the rectangle's.
    Lines lines;
    float scale = 1;
    /// It did not fit even at the smallest scale: lines were dropped, or are still too wide.
    bool overflows = false;
};

FittedLines FitLines(std::span<const Glyph> glyphs, Vec2 room, bool wrap, float smallestScale);

}  // namespace railhead::ui
