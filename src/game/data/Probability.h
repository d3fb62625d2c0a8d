#pragma once

#include <span>

namespace vantorel {

/// True in `percent` of a hundred cases.
bool ProbabilityTest(int percent);

/// An index drawn in proportion to its weight; 0 when nothing has any.
int GetIndexByProbability(std::span<const int> weights);

}  // namespace vantorel
