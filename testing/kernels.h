// The rows of a program's table of kernels chosen at run time ({"NAME", "FEATURES", ...}, the
// portable loop last) as the parameters of a test, for a test that includes the program's source,
// and with it the block's cpu pieces, before this header.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>

// A test of each row of `table`, skipped on a CPU that does not run it:
//     using Kernels = KernelTest<kernels>;
//     TEST_P(Kernels, ...) { ... kernel() ... }
//     INSTANTIATE_TEST_SUITE_P(PROGRAM, Kernels, Kernels::rows(), Kernels::name);
template <const auto& table>
class KernelTest : public testing::TestWithParam<std::size_t> {
  public:
    static auto rows() { return testing::Range(std::size_t{0}, std::size(table)); }
    static std::string name(const testing::TestParamInfo<std::size_t>& row) {
        return table[row.param].name;
    }

  protected:
    void SetUp() override {
        if (!cpu::runs(kernel().features))
            GTEST_SKIP() << "this CPU does not run the " << kernel().name << " kernel";
    }
    static const auto& kernel() { return table[GetParam()]; }
};
