/*
 * Declares a component that picks a palette colour by name for each of two images.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Image;

/// Colours the two halves of a dividing line.
class Divider final : public Component {
public:
    enum class Colors { White, Grey, Purple, LightBlue, Blue, Green, Orange, Red };

    void Describe(Fields& fields) override;

private:
    void Create() override;

    Colors topColor = Colors::White;
    Colors bottomColor = Colors::White;
    Ref<Image> top;
    Ref<Image> bottom;
    // Red has to stay the last value, as it sets the size: 7 + 1 = 8 entries.
    std::array<Color, static_cast<std::size_t>(Colors::Red) + 1> colors;
};

}  // namespace vantorel
