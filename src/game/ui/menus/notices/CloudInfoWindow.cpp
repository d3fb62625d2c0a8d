#include "game/ui/menus/notices/CloudInfoWindow.h"

namespace vantorel {

void CloudInfoWindow::Describe(Fields&) {}

void CloudInfoWindow::Init(Loading::PauseReason, float) {}

void CloudInfoWindow::Start() {}

}  // namespace vantorel
