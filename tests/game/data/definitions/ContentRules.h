#pragma once

#include <string>
#include <vector>

namespace vantorel {

class Catalogue;

/// One line for each thing that the game assumes of its tables and that doesn't hold, beginning with the entry at
/// fault.
std::vector<std::string> BrokenContentRules(const Catalogue& catalogue);

}  // namespace vantorel
