#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct hb_blob_t;
struct hb_font_t;

namespace railhead {
class Assets;
}

namespace railhead::ui {

enum class Font { Text, Bold, Heading };

/// One font file, mapped into memory. It never changes, so any thread may shape with it.
class Typeface {
public:
    /// Throws `AssetError`, naming the package to install, when the file is missing or is no font.
    Typeface(const std::filesystem::path& file, std::string_view package);

    bool Has(char32_t character) const;
    std::span<const unsigned char> Bytes() const;
    hb_font_t* Shaper() const { return font_.get(); }
    float UnitsPerEm() const { return unitsPerEm_; }

private:
    std::shared_ptr<hb_blob_t> file_;
    std::shared_ptr<hb_font_t> font_;
    float unitsPerEm_ = 0;
};

/// The interface's typefaces: Latin and Cyrillic ones, and a fallback for Chinese, Japanese and Korean.
class Fonts {
public:
    explicit Fonts(const std::filesystem::path& folder);

    /// Those under /usr/share/fonts, or under the folder named by RAILHEAD_FONTS. Opened once per library.
    static const Fonts& Of(Assets& assets);

    /// The first typeface that has the character, or the font's own when none has.
    const Typeface& For(Font font, char32_t character) const;
    bool IsFallback(const Typeface& face) const { return &face == &fallback_; }

private:
    Typeface text_;
    Typeface bold_;
    Typeface heading_;
    Typeface fallback_;
};

}  // namespace railhead::ui
