#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/widget.h"

namespace railhead::ui {

/// How a text looks. Lengths are in canvas units.
struct TextStyle {
    Font font = Font::Text;
    float size = 32;
    Colour colour = kWhite;
    Align align = Align::Start;
    Align verticalAlign = Align::Centre;
    bool wrap = false;
    bool upperCase = false;
    /// How far it may shrink to fit, as a fraction of its size. What still does not fit ends in an ellipsis.
    float smallest = 0.6f;
    /// Being cut short is expected, as for a player's name, and no fault of the layout.
    bool mayBeCut = false;
    float outline = 0;
    /// How far below the text its shadow lies.
    float shadow = 0;
    /// Of the outline and the shadow.
    Colour edgeColour = kBlack;
};

/// Rich text (see text/markup.h). It is not shaped until it is drawn or measured.
class Text : public Widget {
public:
    TextStyle style;

    Text();
    ~Text() override;

    void SetText(std::string_view markup);
    /// Shows `text` exactly, tags and all: for names and whatever else a player wrote.
    void SetLiteral(std::string_view text);
    /// As it was given to either.
    const std::string& GetText() const { return text_; }
    /// What a reader sees: without tags, and in upper case if the style says so.
    std::string ShownText() const;

    /// The id of the link at this screen position.
    std::optional<std::string> LinkAt(Vec2 pixels);
    /// It does not fit its widget even when shrunk.
    bool Overflows();
    /// The characters that no font has.
    std::u32string MissingGlyphs();

    /// For a text of one line: how far from its start the character at `index` begins, and the reverse.
    float OffsetOf(std::size_t index);
    std::size_t IndexAt(float offset);

private:
    struct Typeset;

    void Paint(Painter& painter) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Set(std::string_view text, bool literal);
    StyledText Parse() const;
    Typeset& Shaped();
    Typeset& Placed();

    std::string text_;
    bool literal_ = false;
    std::unique_ptr<Typeset> typeset_;
};

}  // namespace railhead::ui
