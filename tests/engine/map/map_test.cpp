/*
 * Parses small map texts and checks the props and markers that come out, or the complaint when a
 * text is wrong. ParseWith wraps the members under test in an otherwise valid map, so a failure
 * can be put down to them alone.
 */
#include "engine/map/map.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace railhead {
namespace {

using testing::HasSubstr;

Result<Map> ParseWith(std::string_view members) {
    // Doubled braces are literal ones to fmt and the single pair takes the members; the floor of 5
    // is the base of the heights expected below.
    return Map::Parse(fmt::format(R"({{"floor": 5, "size": [20, 30], {}}})", members));
}

TEST(Map, SpellsOutRowsAndGivesEachMirroredItemAHalfTurnedTwin) {
    const Result<Map> map = ParseWith(R"(
        "props": [{"model": "fence", "at": [0, 0], "to": [6, 2], "count": 3}],
        "mirrored": {"markers": [{"name": "In", "twin": "Out", "at": [1, -8], "lift": 0.5, "yaw": 90}]})");
    ASSERT_TRUE(map) << map.Message();

    ASSERT_EQ(map->props.size(), 3u);
    // Both ends count, so three fences split the way from (0, 0) to (6, 2) into two steps of (3,
    // 1).
    EXPECT_TRUE(Same(map->props[1].pose.position, {3, 5, 1}));
    EXPECT_TRUE(Same(map->props[2].pose.position, {6, 5, 2}));

    const Pose in = map->MarkersNamed("In").at(0).pose;
    const Pose out = map->MarkersNamed("Out").at(0).pose;
    EXPECT_TRUE(Same(in.position, {1, 5.5f, -8}));
    // A twin is its original turned by 180 degrees about the middle of the map: x and z change
    // sign, the height of 5 + 0.5 stays, and a marker facing right has a twin facing left.
    EXPECT_TRUE(Same(out.position, {-1, 5.5f, 8}));
    EXPECT_TRUE(Same(in.rotation * kForward, kRight));
    EXPECT_TRUE(Same(out.rotation * kForward, -kRight));
}

TEST(Map, SaysWhereAFileIsDamaged) {
    // Each text has one mistake, paired with the part of the message that must name its place;
    // list positions count from 0. An unknown member such as "yam" is an error and not skipped, so
    // a misspelt "yaw" cannot quietly leave an item unturned.
    const std::pair<const char*, const char*> cases[] = {
        {R"("props": {})", "props must be a list"},
        {R"("props": [7])", "props[0] must be an object"},
        {R"("props": [{"at": [0, 0]}])", "props[0].model must be a name"},
        {R"("props": [{"model": "a", "at": [0, 0], "yam": 3}])", "props[0].yam is unknown"},
        {R"("props": [{"model": "a", "at": [0, 1e30]}])", "props[0].at[1] is too large"},
        {R"("props": [{"model": "a", "at": [0, 0], "scale": 0}])", "props[0].scale must be above 0"},
        {R"("props": [{"model": "a", "at": [0, 0], "count": -1}])", "props[0].count must be a whole number"},
        {R"("props": [{"model": "a", "at": [0, 0], "to": [1, 1]}])", "props[0] must have both"},
        {R"("props": [{"model": "a", "at": [0, 0], "twin": "b"}])", "props[0].twin belongs under"},
        {R"("mirrored": {"markers": [{"name": "a", "at": [1]}]})",
         "mirrored.markers[0].at must be a list of 2"},
        {R"("path": [[0, 0], [1, 1], [2, 2]])", "path must be a start"},
    };
    for (const auto& [members, complaint] : cases) {
        const Result<Map> map = ParseWith(members);
        ASSERT_FALSE(map) << members;
        EXPECT_THAT(map.Message(), HasSubstr(complaint));
    }
    EXPECT_FALSE(Map::Parse(R"({"floor": 5, "si)"));
    // Well-formed JSON is not enough: a map without its floor and size is refused too.
    EXPECT_FALSE(Map::Parse("{}"));
}

}  // namespace
}  // namespace railhead
