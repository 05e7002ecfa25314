#pragma once

// What is only looked at: words, icons, pictures, bars and hints.

#include <functional>
#include <string>

#include "content/kit/theme.h"
#include "engine/core/input.h"
#include "engine/ui/image.h"
#include "engine/ui/preview.h"

namespace railhead::kit {

/// What a label says: rich text, or a function that sets the label up, such as one that keeps it translated.
class Words {
public:
    Words() = default;
    Words(const char* markup) : Words(std::string(markup)) {}
    Words(std::string markup);
    explicit Words(std::function<void(Text&)> write) : write_(std::move(write)) {}

    bool IsEmpty() const { return !write_; }
    void WriteTo(Text& text) const;

private:
    std::function<void(Text&)> write_;
};

Text& AddLabel(Widget& parent, const Words& words, const TextStyle& style = kBody, const Box& box = {});

/// The picture of an icon in tools/art/icons/glyphs.py, for changing an image's `picture`.
std::string IconPicture(std::string_view icon);
Image& AddIcon(Widget& parent, std::string_view icon, float size = 48, Colour colour = kParchment,
               const Box& box = {});
/// Any picture asset, undistorted.
Image& AddPicture(Widget& parent, std::string picture, const Box& box);
Preview& AddPreview(Widget& parent, Ref<PreviewCamera> camera, const Box& box);
Image& AddSpinner(Widget& parent, float size = 64, const Box& box = {});

/// A track with a coloured bar in it. Returns the bar: set its `fillAmount` and `tint`.
Image& AddBar(Widget& parent, std::string name, Colour colour, const Box& box = {});
/// A ring that fills clockwise with `fillAmount`.
Image& AddRing(Widget& parent, std::string name, Colour colour, const Box& box);
/// An icon and a figure in a dark pill, such as a purse of coins. Returns the figure.
Text& AddCounter(Widget& parent, std::string_view icon, const Words& words, Colour iconColour = kBrass,
                 const Box& box = {});
/// A small coloured tag. Returns its text, whose parent is the tag.
Text& AddTag(Widget& parent, const Words& words, Colour colour = kBrass, const Box& box = {});
/// A red count on the top right corner of `parent`. Returns its text, whose parent is the badge.
Text& AddBadge(Widget& parent, const Words& words);
/// A key cap, seen only while a keyboard is in use.
Image& AddKeyHint(Widget& parent, const Words& key, const Box& box);

}  // namespace railhead::kit
