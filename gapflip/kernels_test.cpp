// gapflip's vector kernel called in-process: the classes it gives the bytes of a block must be
// those of each byte alone, and the program's choice of kernel must be the CPU probe's.
#include <gtest/gtest.h>

#include <string>

#include "e2e.h"

// The program itself, its main renamed: the test reaches its kernels.
#define main gapflip_main
#include "gapflip.cpp"
#undef main

namespace {

#if defined(__x86_64__)
// Every byte value at every place of a block.
TEST(Kernels, ClassifyEveryByteAtEveryPlace) {
    if (!cpu::runs(kernels[0].features))
        GTEST_SKIP() << "this CPU does not run the " << kernels[0].name << " kernel";
    for (int first = 0; first < 256; first += 64) {
        for (int turn = 0; turn < 64; ++turn) {
            char bytes[64];
            for (int i = 0; i < 64; ++i)
                bytes[i] = static_cast<char>(first + (i + turn) % 64);
            const Classes c = classify(bytes);
            for (int i = 0; i < 64; ++i) {
                const unsigned char b = static_cast<unsigned char>(bytes[i]);
                SCOPED_TRACE(testing::Message() << "byte " << int{b} << " at " << i);
                EXPECT_EQ((c.space >> i & 1) != 0, is_space(b));
                EXPECT_EQ((c.digit >> i & 1) != 0, is_digit(b));
                EXPECT_EQ((c.sign >> i & 1) != 0, b == '+' || b == '-');
                EXPECT_EQ((c.zero >> i & 1) != 0, b == '0');
                EXPECT_EQ((c.one >> i & 1) != 0, b == '1');
            }
        }
    }
}
#endif

// The program's own choice, compiled in here, is the probe's (e2e::probed_kernel).
TEST(gapflip, KernelIsTheProbesChoice) {
    EXPECT_EQ(cpu::first(kernels).name, e2e::probed_kernel("gapflip/gapflip.cpp"));
}

}  // namespace
