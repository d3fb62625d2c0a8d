#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace vantorel {

class CustomButton;
class Label;

/// Covers the screen while the game is busy, and asks whether to try again when that fails.
class LoadingOverlay final : public Component {
public:
    static inline Ref<LoadingOverlay> I;

    void Describe(Fields& fields) override;

    void SetActive(bool active);

    /// `closed` gets true for a retry, which leaves the overlay on, and false for a cancel.
    void ShowError(std::string text, std::function<void(bool)> closed);

private:
    void Create() override;
    void Update() override;

    void Answer(bool retry);

    /// Degrees a second, clockwise.
    float indicatorRotationSpeed = 175;
    Ref<Object> indicator;
    Ref<Object> dialog;
    Ref<Label> dialogText;
    Ref<CustomButton> retryButton;
    Ref<CustomButton> cancelButton;

    std::function<void(bool)> onClose;
};

}  // namespace vantorel
