/*
 * Links two buttons and a nested page to the scene by name; once started, reportButton switches
 * the page on and reportDoneButton switches it off, while the window around it stays open.
 */
#include "game/ui/menus/notices/SupportWindow.h"

#include "engine/scene/Fields.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

REGISTER_COMPONENT(SupportWindow);

void SupportWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("reportButton", reportButton);
    fields.Require("reportDoneButton", reportDoneButton);
    fields.Require("reportWindow", reportWindow);
}

void SupportWindow::Start() {
    Window::Start();
    reportButton->OnTap.Subscribe(this, [this] { reportWindow->SetActive(true); });
    reportDoneButton->OnTap.Subscribe(this, [this] { reportWindow->SetActive(false); });
}

}  // namespace vantorel
