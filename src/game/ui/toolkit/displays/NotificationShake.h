#pragma once

#include "engine/animation/Tween.h"

namespace vantorel {

/// Shakes a badge from side to side.
class NotificationShake final : public Component {
public:
    void Describe(Fields& fields) override;

    void Shake();

private:
    Tween shake;
};

}  // namespace vantorel
