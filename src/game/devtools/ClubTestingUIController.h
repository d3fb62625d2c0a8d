#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorel {

class TuningSlider;

/// Changes the club's four stat levels and the jump's angle during a round.
class ClubTestingUIController final : public Component {
public:
    static inline Ref<ClubTestingUIController> I;

    void Describe(Fields& fields) override;

    void UpdateHighlightedButtons();

private:
    void Create() override;
    void Start() override;

    void OnLevelSelected(std::size_t stat, int level);

    /// For power, overpower, accuracy and guideline: an object with one button for each level.
    std::array<Ref<Object>, 4> buttonGroups;
    Ref<TuningSlider> jumpAngleSlider;
    Color defaultColor;
    Color selectedColor;
};

}  // namespace vantorel
