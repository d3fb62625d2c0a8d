#pragma once

#include "game/data/definitions/Customization.h"

namespace vantorel {

/// A skin for the ball.
class Ball final : public Customization {
public:
    std::string material;
};

/// What a rolling ball leaves behind it.
class Trail final : public Customization {
public:
    std::string objectName;
};

/// What bursts from the hole when a ball drops in.
class HoleEffect final : public Customization {
public:
    std::string objectName;
};

/// What a ball wears.
class Hat final : public Customization {
public:
    std::string objectName;
};

}  // namespace vantorel
