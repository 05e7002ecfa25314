/*
 * Checks where widgets end up on screens of different shapes and how text is parsed, wrapped,
 * measured and linked. The placement tests compare whole-pixel edges with sums worked out by hand,
 * and change the screen size or hide widgets between readings without stepping the world. The text
 * tests compare the shown string with its markup, and Audit gathers faults over whole screens.
 */
#include "content/showcase/sample_hud.h"
#include "content/showcase/widget_sheet.h"
#include "content/ui/desk.h"
#include "engine/core/assets.h"
#include "engine/ui/audit.h"
#include "engine/ui/text/unicode.h"

namespace railhead::test {
namespace {

using Placing = Desk;
using Texts = Desk;

/// Left, bottom, right and top, in whole pixels.
std::vector<int> Sides(Widget& widget) {
    const Rect rect = widget.ScreenRect();
    const glm::ivec4 sides(glm::round(Vec4(rect.min, rect.max)));
    return {sides.x, sides.y, sides.z, sides.w};
}

TEST_F(Placing, AnchorsHoldOnEveryShapeOfScreenAlsoWhileHidden) {
    Widget& corner =
        screen.Add("Corner", {.anchor = kBottomRight, .position = {-60, 30}, .size = {300, 150}});
    Widget& bar = screen.Add("Bar", {.anchor = kAlongTop, .size = {kFit, 90}, .margin = 30});
    corner.SetVisible(false);
    Vec2& size = world.runtime.GetInput().screenSize;

    // The scale is the smaller of width / 1920 and height / 1080. Here it is 2/3, so the corner
    // keeps 40 pixels from the right and 20 from the bottom and measures 200 by 100.
    size = {1280, 720};
    EXPECT_THAT(Sides(corner), ElementsAre(1040, 20, 1240, 120));
    // The height decides, so the scale stays 1 and the bar only grows wider.
    size = {2400, 1080};
    EXPECT_THAT(Sides(bar), ElementsAre(30, 960, 2370, 1050));
    // Now the width decides with 0.5: the margin of 30 becomes 15 and the height of 90 becomes 45.
    size = {960, 720};
    EXPECT_THAT(Sides(bar), ElementsAre(15, 660, 945, 705));
    // Scaling keeps the anchored corner in place: right and bottom stay at 930 and 15 while 150 by
    // 75 doubles to 300 by 150.
    corner.SetScale(2);
    EXPECT_THAT(Sides(corner), ElementsAre(630, 15, 930, 165));
}

TEST_F(Placing, FlowsShareRoomAndCloseUpOverHiddenChildren) {
    Widget& column = AddColumn(screen, {.anchor = kTopLeft, .size = {500, kFit}}, 10);
    Widget& row = AddRow(column, {}, 10);
    Widget& fixed = row.Add("Fixed", {.size = {90, 40}});
    Widget& growing = row.Add("Growing", {.size = {kFit, 20}, .grow = 1});
    Widget& grid = AddGrid(column, {150, 50}, {}, 10);
    for (int i = 0; i < 3; ++i) grid.Add("Cell");
    Widget& fourth = grid.Add("Cell");

    // Growing takes what 90 and the gap of 10 leave of 500, and sits in the middle of the row's
    // height of 40.
    EXPECT_THAT(Sides(growing), ElementsAre(100, 1050, 500, 1070));
    // Three cells and two gaps take 470 of 500, so the fourth wraps. Its row starts below 40 + 10
    // + 50 + 10 units, at 1080 - 110 = 970.
    EXPECT_THAT(Sides(fourth), ElementsAre(0, 920, 150, 970));
    EXPECT_EQ(column.Size().y, 160);
    fixed.SetVisible(false);
    // The hidden child gives up its gap as well as its width, and the row shrinks to the height of
    // 20 that is left.
    EXPECT_THAT(Sides(growing), ElementsAre(0, 1060, 500, 1080));
}

TEST_F(Placing, ATurnedWidgetIsDrawnAndHitAsSeenFromTheFront) {
    // Turned a quarter anticlockwise and leaning back 60 degrees: its width stands upright at half its
    // length, and its height lies across at full length.
    Image& card = screen.Add<Image>("Card", {.anchor = kCentre, .size = {200, 60}});
    card.catches = Catches::Everything;
    card.GetObject().SetLocalRotation(Euler(60, 0, 90));

    const std::vector<Vertex>& corners = interface.Draw({}).screen.vertices;
    ASSERT_EQ(corners.size(), 4);
    // Starts at the card's own bottom left. From the centre (960, 540) that corner lies at (-100,
    // -30); the quarter turn takes it to (30, -100) and the lean halves its height, which gives
    // (990, 490).
    const std::array<Vec2, 4> expected{Vec2(990, 490), Vec2(990, 590), Vec2(930, 590), Vec2(930, 490)};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(corners[i].position.x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(corners[i].position.y, expected[i].y, 1e-3f) << "corner " << i;
    }
    EXPECT_THAT(Sides(card), ElementsAre(930, 490, 990, 590));
    // Lies 40 above the centre, outside the unturned card, which reached only 30 up.
    EXPECT_EQ(interface.WidgetAt({960, 580}), &card);
    EXPECT_EQ(interface.WidgetAt({1040, 540}), nullptr) << "where it lay before it turned";
}

TEST_F(Texts, ShowKnownTagsAsStyleAndEverythingElseAsItStands) {
    // Tags match in either case and needn't be closed. A closing tag with nothing open, an unknown
    // tag or a size or colour that can't be read stays visible as text, invalid bytes turn into
    // U+FFFD one by one, and a NUL becomes a blank.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<b>a</b><SIZE=20>b</size><color=#ffffff90>c<color=lime>d", "abcd"},
        {"a < b > c <b", "a < b > c <b"},
        {"</b></color><i>x", "</b></color><i>x"},
        {"<size=1e9><size=nan><size=><color=#12>", "<size=1e9><size=nan><size=><color=#12>"},
        {"<<b>>", "<>"},
        {"a\xFF\xC3", "a\uFFFD\uFFFD"},
        {std::string("a\0b", 3), "a b"},
        {"<b>" + Literal("</b><size=300>&lt;") + "</b>", "</b><size=300>&lt;"},
    };
    Text& text = AddLabel(screen, {});
    for (const auto& [markup, shown] : cases) {
        text.SetText(markup);
        EXPECT_EQ(text.ShownText(), shown);
        EXPECT_FALSE(interface.Draw({}).screen.indices.empty());
    }
    // Upper-casing can lengthen a text, ß becoming SS, and must leave text escaped by Literal
    // escaped.
    text.SetText(ToUpper("straße, ещё " + Literal("<b>")));
    EXPECT_EQ(text.ShownText(), "STRASSE, ЕЩЁ <B>");
}

TEST_F(Texts, WrapThenShrinkThenReportThatTheyOverflow) {
    Text& text = AddLabel(screen, {}, kParagraph, {.size = {200, kFit}});
    // An empty label is one line high, which makes it the unit for the heights below.
    const float line = text.Size().y;
    // Chinese breaks between characters without blanks, and a word too wide for a line is broken
    // inside.
    const std::vector<std::pair<const char*, float>> cases{{"one\ntwo", 2},
                                                           {"locomotive locomotive locomotive", 3},
                                                           {"把矿车推到终点把矿车", 2},
                                                           {"WWWWWWWWWWWW", 2}};
    for (const auto& [words, lines] : cases) {
        text.SetText(words);
        EXPECT_EQ(text.Size().y, lines * line) << words;
        EXPECT_FALSE(text.Overflows()) << words;
    }

    Button& button = AddButton(screen, "Settings", "Einstellungen", {.box = {.size = {260, kFit}}});
    EXPECT_FALSE(button.label->Overflows());
    button.label->SetText("Datenschutzeinstellungen 🤠");
    AddIcon(screen, "no_such_icon");
    Audit audit;
    audit.Inspect(interface);
    // The button got no action, hence dead. Its first label fitted; the longer one doesn't.
    EXPECT_THAT(audit.overflowingTexts, ElementsAre("Screen/Settings/Label"));
    EXPECT_THAT(audit.missingGlyphs, ElementsAre("U+1F920"));
    EXPECT_THAT(audit.missingPictures, ElementsAre("icons/no_such_icon"));
    EXPECT_THAT(audit.deadButtons, ElementsAre("Screen/Settings"));
}

TEST_F(Texts, ReportTheLinkUnderAPointer) {
    // A quote and a bracket in the name would end the link's attribute early if Literal didn't
    // escape them.
    const std::string player = "a\">b";
    Text& text = AddLabel(screen, "<link=\"" + Literal(player) + "\">Dusty</link>: good game, all");
    const Rect rect = text.ScreenRect();
    EXPECT_EQ(text.LinkAt({rect.min.x + 20, rect.Centre().y}), player);
    EXPECT_EQ(text.LinkAt({rect.max.x - 20, rect.Centre().y}), std::nullopt);
}

TEST_F(Texts, AMissingFontNamesItsPackage) {
    EXPECT_THAT([] { Fonts("/nowhere"); }, testing::ThrowsMessage<AssetError>(HasSubstr("fonts-roboto")));
}

TEST_F(Placing, TheKitsOwnScreensFitAndHaveEveryGlyphFromFourByThreeToUltrawide) {
    world.Create("Sheet", {}, BuildWidgetSheet);
    world.Create("Hud", {}, BuildSampleHud);
    world.Step();
    // One audit collects over all three shapes, so a fault at one of them is still there at the
    // end.
    Audit audit;
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)}) {
        world.runtime.GetInput().screenSize = size;
        audit.Inspect(interface);
    }
    EXPECT_THAT(audit.missingGlyphs, IsEmpty());
    EXPECT_THAT(audit.missingPictures, IsEmpty());
    EXPECT_THAT(audit.overflowingTexts, IsEmpty());
}

}  // namespace
}  // namespace railhead::test
