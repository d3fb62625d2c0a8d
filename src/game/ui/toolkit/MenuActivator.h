#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Hides the whole menu for a match and brings it back.
class MenuActivator final : public Component {
public:
    static inline Ref<MenuActivator> I;

    void Describe(Fields& fields) override;

    void HideMenu() { SetShown(false); }

    /// Also draws the next match's courses.
    void ShowMenu();

    /// With true as the menu comes back, false as it goes for a match.
    Event<bool> ShownChanged;

private:
    void Create() override { I = this; }

    void SetShown(bool shown);

    Ref<Object> menuCanvas;

    /// Only a menu with 3D scenery needs one.
    Ref<Object> menuCamera;
};

}  // namespace vantorel
