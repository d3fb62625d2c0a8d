#pragma once

#include <cstdint>
#include <string_view>

namespace vantorel {

/// A named group of objects that rays, contacts and cameras can pick out. There is room for 32 names.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    std::uint32_t Bit() const { return 1U << index; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index = 0;
};

/// A set of layers; by default all of them.
struct LayerMask {
    std::uint32_t bits = ~0U;

    bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
};

}  // namespace vantorel
