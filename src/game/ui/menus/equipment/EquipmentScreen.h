#pragma once

#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

/// The menu's screen of clubs and cosmetics, one tab a kind.
class EquipmentScreen final : public Component {
public:
    /// Null in a menu without this screen.
    static inline Ref<EquipmentScreen> I;

    void ScreenEntered() { isEntered = true; }
    void ScreenLeft() { isEntered = false; }
    void SwitchTab(Enums::Customization kind) { tab = kind; }

private:
    void Create() override { I = this; }

    bool isEntered = false;
    Enums::Customization tab = Enums::Customization::Club;
};

}  // namespace vantorel
