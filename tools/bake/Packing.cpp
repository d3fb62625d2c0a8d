/*
 * Spreads rectangles over as many pages as they need. Each round offers all that still wait to
 * stb_rect_pack for one new page, and those that found no room wait for the next.
 */
#include "Packing.h"

#include <algorithm>

#include <stb_rect_pack.h>

namespace vantorel {
namespace {

// The page grows to the widest and the tallest waiting cell, so that each round places at least
// one and the loop in Pack ends.
void FillPage(std::vector<stbrp_rect>& rects, int side) {
    int width = side;
    int height = side;
    for (const stbrp_rect& rect : rects) {
        width = std::max(width, rect.w);
        height = std::max(height, rect.h);
    }
    // With a node for each column, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace

std::vector<PageSize> Pack(std::span<Cell> cells, int side) {
    std::vector<stbrp_rect> waiting;
    for (const Cell& cell : cells) {
        // The id keeps the index in `cells`, which the position in `waiting` stops telling once
        // placed cells are erased.
        waiting.push_back({.id = static_cast<int>(waiting.size()), .w = cell.width, .h = cell.height});
    }
    std::vector<PageSize> pages;
    while (!waiting.empty()) {
        FillPage(waiting, side);
        PageSize used;
        for (const stbrp_rect& rect : waiting) {
            if (rect.was_packed) {
                // The page being filled is not in `pages` yet, so the size is its index.
                cells[rect.id] = {rect.w, rect.h, rect.x, rect.y, static_cast<int>(pages.size())};
                used = {std::max(used.width, rect.x + rect.w), std::max(used.height, rect.y + rect.h)};
            }
        }
        pages.push_back(used);
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return pages;
}

}  // namespace vantorel
