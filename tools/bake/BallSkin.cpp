#include "BallSkin.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vantorel {
namespace {

constexpr int SKIN_WIDTH = 256;
constexpr int SKIN_HEIGHT = 128;

/// As a share of the picture's side. The outline of "cosmetics/picture.svg" covers this edge.
constexpr float PICTURE_RADIUS = 0.43f;

// In its picture a ball leans toward the viewer and to one side, in radians.
constexpr float NOD = -0.42f;
constexpr float LEAN = -0.33f;

/// The pixel is premultiplied, and ends up opaque.
void FillUnder(std::uint8_t* pixel, glm::vec3 color) {
    const float clear = UINT8_MAX - pixel[Raster::ALPHA];
    for (int channel = 0; channel < Raster::ALPHA; ++channel) {
        pixel[channel] += static_cast<std::uint8_t>(glm::clamp(color[channel], 0.0f, 1.0f) * clear);
    }
    pixel[Raster::ALPHA] = UINT8_MAX;
}

}  // namespace

Raster BallSkin::Unrolled() const {
    Raster skin(SKIN_WIDTH, SKIN_HEIGHT);
    for (int y = 0; y < skin.height; ++y) {
        const float down = glm::pi<float>() * (y + 0.5f) / skin.height;
        for (int x = 0; x < skin.width; ++x) {
            const float round = glm::two_pi<float>() * (x + 0.5f) / skin.width;
            FillUnder(skin.At(x, y),
                      ColorAt({std::sin(down) * std::sin(round), std::cos(down), std::sin(down) * std::cos(round)}));
        }
    }
    return skin;
}

void BallSkin::PaintUnder(Raster& picture) const {
    const glm::mat3 turn(glm::angleAxis(NOD, glm::vec3(1, 0, 0)) * glm::angleAxis(LEAN, glm::vec3(0, 0, 1)));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec2 share = (glm::vec2(x, y) + 0.5f) / glm::vec2(picture.width, picture.height);
            const glm::vec2 place = (share - 0.5f) / PICTURE_RADIUS;
            if (const float depthSquared = 1 - glm::dot(place, place); depthSquared > 0) {
                FillUnder(picture.At(x, y), ColorAt(turn * glm::vec3(place.x, -place.y, std::sqrt(depthSquared))));
            }
        }
    }
}

glm::vec3 BallSkin::ColorAt(glm::vec3 point) const {
    const glm::vec3 color = print(look, point);
    return hasDimples ? Dimpled(color, point) : color;
}

}  // namespace vantorel
