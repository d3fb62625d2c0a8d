#pragma once

#include "game/course/layout/CourseDesign.h"

namespace vantorel {

/// Builds a course from its description when its scene is created, and gives the scene's root a CoursePlan and a
/// LevelComponentsContainer. After a mistake, which is logged with its file and line, the root has neither.
class Course final : public Component {
public:
    void Describe(Fields& fields) override { design.Describe(fields); }

private:
    void Create() override;

    CourseDesign design;
};

}  // namespace vantorel
