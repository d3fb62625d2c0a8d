#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Shows the week's ladder of gems.
class GemsMadnessWindow final : public Window<GemsMadnessWindow> {
public:
    void Init(bool playView) { showsPlayView = playView; }

private:
    bool showsPlayView = false;
};

}  // namespace vantorel
