/*
 * Draws a stat by sorting the ready-made child units into filled, previewed and empty ones. Init
 * sets every unit anew, so it can be called again on the same bar.
 */
#include "game/ui/menus/equipment/EquipmentStatsProgressBar.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/onboarding/HintTrigger.h"

namespace vantorel {
namespace {

// Indexes unitColors, so the order must match.
enum UnitLook { EMPTY, FILLED, PREVIEW };

}  // namespace

REGISTER_COMPONENT(EquipmentStatsProgressBar);

void EquipmentStatsProgressBar::Describe(Fields& fields) {
    fields.Require("unitParent", unitParent);
    fields.Require("background", background);
    fields.Require("backgrounds", backgrounds);
    fields.Require("unitColors", unitColors);
    fields.Add("hint", hint);
}

void EquipmentStatsProgressBar::Init(Enums::Rarity rarity, int maxCount, int initialCount, int previewCount) {
    background->sprite = backgrounds.at(static_cast<std::size_t>(rarity));
    const int previewEnd = initialCount + previewCount;
    for (int index = 0; index < unitParent->ChildCount(); ++index) {
        Object& unit = unitParent->Child(index);
        Object& picture = unit.Child(0);
        // With 4 initial and 2 previewed points, units 0 to 3 are filled, 4 and 5 previewed.
        const UnitLook look = index < initialCount ? FILLED : index < previewEnd ? PREVIEW : EMPTY;
        // A preview beyond maxCount still shows: 9 + 3 of 10 gives 12 units.
        unit.SetActive(index < std::max(maxCount, previewEnd));
        unit.Get<SequencePlayer>()->Stop();
        picture.Get<Image>()->color = unitColors[look];
        // Previewed units start at nothing, and their sequence grows them in.
        picture.scale = Vec3(look == PREVIEW ? 0 : 1);
        if (look == PREVIEW) {
            unit.Get<SequencePlayer>()->Play(0);
        }
    }
}

}  // namespace vantorel
