#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

class TabBar;

/// The menu's middle screen, which also owns the bar of tabs.
class HomeScreen final : public Component {
public:
    static inline Ref<HomeScreen> I;

    void Describe(Fields& fields) override;

    void SetAllowedScreens(std::vector<int> screens);

    Ref<TabBar> mainBar;

    /// The menu ball has come to rest after the loading screen.
    bool MenuLoaded = false;

private:
    void Create() override { I = this; }
};

}  // namespace vantorel
