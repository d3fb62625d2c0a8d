#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Offers help, and unfolds a page on how to report a problem.
class SupportWindow final : public Window<SupportWindow> {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<CustomButton> reportButton;
    Ref<CustomButton> reportDoneButton;
    Ref<Object> reportWindow;
};

}  // namespace vantorel
