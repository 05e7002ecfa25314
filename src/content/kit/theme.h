#pragma once

#include "engine/ui/text.h"

/// The parts that every screen is made of. `using namespace kit;` brings the engine's widgets along.
namespace railhead::kit {

using namespace ui;

inline constexpr Colour kLeather = Colour::Hex(0x2B1D16);
/// Darker than leather: outlines, tracks, and text on brass.
inline constexpr Colour kSoot = Colour::Hex(0x1A100B);
/// Lighter than leather: rows and cards.
inline constexpr Colour kSaddle = Colour::Hex(0x412C20);
inline constexpr Colour kTimber = Colour::Hex(0x8A5A36);
inline constexpr Colour kParchment = Colour::Hex(0xF6E9CF);
/// Text of lesser weight.
inline constexpr Colour kFaded = Colour::Hex(0xBFA588);
inline constexpr Colour kBrass = Colour::Hex(0xF2B134);
inline constexpr Colour kGood = Colour::Hex(0x7CC24E);
inline constexpr Colour kBad = Colour::Hex(0xD9533F);
inline constexpr Colour kOwnSide = Colour::Hex(0x3FA7F5);
inline constexpr Colour kOtherSide = Colour::Hex(0xF0483E);

/// Lengths are units of a 1920 by 1080 layout, on a grid of 8.
inline constexpr float kGap = 16;
inline constexpr float kPadding = 40;
/// Kept free along the edges of the screen.
inline constexpr float kScreenMargin = 32;
/// The smallest thing a finger is asked to hit, and the height of every control.
inline constexpr float kTouchSize = 88;
inline constexpr float kCorner = 16;

inline constexpr TextStyle kTitle{.font = Font::Heading,
                                  .size = 52,
                                  .colour = kParchment,
                                  .upperCase = true,
                                  .shadow = 4,
                                  .edgeColour = kSoot};
inline constexpr TextStyle kHeading{.font = Font::Heading, .size = 36, .colour = kParchment};
/// Over a group of rows, or a table's column.
inline constexpr TextStyle kSection{.font = Font::Heading, .size = 26, .colour = kBrass, .upperCase = true};
inline constexpr TextStyle kBody{.size = 32, .colour = kParchment};
inline constexpr TextStyle kParagraph{
    .size = 30, .colour = kParchment, .verticalAlign = Align::Start, .wrap = true};
inline constexpr TextStyle kCaption{.size = 26, .colour = kFaded, .smallest = 0.7f};
/// For what players chose or wrote, which may be any length.
inline constexpr TextStyle kName{
    .font = Font::Bold, .size = 32, .colour = kParchment, .smallest = 0.75f, .mayBeCut = true};
/// These two have an outline, and so can stand over the world.
inline constexpr TextStyle kHudText{
    .font = Font::Bold, .size = 30, .colour = kWhite, .outline = 3, .edgeColour = kSoot};
inline constexpr TextStyle kBanner{.font = Font::Heading,
                                   .size = 96,
                                   .colour = kParchment,
                                   .align = Align::Centre,
                                   .upperCase = true,
                                   .outline = 6,
                                   .shadow = 7,
                                   .edgeColour = kSoot};

// Variations, as in `Centred(Tinted(kHeading, kBrass))`.

constexpr TextStyle Sized(TextStyle style, float size) {
    style.outline *= size / style.size;
    style.shadow *= size / style.size;
    style.size = size;
    return style;
}
constexpr TextStyle Tinted(TextStyle style, Colour colour) {
    style.colour = colour;
    return style;
}
constexpr TextStyle Aligned(TextStyle style, Align align) {
    style.align = align;
    return style;
}
constexpr TextStyle Centred(TextStyle style) {
    return Aligned(style, Align::Centre);
}
constexpr TextStyle Wrapped(TextStyle style) {
    style.wrap = true;
    return style;
}

/// Ways to appear, for a widget's `motion`.
inline constexpr ui::Motion kPopIn{.easeIn = 0.2f, .fromScale = 0.94f};
inline constexpr ui::Motion kRiseIn{.easeIn = 0.22f, .fromOffset = {0, -32}};
inline constexpr ui::Motion kDropIn{.easeIn = 0.22f, .fromOffset = {0, 48}};
inline constexpr ui::Motion kFadeIn{.easeIn = 0.15f};

/// `box`, with `size` on each axis that it leaves open.
constexpr Box OrSized(Box box, Vec2 size) {
    if (box.size.x == kFit) box.size.x = size.x;
    if (box.size.y == kFit) box.size.y = size.y;
    return box;
}

}  // namespace railhead::kit
