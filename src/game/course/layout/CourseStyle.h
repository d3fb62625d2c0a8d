#pragma once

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

/// Holds a CourseLook in a world's template, "courses/worlds/<world>".
class CourseStyle final : public Component {
public:
    void Describe(Fields& fields) override;

    CourseLook look;
};

}  // namespace vantorel
