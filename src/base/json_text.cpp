/*
 * Converts between text and `Json` with the nlohmann library. For reading, the parser reports
 * events to a builder that keeps a stack of the open containers; a finished value goes into the
 * innermost one, or becomes the root when none is open. A callback that returns false ends the
 * parse, and its message becomes the failure. For writing, the tree is copied into the library's
 * ordered type, which keeps the order of members, and printed from there.
 */
#include <nlohmann/json.hpp>

#include "base/json.h"

namespace railhead {

/// Builds a `Json` from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    Json root;
    std::string problem;

    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(std::int64_t value) override { return Place(value); }
    bool number_unsigned(std::uint64_t value) override {
        // An integer above the int64 range becomes a double and may lose digits:
        // 9223372036854775807 stays an integer, 9223372036854775808 does not.
        return std::in_range<std::int64_t>(value) ? Place(value) : Place(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Place(value); }
    bool string(std::string& value) override { return Place(std::move(value)); }
    // JSON text has no binary values, so reading text does not lead here.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        Level& level = open_.back();
        Json::Members& members = std::get<Json::Members>(level.value.value_);
        // Copies the name, which the next line may then move away. A repeated name yields the
        // index of its first place, so {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
        const auto [entry, isNew] = level.indices.try_emplace(name, members.size());
        if (isNew) members.emplace_back(std::move(name), Json());
        level.member = entry->second;
        return true;
    }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        problem = fmt::format("invalid JSON at byte {}", position);
        return false;
    }

private:
    struct Level {
        Json value;
        /// Keeps a huge object from costing a search per member.
        std::map<std::string, std::size_t> indices;
        // Index of the member that the next value belongs to, set by `key`. A pointer would dangle
        // when `members` grows.
        std::size_t member = 0;
    };

    bool Place(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (Level& level = open_.back(); level.value.IsArray()) {
            level.value.Add(std::move(value));
        } else {
            // `key` has already added this member as null; the value now fills it.
            std::get<Json::Members>(level.value.value_)[level.member].second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // The outermost container is the first level, so 64 nested arrays pass and the 65th is
        // refused. This also bounds the recursion of `Convert` over parsed values.
        if (std::ssize(open_) == Json::kMaxDepth) {
            problem = "the JSON is nested too deeply";
            return false;
        }
        open_.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // Moved out before the pop destroys the level; after the pop, `Place` sees the parent, or
        // no level at all for the root.
        Json finished = std::move(open_.back().value);
        open_.pop_back();
        return Place(std::move(finished));
    }

    std::vector<Level> open_;
};

namespace {

nlohmann::ordered_json Convert(const Json& json) {
    if (json.IsBool()) return json.Bool();
    // Must come before `IsNumber`, which is true for integers too: 5 would be written as 5.0.
    if (json.IsInteger()) return json.Integer();
    if (json.IsNumber()) return json.Number();
    if (json.IsString()) return json.String();
    if (json.IsArray()) {
        nlohmann::ordered_json::array_t items;
        for (const Json& item : json.Items()) items.push_back(Convert(item));
        return items;
    }
    if (json.IsObject()) {
        nlohmann::ordered_json::object_t members;
        members.reserve(json.Entries().size());
        for (const auto& [name, value] : json.Entries()) members.emplace_back(name, Convert(value));
        return members;
    }
    return nullptr;
}

}  // namespace

Result<Json> Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return Failure{builder.problem};
    return std::move(builder.root);
}

std::string Json::Text(int indent) const {
    // Without the `replace` handler, `dump` throws on invalid UTF-8. Other non-ASCII text is
    // written unescaped, and infinities and not-a-number come out as null.
    return Convert(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace railhead
