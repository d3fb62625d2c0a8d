#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace vantorel {

/// Every element of one kind on the loaded course.
template <class Element>
std::vector<Element*> CourseElements() {
    return World::I->Root().GetAllInChildren<Element>();
}

}  // namespace vantorel
