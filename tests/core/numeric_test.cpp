/*
 * Checks that roundHalfEven sends exact halves to the even neighbour (2.5 to 2, -3.5 to -4) and
 * that divTrunc truncates toward zero (-7 / 2 is -3).
 */
#include "core/numeric.h"

#include <gtest/gtest.h>

using namespace yk::core;

TEST(Numeric, RoundsHalvesToEvenAndDivTruncates)
{
    const std::pair<double, long long> cases[]
        = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}};
    for (auto [in, out] : cases)
        EXPECT_EQ(roundHalfEven(in), out) << in;
    EXPECT_EQ(divTrunc(-7, 2), -3);
    EXPECT_EQ(divTrunc(7, -2), -3);
}
