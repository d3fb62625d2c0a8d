/*
 * Checks easing equations against known values, and curves and gradients by reading them from text
 * as content does and evaluating them at, between and beyond their keys.
 */
#include <gmock/gmock.h>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/animation/Gradient.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

template <class T>
T Read(std::string_view text) {
    T value;
    ReadField(value, FieldSource{.text = text, .where = {std::make_shared<std::string>("test.xml"), 1}});
    return value;
}

// OutQuad at 0.5, for example, is 1 - 0.5 * 0.5 = 0.75.
TEST(Eases, MatchTheStandardEquations) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::OutExpo, 0.2f, 0.75f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBack, 0.5f, 1.0877f},    {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 0.5f, 0.76563f}, {Ease::OutBounce, 0.95f, 0.98453f},
    };
    for (const auto& [ease, share, expected] : cases) {
        EXPECT_NEAR(Eased(ease, share), expected, 1e-4f) << EnumName(ease);
    }
    // The tolerance is wider here because the exponential equations miss their ends by 2^-10,
    // about 0.001.
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-9f), 0, 2e-3f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.9999999f), 1, 2e-3f) << EnumName(ease);
    }
}

TEST(Curves, PassThroughTheirKeysAndStayLevelOutside) {
    const auto straight = Read<Curve>("1 10, 2 20, 4 0");
    EXPECT_EQ(straight.Evaluate(-5), 10);
    // A quarter of the way from 10 to 20 gives 12.5.
    EXPECT_EQ(straight.Evaluate(1.25f), 12.5f);
    EXPECT_EQ(straight.Evaluate(3), 10);
    EXPECT_EQ(straight.Evaluate(9), 0);
    // A colour without an alpha counts as opaque, so halfway to alpha 0 is 0.5.
    EXPECT_EQ(Read<Gradient>("0 #000000, 2 #FFFFFF 0").Evaluate(1), (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    // The steep rise before a nearly level stretch tempts a spline to overshoot 1. A straight line
    // would give 0.09 at 0.01, so staying below 0.05 proves a gentle start.
    const auto smooth = Read<Curve>("smooth 0 0, 0.1 0.9, 1 1, 2 1");
    EXPECT_LT(smooth.Evaluate(0.01f), 0.05f);
    for (float time = 0; time < 2; time += 0.01f) {
        EXPECT_LE(smooth.Evaluate(time), smooth.Evaluate(time + 0.01f));
        EXPECT_LE(smooth.Evaluate(time), 1);
    }
    // Among these are a key without a value, two keys at the same time and a value that is no
    // number.
    for (const char* broken : {"", "1", "0 0, 0 1", "0 x"}) {
        EXPECT_THROW(Read<Curve>(broken), ContentError) << broken;
    }
}

}  // namespace

}  // namespace vantorel
