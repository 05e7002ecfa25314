/*
 * Pins down how values, messages and server addresses look outside the program. Good input must
 * survive a round trip through its encoder and decoder, and bad input must come back as an empty
 * optional instead of a partial result. The hex cases feed the decoder directly, with bytes that
 * Encode would not produce.
 */
#include <gmock/gmock.h>

#include <limits>

#include "protocol/message.h"
#include "protocol/realtime.h"
#include "protocol/server_address.h"

namespace railhead::protocol {
namespace {

// The digits must be valid hex, because the result of FromHex is dereferenced unchecked.
std::optional<Value> DecodeHex(std::string_view digits) {
    return Decode(*FromHex(digits));
}

TEST(WireValue, KeepsEveryTypeAndTheOrderOfKeys) {
    const Value sent = Map{
        {"ones", List{true, std::uint8_t{1}, 1, 1.0f, 1.0, "1", Bytes{1}}},
        {"ends", List{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), std::uint8_t{255}}},
        {"empty", List{nullptr, "", Bytes{}, List{}, Map{}}},
        {"at", WireVector{1, -2.5f, 3e10f}},
        {"facing", WireRotation{0.5f, -0.5f, 0.25f, 1}},
    };
    const std::optional<Value> received = Decode(Encode(sent));
    ASSERT_TRUE(received);
    EXPECT_EQ(*received, sent) << ToString(*received);
}

TEST(WireValue, IsPlainMessagePack) {
    // Traced: 94 opens a list of four, 05 is the integer, a161 a text of one character, ca3f800000
    // the float 1.0, and d40007 a one-byte extension of type 0 that holds 7.
    EXPECT_EQ(ToHex(Encode(List{5, "a", 1.0f, std::uint8_t{7}})), "9405a161ca3f800000d40007");
}

TEST(WireValue, SendsZeroForANumberThatWouldGetTheSenderDropped) {
    const float infinity = std::numeric_limits<float>::infinity();
    // Infinity minus infinity is NaN. Only the component that is not finite turns to zero; its
    // neighbours 1 and 3 stay.
    EXPECT_EQ(Decode(Encode(List{infinity - infinity, WireVector{1, infinity, 3}})),
              Value(List{0.0f, WireVector{1, 0, 3}}));
}

TEST(WireValue, RefusesHostileBytes) {
    // Sizes such as ffffffff are claims that the following bytes do not back up. In the infinite
    // vector, c70c01 announces twelve bytes of type 1, and the second of its three floats is
    // 7f800000.
    const std::pair<const char*, const char*> cases[] = {
        {"nothing", ""},
        {"a byte too many", "0101"},
        {"a cut-off text", "a46162"},
        {"a list of four billion", "ddffffffff01"},
        {"a map of four billion", "dfffffffff01"},
        {"a text of four gigabytes", "dbffffffff61"},
        {"an extension of four gigabytes", "c9ffffffff01"},
        {"an integer beyond 32 bits", "ce80000000"},
        {"a float that is no number", "ca7fc00000"},
        {"an infinite double", "cb7ff0000000000000"},
        {"an infinite vector", "c70c01000000007f80000000000000"},
        {"a short vector", "d60100000000"},
        {"an unknown extension", "d40900"},
        {"a key that is no text", "810101"},
        {"a key twice", "82a16101a16102"},
        {"seventeen lists in one another", "919191919191919191919191919191919100"},
    };
    for (const auto& [what, digits] : cases) EXPECT_FALSE(DecodeHex(digits)) << what;
    // One list fewer than the last case above, so the limit on depth lies exactly between the two.
    EXPECT_TRUE(DecodeHex("9191919191919191919191919191919100"));
    // The payload alone fills the limit, and its header goes beyond it.
    EXPECT_FALSE(Decode(Encode(Bytes(kMaxMessageBytes))));
    // The halves use up the allowance of values, and the three lists around them come on top.
    EXPECT_FALSE(Decode(Encode(List{List(kMaxValuesPerMessage / 2), List(kMaxValuesPerMessage / 2)})));
}

struct Wave {
    bool operator==(const Wave&) const = default;
};
struct Order {
    Delivery delivery = Delivery::Reliable;
    std::optional<int> count;
    std::vector<std::string> names;
    bool operator==(const Order&) const = default;
};
using Post = std::variant<Wave, Order>;

TEST(Message, ArrivesWholeOrNotAtAll) {
    for (const Post& sent : {Post(Wave{}), Post(Order{}), Post(Order{Delivery::Unreliable, 3, {"a", "b"}})}) {
        EXPECT_EQ(DecodeMessage<Post>(EncodeMessage<Post>(sent)), sent);
    }
    // A message is a list of the variant's index and the list of its fields: 0 is Wave, 1 is
    // Order. The cases break the index, the number of fields or a field's type; 256 would pass for
    // 0 if it were cut to a byte.
    const Value misshapen[] = {
        List{2, List{}},
        List{-1, List{}},
        List{0, List{1}},
        List{1, List{0, 3}},
        List{1, List{0, 3.0f, List{}}},
        List{1, List{256, 3, List{}}},
        List{1, List{0, 3, List{"a", 1}}},
    };
    for (const Value& value : misshapen) EXPECT_FALSE(FromValue<Post>(value)) << ToString(value);
}

TEST(ServerAddress, ReadsWhatItPrintsAndNothingElse) {
    const std::string key(64, 'a');
    const ServerAddress address{"play.example.org", 7400, key};
    EXPECT_EQ(ServerAddress::Parse(address.ToString()), address);
    EXPECT_EQ(ServerAddress::Parse("play.example.org:7400/" + std::string(64, 'A')), address);
    // The ports 0 and 65536 lie just outside the valid range. The last two keys are one byte too
    // long, and of the right length with digits that are not hex.
    for (const std::string& bad :
         {std::string("host:1"), "host/" + key, ":1/" + key, "host:0/" + key, "host:65536/" + key,
          "host:1x/" + key, "me@host:1/" + key, "host:1/" + key + "aa", "host:1/zz" + key.substr(2)}) {
        EXPECT_FALSE(ServerAddress::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace railhead::protocol
