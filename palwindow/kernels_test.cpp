// Every kernel of palwindow that this CPU runs, called in-process on the same words as the
// portable one: each diagonal and its least value must come out the same.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "e2e.h"

// The program itself, its main renamed: the test reaches its kernels and their data.
#define main palwindow_main
#include "palwindow.cpp"
#undef main

#include "kernels.h"

namespace {

// Every diagonal of the word, and their least values, as `kernel` fills them.
struct Fill {
    std::vector<std::vector<std::int16_t>> diagonals;
    std::vector<int> least;
};

Fill fill_with(const Kernel& kernel, const std::string& word) {
    std::memset(dp, 0, sizeof dp);
    std::memset(s, 0, sizeof s);
    std::memcpy(s, word.data(), word.size());
    n = static_cast<int>(word.size());
    Fill fill;
    for (int L = 2; L <= n; ++L) {
        fill.least.push_back(kernel.fill(L));
        const std::int16_t* const cur = dp[L % 3];
        fill.diagonals.emplace_back(cur, cur + n - L + 1);
    }
    return fill;
}

using Kernels = KernelTest<kernels>;

// Words of every length up to a few vector widths and one of the longest, over alphabets from
// one byte to all 256 but whitespace (bytes above 0x7f and zero included), so that the windows'
// ends match often, rarely or always.
TEST_P(Kernels, FillEveryDiagonalAsThePortableLoop) {
    const Kernel& portable = kernels[std::size(kernels) - 1];
    std::mt19937 rng(17);
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 150; ++length)
        lengths.push_back(length);
    lengths.push_back(maxn - 1);
    for (const int alphabet : {1, 2, 4, 256}) {
        for (const std::size_t length : lengths) {
            SCOPED_TRACE(testing::Message() << "alphabet " << alphabet << ", length " << length);
            std::string word;
            while (word.size() < length) {
                const char c = static_cast<char>(
                    alphabet == 256 ? rng() % 256 : 'a' + rng() % static_cast<unsigned>(alphabet));
                if (!is_space(c))
                    word += c;
            }
            const Fill expected = fill_with(portable, word);
            const Fill got = fill_with(kernel(), word);
            ASSERT_EQ(got.least, expected.least);
            ASSERT_EQ(got.diagonals, expected.diagonals);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(palwindow, Kernels, Kernels::rows(), Kernels::name);

// The program's own choice, compiled in here, is the probe's (e2e::probed_kernel).
TEST(palwindow, KernelIsTheProbesChoice) {
    EXPECT_EQ(cpu::first(kernels).name, e2e::probed_kernel("palwindow/palwindow.cpp"));
}

}  // namespace
