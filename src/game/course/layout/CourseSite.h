#pragma once

#include "engine/render/world/Model.h"
#include "game/course/layout/CourseFloor.h"
#include "game/course/layout/CourseStyle.h"

namespace vantorel {

/// What the steps that build a course work from, and the object that they build under.
struct CourseSite {
    /// A static model whose mesh is only made if the course is drawn, so `make` holds its own copy of what it needs.
    Model& AddModel(std::string name, std::function<SharedMesh()> make) const;

    /// Something solid, of three corners a triangle.
    Object& AddSolid(std::string name, const char* layer, std::span<const Vec3> corners) const;

    /// Adds the template "courses/<address>", given those arguments by name. Throws a ContentError.
    Object& AddTemplate(std::string_view address, Object& parent, const Pose& pose = {},
                        std::initializer_list<std::pair<const char*, std::string>> arguments = {}) const;

    const CourseDesign& design;
    std::shared_ptr<const CourseFloor> floor;
    Object& root;
    CourseLook look;
};

/// A mesh of floor, shaded round where it slopes. `uvAt` maps a texture by x and z.
SharedMesh FloorMesh(const std::vector<Facet>& facets, float lift, const std::function<Vec2(Vec2)>& uvAt = {});

}  // namespace vantorel
