/*
 * Turns styled text into one flat list of glyphs with their advances and the places where a line
 * may break. Shape cuts the characters into runs, shapes the runs in order, then marks blanks and
 * breaks over the finished list. Characters are counted from the start of the whole text
 * throughout, so a glyph can be matched to its character across run borders. Breaks come last
 * because they depend on the following glyph, which may belong to the next run.
 */
#include "engine/ui/text/shaping.h"

#include <hb.h>
#include <linebreak.h>

namespace railhead::ui {
namespace {

/// A stretch of characters that is shaped in one go.
struct Run {
    std::size_t begin;
    std::size_t end;
    const Typeface* face;
    float size;
    bool emboldened;
};

// Runs follow one another without gaps, and a change of colour or link does not end one. With
// Font::Text, "abc" with a bold "c" gives [0, 2) and [2, 3).
std::vector<Run> SplitIntoRuns(const Fonts& fonts, Font font, const StyledText& text) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        const CharacterStyle& style = text.styles[i];
        const Font wanted = style.bold && font == Font::Text ? Font::Bold : font;
        const Typeface& face = fonts.For(wanted, text.characters[i]);
        const bool emboldened = wanted != Font::Text && fonts.IsFallback(face);
        const bool continues = !runs.empty() && runs.back().face == &face && runs.back().size == style.size &&
                               runs.back().emboldened == emboldened;
        if (!continues) runs.push_back({i, i, &face, style.size, emboldened});
        runs.back().end = i + 1;
    }
    return runs;
}

void ShapeRun(const std::vector<std::uint32_t>& characters, const Run& run, std::vector<Glyph>& glyphs) {
    // Without ligatures every letter keeps a place of its own for the caret and for colours.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                        HB_FEATURE_GLOBAL_END};
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // HarfBuzz gets the whole text with the run as a window into it, so it sees the neighbouring
    // characters and reports clusters as indices into the text, not into the run.
    hb_buffer_add_utf32(buffer.get(), characters.data(), static_cast<int>(characters.size()), run.begin,
                        static_cast<int>(run.end - run.begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script; the direction and language given above
    // stay.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(run.face->Shaper(), buffer.get(), &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* shapes = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // From font units to canvas units: at size 32 and 1000 units per em, an advance of 500 becomes
    // 16.
    const float scale = run.size / run.face->UnitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.face = run.face,
                          .id = shapes[i].codepoint,
                          .character = shapes[i].cluster,
                          .size = run.size,
                          .advance = static_cast<float>(places[i].x_advance) * scale,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) * scale,
                          .emboldened = run.emboldened});
    }
}

bool IsHangul(std::uint32_t character) {
    return character >= U'가' && character <= U'힣';
}

void MarkBreaks(const std::vector<std::uint32_t>& characters, std::vector<Glyph>& glyphs) {
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Glyph& glyph = glyphs[i];
        const std::uint32_t own = characters[glyph.character];
        glyph.blank = own == U' ' || own == U'\n' || own == U'\u3000';
        if (own == U'\n') {
            glyph.advance = 0;
            glyph.breakAfter = Glyph::Break::Forced;
        } else if (i + 1 < glyphs.size() && glyphs[i + 1].character > glyph.character) {
            // A glyph may cover several characters, so the break is read after the last of them:
            // one that begins at 4, with the next at 6, reads breaks[5]. Where several glyphs
            // share a character, only the last of them gets here, which keeps the group on one
            // line.
            const std::size_t next = glyphs[i + 1].character;
            // Korean is written with spaces, and reads best when broken at them.
            const bool insideWord = IsHangul(own) && IsHangul(characters[next]);
            if (breaks[next - 1] == LINEBREAK_ALLOWBREAK && !insideWord)
                glyph.breakAfter = Glyph::Break::Allowed;
        }
    }
}

}  // namespace

std::vector<Glyph> Shape(const Fonts& fonts, Font font, const StyledText& text) {
    if (text.characters.empty()) return {};
    const std::vector<std::uint32_t> characters(text.characters.begin(), text.characters.end());
    std::vector<Glyph> glyphs;
    for (const Run& run : SplitIntoRuns(fonts, font, text)) ShapeRun(characters, run, glyphs);
    MarkBreaks(characters, glyphs);
    return glyphs;
}

}  // namespace railhead::ui
