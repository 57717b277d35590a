#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {
namespace {

// The product as it is defined: each entry summed from zero over k in order.
Mat4 ByEntry(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.At(row, k) * b.At(k, c);
            r.At(row, c) = sum;
        }
    return r;
}

// The world matrices of every transform come from this product, and what physics and drawing read of them must not
// move by a bit whichever way it is worked out: signed zeros, infinities and tiny values included, and a NaN where
// the sum gives one.
TEST(Mat4Test, ProductIsTheSameToTheBitAsEntryByEntry) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float special[] = {0.f, -0.f, 1.f, -1.f, inf, -inf, nan, 1e-40f, -1e-40f, 3.4e38f, 1e-7f, 0.1f};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-100, 100);
    std::uniform_int_distribution<int> pick(0, 3 * static_cast<int>(std::size(special)));
    auto entry = [&] {
        const int i = pick(random);
        return i < static_cast<int>(std::size(special)) ? special[i] : spread(random);
    };
    for (int round = 0; round < 2000; ++round) {
        Mat4 a, b;
        for (int i = 0; i < 16; ++i) {
            a.m[i] = entry();
            b.m[i] = entry();
        }
        if (round % 2 == 0) // as most world matrices are: a pose, its last row 0 0 0 1
            for (int c = 0; c < 4; ++c)
                a.At(3, c) = b.At(3, c) = c == 3 ? 1.f : (round % 4 == 0 ? -0.f : 0.f);
        const Mat4 want = ByEntry(a, b), got = a * b;
        for (int i = 0; i < 16; ++i) {
            // Of two NaNs met in one operation the processor keeps the one of its first operand, and the compiler may
            // take a product's operands in either order: a NaN's sign and payload tell nothing, and are not compared.
            if (std::isnan(want.m[i]) && std::isnan(got.m[i]))
                continue;
            ASSERT_EQ(std::memcmp(&want.m[i], &got.m[i], sizeof(float)), 0) << "round " << round << ", entry " << i;
        }
    }
}

} // namespace
} // namespace Mirrowen::Engine
