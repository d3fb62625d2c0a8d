#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Marks the object under which the menu's small effects are placed.
class MenuManager final : public Component {
public:
    /// The first that was created.
    static inline Ref<MenuManager> Instance;

private:
    void Create() override;
};

}  // namespace vantorel
