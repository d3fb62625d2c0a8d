/*
 * Links the form's button, type selector and message field to the scene by name, then in Start
 * subscribes Send to the button's tap, after the base window has started.
 */
#include "game/ui/menus/notices/ReportWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/InputField.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/buttons/DropDownMenu.h"

namespace vantorel {

REGISTER_COMPONENT(ReportWindow);

void ReportWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("sendButton", sendButton);
    fields.Require("typeSelector", typeSelector);
    fields.Require("message", message);
}

void ReportWindow::Start() {
    Window::Start();
    sendButton->OnTap.Subscribe(this, &ReportWindow::Send);
}

}  // namespace vantorel
