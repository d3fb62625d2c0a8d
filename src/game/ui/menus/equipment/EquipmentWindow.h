#pragma once

#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Shows a club's stats and upgrades it.
class EquipmentWindow final : public Window<EquipmentWindow> {
public:
    void Init(EquipmentCard& tappedCard) { card = &tappedCard; }

private:
    Ref<EquipmentCard> card;
};

}  // namespace vantorel
