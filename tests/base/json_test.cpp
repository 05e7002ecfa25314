/*
 * Pins down how records and Json values are read and written, using two small nested records.
 * Records are compared through their written text, which checks values, member order and number
 * format at once.
 */
#include <gtest/gtest.h>

#include "base/record.h"

namespace railhead {
namespace {

struct Item {
    std::string name;
    float weight = 0;
    void Members(auto& member) {
        member("name", name);
        member("weight", weight);
    }
};

struct Satchel {
    std::uint8_t slots = 0;
    bool open = false;
    std::vector<Item> items;
    void Members(auto& member) {
        member("slots", slots);
        member("open", open);
        member("items", items);
    }
};

TEST(Records, KeepTheirMemberOrderAndShortFloats) {
    // The float must come out as 0.1, not with the digits that widening it to a double would show,
    // such as 0.10000000149.
    const std::string text = WriteRecord(Satchel{3, true, {{"Größe \"1\"", 0.1f}}});
    EXPECT_EQ(text, R"({"slots":3,"open":true,"items":[{"name":"Größe \"1\"","weight":0.1}]})");
    EXPECT_EQ(WriteRecord(*ReadRecord<Satchel>(text)), text);
}

TEST(Records, IgnoreUnknownMembersAndReadMissingOnesAsZero) {
    // Covers an unknown member with nested content, a missing name and slots, and a null for a
    // bool. The weight is given as 2 and comes back as 2.0, since floats keep a decimal point.
    const Result<Satchel> satchel =
        ReadRecord<Satchel>(R"({"colour":[1,{}],"items":[{"weight":2}],"open":null})");
    ASSERT_TRUE(satchel);
    EXPECT_EQ(WriteRecord(*satchel), R"({"slots":0,"open":false,"items":[{"name":"","weight":2.0}]})");
}

TEST(Records, ReportWhatTheyCannotRead) {
    const std::string deep = R"({"x":)" + std::string(100000, '[');
    // Near misses matter here: 256 is one more than a std::uint8_t holds, 1e300 fits a double but
    // not a float, and the byte 0xff never occurs in UTF-8. The 100000 open brackets must give an
    // error instead of using up the stack.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", "null", "{} x", R"({"slots":"3"})", R"({"slots":256})", R"({"slots":1e999})",
             R"({"items":[7]})", R"({"items":[{"weight":1e300}]})", "{\"x\":\"\xff\"}", deep}) {
        EXPECT_FALSE(ReadRecord<Satchel>(text)) << text.substr(0, 40);
    }
}

TEST(Json, ReadsWhatIsAbsentOrOfAnotherTypeAsEmpty) {
    // The key b occurs twice and the later value wins, leaving two entries. That value is 2^64 -
    // 1, which Integer clamps to the largest signed 64-bit number.
    const Json json = *Json::Parse(R"({"b":1,"a":"text","b":18446744073709551615})");
    EXPECT_EQ(json.Entries().size(), 2u);
    EXPECT_EQ(json["b"].Integer(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(json["a"].Integer(), 0);
    EXPECT_TRUE(json["none"]["deeper"].At(3).IsNull());
    EXPECT_EQ(Json("a\xff").Text(), "\"a\uFFFD\"");
}

}  // namespace
}  // namespace railhead
