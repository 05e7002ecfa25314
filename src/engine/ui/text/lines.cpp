/*
 * Breaks shaped glyphs into lines and shrinks them until they fit a rectangle. FitLines tries
 * BreakLines at ever smaller scales, and BreakLines takes one line after another, each starting
 * where the last ended. The glyphs keep their units throughout; the room is divided by the scale
 * instead.
 */
#include "engine/ui/text/lines.h"

#include <limits>

namespace railhead::ui {
namespace {

/// Absorbs the rounding between measuring a text and placing it.
constexpr float kTolerance = 0.1f;
// Down to a limit of 0.6 this makes at most ten attempts, the last at the limit itself.
constexpr float kShrinkStep = 0.94f;

/// Takes as many glyphs from `begin` as fit, and at least one.
Line TakeLine(std::span<const Glyph> glyphs, std::size_t begin, float width, bool& splitsWord) {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (const Glyph& glyph : glyphs.subspan(begin)) {
        pen += glyph.advance;
        // Blanks and marks without advance never start a line, so spaces may hang over the edge.
        // Requiring one glyph per line keeps BreakLines advancing.
        if (!glyph.blank && glyph.advance > 0 && pen > width + kTolerance && line.end > begin) {
            splitsWord |= !atLastBreak;
            // Goes back to the last allowed break: at width 50 with advances of 10, "abc defg"
            // yields "abc" and its space, and "defg" starts the next line.
            return atLastBreak.value_or(line);
        }
        ++line.end;
        line.largestSize = std::max(line.largestSize, glyph.size);
        if (!glyph.blank) line.width = pen;
        if (glyph.breakAfter == Glyph::Break::Forced) break;
        if (glyph.breakAfter == Glyph::Break::Allowed) atLastBreak = line;
    }
    return line;
}

/// The air above the first line and below the last may stick out.
bool FitsHeight(const Lines& text, float height) {
    // A single line of size 32 is 40 high, yet fits a height of 32.
    const float air = text.lines.empty() ? 0 : text.lines.front().largestSize * (kLineSpacing - 1);
    return text.size.y - air <= height + kTolerance;
}

}  // namespace

Lines BreakLines(std::span<const Glyph> glyphs, float width) {
    Lines text;
    for (std::size_t begin = 0; begin < glyphs.size(); begin = text.lines.back().end) {
        const Line& line = text.lines.emplace_back(TakeLine(glyphs, begin, width, text.splitsWord));
        text.size = {std::max(text.size.x, line.width), text.size.y + line.largestSize * kLineSpacing};
    }
    return text;
}

FittedLines FitLines(std::span<const Glyph> glyphs, Vec2 room, bool wrap, float smallestScale) {
    std::optional<FittedLines> withSplitWord;
    FittedLines fitted;
    while (true) {
        const Vec2 ownRoom = room / fitted.scale;
        fitted.lines = BreakLines(glyphs, wrap ? ownRoom.x : std::numeric_limits<float>::infinity());
        if (fitted.lines.size.x <= ownRoom.x + kTolerance && FitsHeight(fitted.lines, ownRoom.y)) {
            if (!fitted.lines.splitsWord) return fitted;
            // Remembers the largest scale that fits with a broken word. It is used when no smaller
            // scale fits with its words whole.
            if (!withSplitWord) withSplitWord = fitted;
        }
        if (fitted.scale <= smallestScale) break;
        fitted.scale = std::max(smallestScale, fitted.scale * kShrinkStep);
    }
    if (withSplitWord) return *withSplitWord;

    fitted.overflows = true;
    Lines& text = fitted.lines;
    // Drops lines from the bottom but keeps one, however tall. The glyphs left after the last line
    // tell Text::Placed to add an ellipsis.
    while (text.lines.size() > 1 && !FitsHeight(text, room.y / fitted.scale)) {
        text.size.y -= text.lines.back().largestSize * kLineSpacing;
        text.lines.pop_back();
    }
    return fitted;
}

}  // namespace railhead::ui
