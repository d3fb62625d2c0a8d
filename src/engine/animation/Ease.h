#pragma once

namespace vantorel {

/// How a change gathers and loses pace. Each family lists In, Out and InOut, in that order.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The share of the way that is done at a share of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float share);

}  // namespace vantorel
