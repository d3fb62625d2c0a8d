#pragma once

namespace vantorel {

class Object;

/// Sizes the children of the Row on `line` to their texts now and holds them at that size afterwards, so that a
/// countdown does not jiggle with every digit. A line without a Row is left alone.
void FitRowOnce(Object& line);

}  // namespace vantorel
