/*
 * Shows the one picture that belongs to a booster and writes its duration, given in minutes, as
 * text.
 */
#include "game/ui/toolkit/displays/UIBooster.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {

REGISTER_COMPONENT(UIBooster);

void UIBooster::Describe(Fields& fields) {
    fields.Require("boosters", boosters);
    fields.Require("timeText", timeText);
}

void UIBooster::Init(Enums::Booster booster, int minutes) {
    // Visits every picture, so the one from an earlier Init is switched off. A booster without an
    // entry in the list leaves them all hidden.
    for (std::size_t index = 0; index < boosters.size(); ++index) {
        boosters[index]->SetActive(index == static_cast<std::size_t>(booster));
    }
    timeText->text = Helper::FormatTime(std::chrono::minutes(minutes), false, true);
}

}  // namespace vantorel
