#pragma once

#include <span>
#include <vector>

namespace vantorel {

/// A rectangle that needs room on a page.
struct Cell {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int page = -1;
};

struct PageSize {
    int width = 0;
    int height = 0;
};

/// Places the cells on square pages of `side`, or larger for a cell that needs it, and gives the size in use of each.
std::vector<PageSize> Pack(std::span<Cell> cells, int side);

constexpr int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace vantorel
