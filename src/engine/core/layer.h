#pragma once

#include <concepts>
#include <cstdint>

namespace railhead {

inline constexpr int kLayerCount = 32;

/// What an object counts as for collisions, queries and cameras. The game names its own: `Layer{1}` and up.
enum class Layer : std::uint8_t { Default = 0 };

/// A set of layers: `LayerMask{Layer::Default, kSomeLayer}`.
class LayerMask {
public:
    constexpr LayerMask(std::same_as<Layer> auto... layers) : bits_((0u | ... | Bit(layers))) {}

    static constexpr LayerMask All() { return FromBits(~0u); }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    constexpr bool Has(Layer layer) const { return (bits_ & Bit(layer)) != 0; }
    constexpr LayerMask With(Layer layer) const { return FromBits(bits_ | Bit(layer)); }
    constexpr LayerMask Without(Layer layer) const { return FromBits(bits_ & ~Bit(layer)); }
    constexpr std::uint32_t Bits() const { return bits_; }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<unsigned>(layer); }

    std::uint32_t bits_;
};

}  // namespace railhead
