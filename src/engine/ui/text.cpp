/*
 * Turns markup into positioned glyphs in cached stages and paints them. Set drops the cache when
 * the text changes; Shaped parses, shapes and measures; Placed then breaks, shrinks and positions
 * the lines for the widget's current size. The style is a public field that can change
 * unannounced, so each stage compares a key of what it was made for with the present one.
 * Painting, links and overflow need Placed, while measuring and the one-line offsets stop at
 * Shaped.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/core/runtime.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/lines.h"
#include "engine/ui/text/unicode.h"

namespace railhead::ui {
namespace {

/// Half the height of a capital, for each unit of size: capitals are centred in their line.
constexpr float kHalfCapital = 0.355f;
// A floor for style.smallest: FitLines shrinks until it reaches its limit and divides by the
// scale, so a limit of 0 must not get there.
constexpr float kSmallestScale = 0.05f;

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;
};

// Holds what changes the glyphs themselves. Colours, outline and shadow are left out because Paint
// reads them afresh.
auto ShapingKey(const TextStyle& style) {
    return std::tuple(style.font, style.size, style.upperCase);
}

// Widths of 100.001 and 100.004 both round to 6400 and so share one placing.
auto PlacingKey(const TextStyle& style, Vec2 room) {
    // Rounded, because the size of a moving widget wavers in its last digits.
    constexpr float kSteps = 64;
    return std::tuple(glm::round(room * kSteps), style.align, style.verticalAlign, style.wrap,
                      style.smallest);
}

/// Drops glyphs from the end of a line until an ellipsis fits after it, and returns the new width.
float EndInEllipsis(std::vector<Glyph>& line, const Fonts& fonts, Font font, float room) {
    const Glyph last = line.back();
    Glyph ellipsis = Shape(fonts, font, ParseMarkup("…", last.size)).front();
    // Styles are looked up by character, so the ellipsis takes on the colour and link of the
    // line's last glyph.
    ellipsis.character = last.character;
    float width = ellipsis.advance;
    for (const Glyph& glyph : line) width += glyph.advance;
    // Blanks go too, so that the ellipsis follows a visible glyph. With four glyphs of 30, an
    // ellipsis of 20 and room for 100, the width falls from 140 to 80 and two glyphs stay. If none
    // fits, the ellipsis stands alone, even when it is too wide.
    while (!line.empty() && (width > room || line.back().blank)) {
        width -= line.back().advance;
        line.pop_back();
    }
    line.push_back(ellipsis);
    return width;
}

}  // namespace

/// The work done on the current text so far, each stage with what it was done for.
struct Text::Typeset {
    decltype(ShapingKey({})) shapedFor;
    StyledText styled;
    std::vector<Glyph> glyphs;
    Vec2 unwrappedSize{};

    // No real width is negative, so the first comparison fails and the height gets computed.
    float wrappedFor = -1;
    float wrappedHeight = 0;

    std::optional<decltype(PlacingKey({}, {}))> placedFor;
    std::vector<PlacedGlyph> placed;
    float scale = 1;
    bool overflows = false;
};

// Defined here, where Typeset is complete, because the unique_ptr has to be able to delete it.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view markup) {
    Set(markup, false);
}

void Text::SetLiteral(std::string_view text) {
    Set(text, true);
}

void Text::Set(std::string_view text, bool literal) {
    if (text == text_ && literal == literal_) return;
    text_ = text;
    literal_ = literal;
    typeset_.reset();
}

StyledText Text::Parse() const {
    return ParseMarkup(literal_ ? Literal(text_) : text_, style.size, style.upperCase);
}

std::string Text::ShownText() const {
    return EncodeUtf8(Parse().characters);
}

Text::Typeset& Text::Shaped() {
    if (typeset_ && typeset_->shapedFor == ShapingKey(style)) return *typeset_;
    const Fonts& fonts = Fonts::Of(GetRuntime().GetAssets());
    // Replaces the whole Typeset, so wrapping and placing done with the old glyphs cannot outlive
    // them.
    typeset_ = std::make_unique<Typeset>(Typeset{ShapingKey(style), Parse()});
    typeset_->glyphs = Shape(fonts, style.font, typeset_->styled);
    typeset_->unwrappedSize = BreakLines(typeset_->glyphs, std::numeric_limits<float>::infinity()).size;
    return *typeset_;
}

Text::Typeset& Text::Placed() {
    Typeset& set = Shaped();
    const Vec2 room = PlacedSize();
    if (set.placedFor == PlacingKey(style, room)) return set;

    const FittedLines fitted =
        FitLines(set.glyphs, room, style.wrap, std::max(style.smallest, kSmallestScale));
    set.placedFor = PlacingKey(style, room);
    set.scale = fitted.scale;
    set.overflows = fitted.overflows;
    set.placed.clear();

    // Lines are laid out in unscaled glyph units and multiplied by the scale when stored: a room
    // of 300 at scale 0.75 counts as 400.
    const Vec2 ownRoom = room / set.scale;
    float top = ownRoom.y - Lead(style.verticalAlign, ownRoom.y - fitted.lines.size.y);
    for (const Line& line : fitted.lines.lines) {
        std::vector<Glyph> glyphs(set.glyphs.begin() + line.begin, set.glyphs.begin() + line.end);
        float width = line.width;
        // Glyphs left over after the last kept line mean that FitLines dropped lines, so this one
        // needs the ellipsis even if it is narrow enough.
        const bool moreFollows = &line == &fitted.lines.lines.back() && line.end < set.glyphs.size();
        if (fitted.overflows && (moreFollows || width > ownRoom.x)) {
            width = EndInEllipsis(glyphs, Fonts::Of(GetRuntime().GetAssets()), style.font, ownRoom.x);
        }
        // The pen sits on the baseline, half a line plus half a capital below the top: for size 32
        // that is 20 + 11.36 units.
        Vec2 pen(Lead(style.align, ownRoom.x - width),
                 top - line.largestSize * (kLineSpacing / 2 + kHalfCapital));
        for (const Glyph& glyph : glyphs) {
            set.placed.push_back({glyph, (pen + glyph.offset) * set.scale});
            pen.x += glyph.advance;
        }
        top -= line.largestSize * kLineSpacing;
    }
    return set;
}

float Text::ContentWidth() {
    return text_.empty() ? 0 : Shaped().unwrappedSize.x;
}

float Text::ContentHeight(float width) {
    // An empty text still claims the height of one line, 40 units at size 32, so a layout does not
    // jump when the first character arrives.
    if (text_.empty()) return style.size * kLineSpacing;
    Typeset& set = Shaped();
    if (!style.wrap || width >= set.unwrappedSize.x) return set.unwrappedSize.y;
    // One width is remembered, which spares breaking the lines again when the same one is asked
    // for repeatedly.
    if (set.wrappedFor != width) set.wrappedHeight = BreakLines(set.glyphs, width).size.y;
    set.wrappedFor = width;
    return set.wrappedHeight;
}

void Text::Paint(Painter& painter) {
    if (text_.empty() || style.colour.a <= 0) return;
    const Typeset& set = Placed();
    const auto colourOf = [&](const Glyph& glyph) {
        const std::optional<Colour>& tagged = set.styled.styles[glyph.character].colour;
        // A tag replaces the colour but its alpha is multiplied, so fading the style fades tagged
        // words as well: 0.5 in both gives 0.25.
        return tagged ? tagged->WithAlpha(tagged->a * style.colour.a) : style.colour;
    };
    const auto paintEdge = [&](float drop) {
        for (const auto& [glyph, pen] : set.placed) {
            const Colour colour = style.edgeColour.WithAlpha(style.edgeColour.a * colourOf(glyph).a);
            painter.Draw(glyph, pen - Vec2(0, drop * set.scale), set.scale, colour,
                         style.outline * set.scale);
        }
    };
    // Shadow, outline and faces are separate passes over the whole text, so that a glyph's edge
    // does not cover its neighbour's face.
    if (style.shadow != 0) paintEdge(style.shadow);
    if (style.outline > 0) paintEdge(0);
    for (const auto& [glyph, pen] : set.placed) painter.Draw(glyph, pen, set.scale, colourOf(glyph), 0);
}

std::optional<std::string> Text::LinkAt(Vec2 pixels) {
    const Vec2 point = ToScreen().Inverse()(pixels);
    const Typeset& set = Placed();
    for (const auto& [glyph, pen] : set.placed) {
        const Vec2 size = Vec2(glyph.advance, glyph.size * kLineSpacing) * set.scale;
        // From the baseline up to the middle of the capitals, then down half a line: the box spans
        // the full line height, so a press between letters still hits the link.
        const Vec2 corner = pen + Vec2(0, glyph.size * set.scale * kHalfCapital - size.y / 2);
        const int link = set.styled.styles[glyph.character].link;
        if (link >= 0 && Rect{corner, corner + size}.Contains(point)) return set.styled.links[link];
    }
    return std::nullopt;
}

bool Text::Overflows() {
    Size();
    return Placed().overflows;
}

std::u32string Text::MissingGlyphs() {
    const Typeset& set = Shaped();
    std::u32string missing;
    for (const Glyph& glyph : set.glyphs) {
        // Glyph 0 is the font's mark for a character it lacks. A character that is missing twice
        // is listed twice.
        if (glyph.id == 0 && !glyph.blank) missing += set.styled.characters[glyph.character];
    }
    return missing;
}

// Indices count shown characters, not bytes of markup. One past the end gives the full width.
float Text::OffsetOf(std::size_t index) {
    float offset = 0;
    for (const Glyph& glyph : Shaped().glyphs) {
        if (glyph.character < index) offset += glyph.advance;
    }
    return offset;
}

// A position belongs to the nearer side of a glyph: with advances of 10, offset 4 gives the first
// character, 12 the second and 16 the end of a text of two.
std::size_t Text::IndexAt(float offset) {
    const Typeset& set = Shaped();
    for (const Glyph& glyph : set.glyphs) {
        if (offset < glyph.advance / 2) return glyph.character;
        offset -= glyph.advance;
    }
    return set.styled.characters.size();
}

}  // namespace railhead::ui
