/*
 * Turns the row's width fitting on for one immediate layout pass and then off, so that later
 * passes keep the widths.
 */
#include "game/ui/toolkit/displays/FitRowOnce.h"

#include "engine/scene/Object.h"
#include "engine/ui/Interface.h"
#include "engine/ui/layout/LineLayout.h"

namespace vantorel {

void FitRowOnce(Object& line) {
    if (auto* row = line.Get<Row>()) {
        row->fitChildren = Dimensions::Width;
        Interface::LayOutNow(line);
        row->fitChildren = Dimensions::None;
    }
}

}  // namespace vantorel
