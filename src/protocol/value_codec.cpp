/*
 * Turns a value into MessagePack bytes and back without losing its type. Encode walks the value
 * recursively with a Writer, which is also the output stream of its own packer. Decode lets the
 * msgpack parser drive a Reader, which keeps a stack of unfinished lists and maps and adds each
 * finished one to its parent. The Reader checks limits, numbers and keys as they arrive, and its
 * first refusal ends the parse.
 */
#include <msgpack.hpp>

#include <bit>
#include <cmath>

#include "protocol/value.h"

namespace railhead::protocol {
namespace {

/// MessagePack extension types. Their floats are big-endian, like the format's own.
enum Extension : std::int8_t { kByte = 0, kVector = 1, kRotation = 2 };

constexpr std::uint8_t kFloat32Tag = 0xca;
constexpr std::uint8_t kFloat64Tag = 0xcb;
constexpr std::size_t kUsualMessageBytes = 128;

class Writer {
public:
    Writer() { bytes_.reserve(kUsualMessageBytes); }

    Bytes Take() { return std::move(bytes_); }
    /// The packer's output.
    void write(const char* data, std::size_t size) { bytes_.insert(bytes_.end(), data, data + size); }

    void Put(const Value& value) {
        std::visit([this](const auto& content) { PutContent(content); }, value.Content());
    }

private:
    void PutContent(std::monostate) { packer_.pack_nil(); }
    void PutContent(bool flag) { flag ? packer_.pack_true() : packer_.pack_false(); }
    void PutContent(int number) { packer_.pack_int32(number); }
    void PutContent(std::uint8_t byte) {
        // The packer writes straight through to bytes_, so the body can be appended behind its
        // header: byte 7 becomes d4 00 07.
        packer_.pack_ext(1, kByte);
        bytes_.push_back(byte);
    }
    // The packer would write whole floats as integers, and their type would be lost.
    void PutContent(float number) {
        // The tag is written by hand, then the bits: 1.0f becomes ca 3f 80 00 00.
        bytes_.push_back(kFloat32Tag);
        PutBits<std::uint32_t>(number);
    }
    void PutContent(double number) {
        bytes_.push_back(kFloat64Tag);
        PutBits<std::uint64_t>(number);
    }
    void PutContent(const std::string& text) {
        packer_.pack_str(static_cast<std::uint32_t>(text.size()));
        write(text.data(), text.size());
    }
    void PutContent(const Bytes& bytes) {
        packer_.pack_bin(static_cast<std::uint32_t>(bytes.size()));
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    void PutContent(const WireVector& v) { PutFloats(kVector, {v.x, v.y, v.z}); }
    void PutContent(const WireRotation& q) { PutFloats(kRotation, {q.x, q.y, q.z, q.w}); }
    void PutContent(const List& list) {
        packer_.pack_array(static_cast<std::uint32_t>(list.size()));
        for (const Value& item : list) Put(item);
    }
    void PutContent(const Map& map) {
        packer_.pack_map(static_cast<std::uint32_t>(map.size()));
        for (const auto& [key, value] : map) {
            PutContent(key);
            Put(value);
        }
    }

    // The order of the numbers is the wire order, and AddFloats reads them back into the fields in
    // that same order. A vector has a body of 12 bytes, a rotation one of 16.
    void PutFloats(Extension type, std::initializer_list<float> numbers) {
        packer_.pack_ext(numbers.size() * sizeof(float), type);
        for (const float number : numbers) PutBits<std::uint32_t>(number);
    }

    template <class Bits, class Number>
    void PutBits(Number number) {
        // bit_cast compiles only when Bits and Number have the same size.
        AppendBigEndian(bytes_, std::bit_cast<Bits>(std::isfinite(number) ? number : Number{0}));
    }

    Bytes bytes_;
    // Refers to this very Writer, so a copied or moved Writer would still pack into the old one.
    msgpack::packer<Writer> packer_{*this};
};

/// Builds a Value from the parser's events; returning false stops the parser.
class Reader : public msgpack::null_visitor {
public:
    std::optional<Value> Take() { return std::move(result_); }

    bool visit_nil() { return Add(Value()); }
    bool visit_boolean(bool flag) { return Add(flag); }
    bool visit_positive_integer(std::uint64_t number) { return AddInteger(number); }
    bool visit_negative_integer(std::int64_t number) { return AddInteger(number); }
    bool visit_float32(float number) { return std::isfinite(number) && Add(number); }
    bool visit_float64(double number) { return std::isfinite(number) && Add(number); }
    // The data belongs to the parser's input; Value makes its own copy.
    bool visit_str(const char* data, std::uint32_t size) { return Add(std::string_view(data, size)); }
    bool visit_bin(const char* data, std::uint32_t size) { return Add(Bytes(data, data + size)); }
    bool visit_ext(const char* data, std::uint32_t size) {
        // The size includes the type byte at data[0], so 0 would wrap around in size - 1 below.
        if (size == 0) return false;
        const ByteView body = AsBytes({data + 1, size - 1});
        if (data[0] == kByte) return body.size() == 1 && Add(body[0]);
        if (data[0] == kVector) return AddFloats<WireVector>(body);
        return data[0] == kRotation && AddFloats<WireRotation>(body);
    }

    bool start_array(std::uint32_t size) { return Open(size); }
    bool end_array() { return Add(Shut()); }
    // Each entry announces a key and a value, so 1024 entries count as 2048 values. The limit is
    // tested first, which also keeps the doubling from overflowing.
    bool start_map(std::uint32_t size) { return size <= kMaxMapEntries && Open(2 * size); }
    bool end_map() {
        List keysAndValues = Shut();
        Map map;
        // Keys stand at even places, each followed by its value. A key that is not text or comes
        // twice refuses the whole message.
        for (std::size_t i = 0; i < keysAndValues.size(); i += 2) {
            const auto* key = keysAndValues[i].Get<std::string>();
            if (!key || map.Contains(*key)) return false;
            map.Set(*key, std::move(keysAndValues[i + 1]));
        }
        return Add(std::move(map));
    }

private:
    // The outermost value becomes the result. A list or map is added after Shut has taken it off
    // the stack, so it lands in its parent and not in itself.
    bool Add(Value value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else {
            open_.back().push_back(std::move(value));
        }
        return true;
    }

    // Integers travel without a width, so 2147483648 is refused where int has 32 bits, and not cut
    // down.
    bool AddInteger(auto number) { return std::in_range<int>(number) && Add(static_cast<int>(number)); }

    template <class Floats>
    bool AddFloats(ByteView body) {
        if (body.size() != sizeof(Floats)) return false;
        std::array<float, sizeof(Floats) / sizeof(float)> numbers{};
        for (float& number : numbers) {
            number = std::bit_cast<float>(ReadBigEndian<std::uint32_t>(body));
            if (!std::isfinite(number)) return false;
            body = body.subspan(sizeof(float));
        }
        // Relies on the struct being nothing but floats in wire order.
        return Add(std::bit_cast<Floats>(numbers));
    }

    bool Open(std::size_t size) {
        // The sum covers the whole message and does not fall when a list ends. It is tested before
        // the reserve, so a few bytes that announce four billion items cannot claim the memory for
        // them.
        announced_ += size;
        // Sixteen open levels are allowed; the seventeenth is refused.
        if (open_.size() == kMaxNesting || announced_ > kMaxValuesPerMessage) return false;
        open_.emplace_back().reserve(size);
        return true;
    }

    List Shut() {
        List items = std::move(open_.back());
        open_.pop_back();
        return items;
    }

    /// The items so far of each list or map that has begun and not ended.
    std::vector<List> open_;
    std::size_t announced_ = 0;
    std::optional<Value> result_;
};

}  // namespace

// Applies none of Decode's limits: a list nested 17 deep is written, yet Decode gives nothing for
// it.
Bytes Encode(const Value& value) {
    Writer writer;
    writer.Put(value);
    return writer.Take();
}

std::optional<Value> Decode(ByteView bytes) {
    if (bytes.empty() || bytes.size() > kMaxMessageBytes) return std::nullopt;
    Reader reader;
    std::size_t used = 0;
    // The parser stops after one value, so bytes left over mean that the input was more than that
    // value.
    if (!msgpack::parse(AsText(bytes).data(), bytes.size(), used, reader) || used != bytes.size()) {
        return std::nullopt;
    }
    return reader.Take();
}

}  // namespace railhead::protocol
