#pragma once

#include "Look.h"

namespace vantorel {

/// The colour of a ball at a point of the unit sphere, whose poles are on y.
using BallPrint = glm::vec3 (*)(const Look& look, glm::vec3 point);

/// The print that a look's pattern names; fails when there is none.
BallPrint PrintOf(const Look& look);

/// A colour of the print with a golf ball's dimples pressed into it.
glm::vec3 Dimpled(glm::vec3 color, glm::vec3 point);

}  // namespace vantorel
