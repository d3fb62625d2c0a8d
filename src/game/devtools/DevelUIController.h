#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// The developers' buttons in a match.
class DevelUIController final : public Component {
public:
    void Describe(Fields& fields) override;

    void TriggerBallRewindAnimation(float halfDuration);

private:
    /// Shows one panel and hides the others; a panel that is showing is hidden too.
    void TogglePanel(const Object* chosen);

    Ref<Object> clubPanel;
    Ref<Object> elementsPanel;
    Ref<Object> waterPanel;
    Ref<Object> testsPanel;
};

}  // namespace vantorel
