#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// The menu's screen of the player's name and avatar.
class ProfileScreen final : public Component {
public:
    /// Null in a menu without this screen.
    static inline Ref<ProfileScreen> I;

    void ScreenEntered() { isEntered = true; }
    void ScreenLeft() { isEntered = false; }

private:
    void Create() override { I = this; }

    bool isEntered = false;
};

}  // namespace vantorel
