#pragma once

#include <array>

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class DropDownMenu;
class InputField;

/// A form for reporting a problem. No service takes reports, so nothing opens it.
class ReportWindow final : public Window<ReportWindow> {
public:
    static constexpr std::array subjects = {"Type 1", "Type 2", "Type 3"};

    void Describe(Fields& fields) override;

    /// Where a support service joins in.
    void Send() {}

private:
    void Start() override;

    Ref<CustomButton> sendButton;
    Ref<DropDownMenu> typeSelector;
    Ref<InputField> message;
};

}  // namespace vantorel
