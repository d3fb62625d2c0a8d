#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

/// The menu's middle screen, which also owns the bar of tabs.
class HomeScreen final : public Component {
public:
    static inline Ref<HomeScreen> I;

    void SwitchScreen(int screen);
    void SetAllowedScreens(const std::vector<int>& screens);

    /// The menu ball has come to rest after the loading screen.
    bool MenuLoaded = false;

private:
    void Create() override { I = this; }
};

}  // namespace vantorel
