#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// The colours and the rails of one world's courses.
struct CourseLook {
    Color turf;
    Color turfStripe;
    Color pondBed;
    Color islandTop;
    Color slab;
    Color wood;

    /// Rails are blocks of these two colours in turn.
    Color rail;
    Color railStripe;
    float railBlockLength = 2;
    float railBevel = 0.14f;
};

/// What a course's rails may be painted instead of the world's usual colours.
struct RailColors {
    void Describe(Fields& fields);

    Color rail;
    Color stripe;
};

/// Holds a CourseLook in a world's template, "courses/worlds/<world>".
class CourseStyle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The look of one course: the world's, its rails painted as its seed picks, so that a world's courses are not
    /// all walled alike.
    CourseLook LookFor(std::uint64_t seed) const;

    CourseLook look;
    std::vector<RailColors> otherRails;
};

}  // namespace vantorel
