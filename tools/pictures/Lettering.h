#pragma once

#include <filesystem>
#include <string>

#include "drive/Driver.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/ui/graphics/Label.h"

namespace vantorel {

/// Words drawn by the game's own labels, for pictures made outside the interface. Its game runs without a window, on a
/// screen where a canvas unit is a pixel, and also serves the tables and phrases that name what is written.
class Lettering {
public:
    /// The largest box, in pixels: the screen.
    static constexpr glm::ivec2 ROOM{1080, 1920};

    /// The folder keeps the run's log.
    explicit Lettering(const std::filesystem::path& playerFolder);

    /// `text` in the game's style, `fontSize` pixels high, in a box of `size` pixels over `background`. It shrinks to
    /// fit.
    Bitmap Write(const std::string& text, glm::ivec2 size, float fontSize, Label::Align align, Color background);

private:
    Driver driver;
};

}  // namespace vantorel
