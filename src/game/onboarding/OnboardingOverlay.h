#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

/// Covers the screen while a lesson points at something.
class OnboardingOverlay final : public Component {
public:
    static inline Ref<OnboardingOverlay> I;

    bool IsActive() const { return isActive; }

    void Activate() { isActive = true; }
    void Deactivate(bool /*instant*/ = true) { isActive = false; }

    /// Points at the first of the objects.
    void ShowArrow(const std::vector<Object*>& /*objects*/, bool /*pointDown*/, bool /*darken*/) { Activate(); }
    void SetOnTopOfLoading(bool value) { isOnTopOfLoading = value; }

    bool isOnTopOfLoading = false;

private:
    void Create() override { I = this; }

    bool isActive = false;
};

}  // namespace vantorel
