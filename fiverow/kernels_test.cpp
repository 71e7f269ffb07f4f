// Every kernel of fiverow that this CPU runs, called in-process on the same rows as the portable
// one: each must find a line of five where it does.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "e2e.h"

// The program itself, its main renamed: the test reaches its kernels.
#define main fiverow_main
#include "fiverow.cpp"
#undef main

#include "kernels.h"

namespace {

using Kernels = KernelTest<kernels>;

// Boards of up to 40 rows laid out as the program lays them out, widths from one cell to a few
// vector widths, over one to three marks so that lines are neither rare nor certain, each checked
// from every first row to be checked.
TEST_P(Kernels, FindALineWhereThePortableLoopDoes) {
    const Kernel& portable = kernels[std::size(kernels) - 1];
    std::mt19937 rng(55);
    int lines = 0, checks = 0;
    for (const std::size_t cols : {1u, 2u, 4u, 5u, 6u, 9u, 17u, 31u, 64u, 100u, 129u}) {
        const std::size_t stride = cols + (cols > 4 ? pad : 0);
        for (int round = 0; round < 40; ++round) {
            const std::size_t rows = rng() % 41;
            const std::string marks = std::string(".xoX").substr(0, 2 + rng() % 3);
            std::vector<char> b(rows * stride + pad, '.');
            for (std::size_t i = 0; i < rows; ++i)
                for (std::size_t j = 0; j < cols; ++j)
                    b[i * stride + j] = marks[rng() % (rng() % 4 == 0 ? 1 : marks.size())];
            for (std::size_t from = 0; from <= rows; ++from) {
                SCOPED_TRACE(testing::Message() << cols << " columns, rows " << from << " to "
                                                << rows << " checked, marks " << marks);
                const Rows r{b.data(), stride, cols, from, std::max(from, kept_rows), rows};
                const bool found = portable.check(r);
                ASSERT_EQ(kernel().check(r), found);
                lines += found;
                ++checks;
            }
        }
    }
    EXPECT_GT(lines, checks / 10) << "too few boards with a line";
    EXPECT_LT(lines, checks * 9 / 10) << "too few boards without one";
}

INSTANTIATE_TEST_SUITE_P(fiverow, Kernels, Kernels::rows(), Kernels::name);

// The program's own choice, compiled in here, is the probe's (e2e::probed_kernel).
TEST(fiverow, KernelIsTheProbesChoice) {
    EXPECT_EQ(cpu::first(kernels).name, e2e::probed_kernel("fiverow/fiverow.cpp"));
}

}  // namespace
