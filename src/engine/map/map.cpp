/*
 * Turns a map's JSON text into a Map with its rows and mirrored items written out. Parse hands the
 * document to ReadMap, which reads the floor and size, then the path, then the plain group and the
 * mirrored one; ReadGroup passes each entry through AddEntry and ReadRow. Errors travel as
 * AssetError up to Parse, which makes them a Failure, and Load throws them again with the file's
 * name.
 */
#include "engine/map/map.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/assets.h"
#include "engine/map/json_field.h"

namespace railhead {
namespace {

enum class Half { AsWritten, Mirrored };

Vec3 AtHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}

// Negates x and adds a half turn: an item at (3, 0, 5) with yaw 90 gets a twin at (-3, 0, 5) with
// yaw 270. The item is a copy, so the first one stays as it was, and its name is kept unless
// "twin" gives another.
MapItem Twin(MapItem item, const JsonField& name) {
    if (name.IsGiven()) item.name = name.Name();
    item.pose.position *= Vec3(-1, 1, -1);
    item.pose.rotation = Euler(0, 180, 0) * item.pose.rotation;
    return item;
}

/// One entry gives one item, or a row of them from "at" to "to".
std::vector<MapItem> ReadRow(const JsonField& entry, std::string_view nameKey, float floor) {
    // Reads the keys of props and markers alike; AllowOnly has already refused "scale" on a marker
    // and "size" on a prop.
    MapItem item{.name = entry[nameKey].Name(), .scale = entry["scale"].NumberOr(1)};
    entry["scale"].Require(item.scale > 0, "must be above 0");
    item.pose.rotation = Euler(0, entry["yaw"].NumberOr(0), 0);
    if (entry["size"].IsGiven()) item.size = entry["size"].Triple();

    const float height = floor + entry["lift"].NumberOr(0);
    const Vec2 first = entry["at"].Pair();
    const Vec2 last = entry["to"].IsGiven() ? entry["to"].Pair() : first;
    const float count = entry["count"].NumberOr(1);
    // Number has capped the count at 1000, which also bounds the row allocated below.
    entry["count"].Require(count >= 1 && count == std::floor(count), "must be a whole number from 1");
    // A "to" with a count of 1 fails, and so does a count of 3 without "to".
    entry.Require((count > 1) == entry["to"].IsGiven(),
                  "must have both \"to\" and a \"count\" from 2, or neither");

    std::vector<MapItem> row(static_cast<std::size_t>(count), item);
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Both ends are included: three items from x = 0 to x = 4 stand at 0, 2 and 4. The lower
        // limit of 1 keeps a single item from dividing zero by zero.
        row[i].pose.position = AtHeight(Lerp(first, last, i / std::max(count - 1, 1.0f)), height);
    }
    return row;
}

void AddEntry(std::vector<MapItem>& items, const JsonField& entry, std::string_view nameKey, float floor,
              Half half) {
    entry["twin"].Require(half == Half::Mirrored || !entry["twin"].IsGiven(), "belongs under \"mirrored\"");
    for (const MapItem& item : ReadRow(entry, nameKey, floor)) {
        items.push_back(item);
        // With a named twin, each twin in the row gets that same name.
        if (half == Half::Mirrored) items.push_back(Twin(item, entry["twin"]));
    }
}

void ReadGroup(Map& map, const JsonField& group, Half half) {
    for (const JsonField& entry : group["props"].Items()) {
        entry.AllowOnly({"model", "twin", "at", "to", "count", "lift", "yaw", "scale"});
        AddEntry(map.props, entry, "model", map.floor, half);
    }
    for (const JsonField& entry : group["markers"].Items()) {
        entry.AllowOnly({"name", "twin", "at", "to", "count", "lift", "yaw", "size"});
        AddEntry(map.markers, entry, "name", map.floor, half);
    }
}

Map ReadMap(const JsonField& document) {
    // "terrain" is for the asset generator.
    document.AllowOnly({"floor", "size", "path", "props", "markers", "mirrored", "terrain"});
    // The floor has to be known before the path and the groups, whose heights build on it.
    Map map{.floor = document["floor"].Number(), .size = document["size"].Pair()};
    document["size"].Require(map.size.x > 0 && map.size.y > 0, "must be above 0");

    for (const JsonField& point : document["path"].Items())
        map.path.push_back(AtHeight(point.Pair(), map.floor));
    // One start plus three points per segment allows 4, 7, 10 and so on. A single point also
    // leaves 1 when divided by 3, so the minimum of 4 is checked apart.
    document["path"].Require(map.path.empty() || (map.path.size() >= 4 && map.path.size() % 3 == 1),
                             "must be a start, then two handles and an end for each segment");

    ReadGroup(map, document, Half::AsWritten);
    if (const JsonField mirrored = document["mirrored"]; mirrored.IsGiven()) {
        mirrored.AllowOnly({"props", "markers"});
        ReadGroup(map, mirrored, Half::Mirrored);
    }
    return map;
}

}  // namespace

Mat4 MapItem::Matrix() const {
    // Applied to a point from right to left: scale, then rotate, then move, so the position itself
    // is not scaled.
    return glm::scale(glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation), Vec3(scale));
}

std::vector<MapItem> Map::MarkersNamed(std::string_view name) const {
    std::vector<MapItem> found;
    for (const MapItem& marker : markers) {
        if (marker.name == name) found.push_back(marker);
    }
    return found;
}

Result<Map> Map::Parse(std::string_view text) {
    const Result<Json> json = Json::Parse(text);
    if (!json) return Failure{json.Message()};
    try {
        // The fields refer to the parsed Json, which lives in this function until ReadMap is done.
        return ReadMap(JsonField(*json));
    } catch (const AssetError& error) {
        return Failure{error.what()};
    }
}

Map Map::Load(Assets& assets, std::string_view name) {
    const std::string file = fmt::format("maps/{}.json", name);
    Result<Map> map = Parse(assets.Read(file));
    if (!map) throw AssetError(fmt::format("The map {} is damaged: {}", file, map.Message()));
    return std::move(*map);
}

}  // namespace railhead
