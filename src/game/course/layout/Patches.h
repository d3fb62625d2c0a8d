#pragma once

namespace vantorel {

struct CourseSite;

/// Gives each patch of sand, ice, chemical, water or river its look and its triggers.
void BuildPatches(const CourseSite& site);

}  // namespace vantorel
