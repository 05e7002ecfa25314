/*
 * Parses a small tag language into characters with a style for each. Parser keeps a stack for each
 * property: an opening tag pushes, a closing tag pops its own stack, so tags may overlap without
 * nesting. Whatever is not a complete, known tag with a valid value stays visible as text. Literal
 * works the other way and escapes a text so that the parser finds no tags in it.
 */
#include "engine/ui/text/markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "base/numbers.h"
#include "engine/ui/text/unicode.h"

namespace railhead::ui {
namespace {

// Counts the brackets. It also bounds the search that each opening bracket sets off.
constexpr std::size_t kLongestTag = 512;
constexpr float kLargestSize = 400;

// Read by TakeCharacter and written by Literal, so both directions agree. The escapes must be in
// lower case, as only the text's letters are folded.
constexpr std::array<std::pair<char32_t, std::u32string_view>, 4> kEscapes{
    {{U'<', U"&lt;"}, {U'>', U"&gt;"}, {U'"', U"&quot;"}, {U'&', U"&amp;"}}};

// Lighter than their usual values where those would be hard to read on a dark panel.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 13> kColourNames{{
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"grey", 0xA0A0A0},
    {"red", 0xF0483E},
    {"orange", 0xFFA526},
    {"yellow", 0xFFE14D},
    {"lime", 0x8BE04E},
    {"green", 0x5FBF4A},
    {"aqua", 0x4DE8F0},
    {"cyan", 0x4DE8F0},
    {"lightblue", 0xADD8E6},
    {"blue", 0x3FA7F5},
    {"purple", 0xB57BEE},
}};

/// Takes one character, which may be an escape in either case, off the front.
char32_t TakeCharacter(std::u32string_view& text) {
    const auto sameLetter = [](char32_t lower, char32_t any) {
        return lower == (any >= U'A' && any <= U'Z' ? any - U'A' + U'a' : any);
    };
    for (const auto& [character, escape] : kEscapes) {
        if (!std::ranges::equal(escape, text.substr(0, escape.size()), sameLetter)) continue;
        text.remove_prefix(escape.size());
        return character;
    }
    // An ampersand that begins no known escape is an ordinary character. The text must not be
    // empty here.
    const char32_t character = text.front();
    text.remove_prefix(1);
    return character;
}

std::string TagValue(std::u32string_view text) {
    // Quotes come off only as a pair and before escapes are decoded, so an escaped quote at either
    // end stays part of the value.
    if (text.size() >= 2 && text.front() == U'"' && text.back() == U'"')
        text = text.substr(1, text.size() - 2);
    std::u32string value;
    while (!text.empty()) value += TakeCharacter(text);
    return EncodeUtf8(value);
}

class Parser {
public:
    Parser(float size, bool upperCase) : sizes_{size}, upperCase_(upperCase) {}

    StyledText Parse(std::u32string_view text) {
        while (!text.empty()) {
            if (!TakeTag(text)) Append(TakeCharacter(text));
        }
        // Moves the result out, so a Parser serves for one text.
        return std::move(result_);
    }

private:
    bool TakeTag(std::u32string_view& text) {
        if (text.front() != U'<') return false;
        // Meeting another opening bracket first means that this one was plain text; the later one
        // gets its own chance as a tag.
        const std::size_t end = text.substr(0, kLongestTag).find_first_of(U"<>", 1);
        if (end == text.npos || text[end] != U'>') return false;

        const std::u32string_view tag = text.substr(1, end - 1);
        const std::size_t equals = tag.find(U'=');
        const std::string name = ToLower(EncodeUtf8(tag.substr(0, equals)));
        const bool known =
            equals == tag.npos ? ApplyBare(name) : Open(name, TagValue(tag.substr(equals + 1)));
        // The text is consumed only on success. Otherwise Parse appends the bracket alone and goes
        // on with what follows it.
        if (known) text.remove_prefix(end + 1);
        return known;
    }

    bool ApplyBare(std::string_view name) {
        if (name == "b") return Push(bold_, std::optional(true));
        if (name == "/b") return Pop(bold_);
        if (name == "/size") return Pop(sizes_);
        if (name == "/color") return Pop(colours_);
        return name == "/link" && Pop(links_);
    }

    bool Open(std::string_view name, const std::string& value) {
        if (name == "size") return Push(sizes_, ParseSize(value));
        if (name == "color") return Push(colours_, ParseColour(value));
        if (name != "link") return false;
        // Stored before the value is added, so the size is the index that the value is about to
        // get.
        links_.push_back(static_cast<int>(result_.links.size()));
        result_.links.push_back(value);
        return true;
    }

    std::optional<float> ParseSize(std::string_view value) const {
        const bool relative = value.ends_with('%');
        const std::optional<double> number = ParseDouble(value.substr(0, value.size() - relative));
        if (!number) return std::nullopt;
        // Percentages refer to the base size, not to the enclosing tag: with a base of 32, 150% is
        // 48 even inside another size.
        const double size = relative ? sizes_.front() * *number / 100 : *number;
        // Not-a-number fails these comparisons and is refused too.
        return size >= 1 && size <= kLargestSize ? std::optional<float>(size) : std::nullopt;
    }

    // An invalid value pushes nothing and returns false, which leaves the tag visible.
    static bool Push(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Pop(auto& stack) {
        // The plain style is never popped, so back() is valid and a stray closing tag shows as
        // text.
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }

    void Append(char32_t character) {
        // Dropped so that a Windows line ending makes one break, not a break and a space.
        if (character == U'\r') return;
        if (character != U'\n' && IsControl(character)) character = U' ';
        if (upperCase_) {
            AppendUpper(character, result_.characters);
        } else {
            result_.characters += character;
        }
        // Gives the current style to however many characters were just added. Styles and
        // characters must stay equally long, as Text looks up styles by character index.
        result_.styles.resize(result_.characters.size(),
                              {sizes_.back(), bold_.back(), colours_.back(), links_.back()});
    }

    // The first entry of each stack is the plain style.
    std::vector<float> sizes_;
    std::vector<bool> bold_{false};
    std::vector<std::optional<Colour>> colours_{std::nullopt};
    // Indices into the result's links; -1 means no link, which Text::LinkAt tests for.
    std::vector<int> links_{-1};
    bool upperCase_;
    StyledText result_;
};

}  // namespace

std::string Literal(std::string_view text) {
    std::string escaped;
    // Going byte by byte is enough: the escaped characters are ASCII, and no byte of a longer
    // UTF-8 sequence is.
    for (const char byte : text) {
        const auto escape =
            std::ranges::find(kEscapes, static_cast<char32_t>(byte), [](auto& e) { return e.first; });
        escaped += escape == kEscapes.end() ? std::string(1, byte) : EncodeUtf8(escape->second);
    }
    return escaped;
}

std::string Coloured(std::string_view markup, Colour colour) {
    // Clamping keeps each channel to two hexadecimal digits, so ParseColour finds the eight it
    // expects.
    const auto byte = [](float value) { return RoundToInt(Clamp01(value) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(colour.r), byte(colour.g),
                       byte(colour.b), byte(colour.a), markup);
}

std::optional<Colour> ParseColour(std::string_view text) {
    const std::string lower = ToLower(text);
    for (const auto& [name, rgb] : kColourNames) {
        if (name == lower) return Colour::Hex(rgb);
    }
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t value = 0;
    // The whole text must be digits. A number too large for 32 bits also reaches the end, but has
    // more than eight digits and fails the length checks.
    if (std::from_chars(text.begin(), text.end(), value, 16).ptr != text.end()) return std::nullopt;
    if (text.size() == 6) return Colour::Hex(value);
    // The last two digits are alpha: FF000080 is red at 128/255, about half.
    if (text.size() == 8) return Colour::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
    return std::nullopt;
}

StyledText ParseMarkup(std::string_view markup, float size, bool upperCase) {
    return Parser(size, upperCase).Parse(DecodeUtf8(markup));
}

}  // namespace railhead::ui
