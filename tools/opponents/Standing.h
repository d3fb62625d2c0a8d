#pragma once

#include <string_view>

#include "engine/core/Random.h"

namespace vantorel {

/// How far along the trophy road a made-up player is, and what club that has earned.
struct Standing {
    /// Someone who has opened the course not long ago. Throws a std::runtime_error if the road never opens it.
    static Standing OfCourse(std::string_view course, RandomStream& random);

    int trophies = 0;
    int club = 0;
    int clubLevel = 1;
};

}  // namespace vantorel
