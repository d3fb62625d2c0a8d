#include <gtest/gtest.h>

#include "engine/render/gl/Bitmap.h"

namespace vantorel {
namespace {

// The atlas makes its smaller levels this way as it loads them, so each must come out as the bake once stored it.
TEST(BitmapTest, HalvingAveragesFourAndDropsAnOddEdge) {
    Bitmap bitmap(5, 3, {0, 0, 0, 255});
    bitmap.At(0, 0) = {1, 2, 255, 0};
    bitmap.At(1, 0) = {2, 2, 255, 0};
    bitmap.At(0, 1) = {2, 3, 255, 0};
    bitmap.At(1, 1) = {2, 3, 254, 1};
    bitmap.At(3, 1) = {200, 0, 0, 255};
    bitmap.At(4, 2) = {255, 255, 255, 255};

    const Bitmap half = bitmap.Halved();
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // 7 / 4 rounds up to 2, 10 / 4 to 3 (halves go up), 1019 / 4 to 255 and 1 / 4 down to 0.
    EXPECT_EQ(half.At(0, 0), (Pixel{2, 3, 255, 0}));
    // The last column and row have no partner and are left out.
    EXPECT_EQ(half.At(1, 0), (Pixel{50, 0, 0, 255}));
}

}  // namespace
}  // namespace vantorel
