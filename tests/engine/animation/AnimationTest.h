#pragma once

#include "engine/animation/Tweens.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace vantorel {

/// A world with tweens, and a record of which callbacks ran.
class AnimationTest : public WorldTest {
protected:
    static constexpr float CLOSE = 1e-3f;

    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Tweens tweens;
    std::string notes;
};

}  // namespace vantorel
