#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Covers the screen while a lesson points at something.
class OnboardingOverlay final : public Component {
public:
    static inline Ref<OnboardingOverlay> I;

    bool IsActive() const { return isActive; }

    void Activate() { isActive = true; }
    void Deactivate() { isActive = false; }

private:
    void Create() override { I = this; }

    bool isActive = false;
};

}  // namespace vantorel
