#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/Bitmap.h"
#include "pictures/Lettering.h"

namespace vantorel {

/// One course on a sheet, in both its views.
struct SheetCourse {
    std::string scene;
    std::string name;
    Bitmap fromAbove;
    Bitmap fromTee;
};

/// A world's courses, in the tables' order.
struct SheetWorld {
    std::string name;
    std::vector<SheetCourse> courses;
};

/// In pixels. A picture of another size is scaled to the tile.
struct SheetLayout {
    glm::ivec2 tile{0};
    int columns = 1;
    int gap = 0;
    float nameSize = 0;
    float worldSize = 0;
};

/// All the courses in one picture: rows of tiles, a world's under its name and each course's name under its tile.
Bitmap LayOutSheet(const std::vector<SheetWorld>& worlds, Bitmap SheetCourse::*view, const SheetLayout& layout,
                   Lettering& lettering);

}  // namespace vantorel
