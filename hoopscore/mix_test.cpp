// hoopscore's mix from 32-bit halves, the one 32-bit machines run, against the 128-bit product
// where the compiler has one, in-process: both give the same bits for every pair, so that a 32-bit
// machine's tags are mixed as well as the others'.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

// The program itself, its main renamed: the test reaches both forms of its mix.
#define main hoopscore_main
#include "hoopscore.cpp"
#undef main

namespace {

#if defined(__SIZEOF_INT128__)
// Every pair of the values at the halves' edges, where a carry goes wrong first, then random
// pairs of every magnitude.
TEST(Mix, ByHalvesAsThe128BitProduct) {
    const std::uint64_t edges[] = {0,
                                   1,
                                   2,
                                   0x7fffffff,
                                   0xffffffff,
                                   0x100000000,
                                   0x1ffffffff,
                                   0xffffffff00000000,
                                   0xfffffffeffffffff,
                                   0x8000000000000000,
                                   UINT64_MAX - 1,
                                   UINT64_MAX};
    for (const std::uint64_t a : edges)
        for (const std::uint64_t b : edges)
            EXPECT_EQ(mix_by_halves(a, b), mix(a, b)) << std::hex << a << " * " << b;
    std::mt19937_64 rng(25);
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        if (mix_by_halves(a, b) != mix(a, b)) {
            ADD_FAILURE() << std::hex << a << " * " << b << ": " << mix_by_halves(a, b)
                          << ", the 128-bit product gives " << mix(a, b);
            break;
        }
    }
}
#else
TEST(Mix, ByHalvesAsThe128BitProduct) {
    GTEST_SKIP() << "this compiler has no 128-bit integer to compare with";
}
#endif

}  // namespace
