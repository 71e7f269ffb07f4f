#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"

namespace {

const e2e::Program digitmod{PROGRAM_PATH, "number.in", "number.out"};

constexpr int64_t p = 1000000007;

// The 28-digit block written out n times, reduced modulo p digit by digit.
int64_t block_digits(int n) {
    const std::string block = "2068965517241379310344827586";
    int64_t v = 0;
    for (int i = 0; i < n; ++i)
        for (char d : block)
            v = (v * 10 + (d - '0')) % p;
    return v;
}

// The same number for any n >= 1: x -> x * 10^28 + block applied n times to 0, by doubling the
// map (all its powers commute, so they may be applied in any order).
int64_t block_doubling(int64_t n) {
    int64_t a = 1;  // 10^28 mod p
    for (int i = 0; i < 28; ++i)
        a = a * 10 % p;
    int64_t b = block_digits(1);  // the block mod p
    int64_t x = 0;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            x = (a * x + b) % p;
        b = (a * b + b) % p;
        a = a * a % p;
    }
    return x;
}

std::string line(int64_t v) {
    return std::to_string(v) + "\n";
}

TEST(Answers, StatedValues) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"1\n", "34482049\n"},
        {"2\n", "761054812\n"},
        {"3\n", "616495166\n"},
        {"2147483647\n", "838601626\n"},
        // A negative exponent of ten: bin gives 1 whatever n is.
        {"0\n", "965517250\n"},
        {"-1\n", "965517250\n"},
        {"-2\n", "965517250\n"},
        {"-7\n", "965517250\n"},
        {"-2147483648\n", "965517250\n"},
        // Whatever follows the integer is never read.
        {"3x", "616495166\n"},
        {"3 garbage 2147483648", "616495166\n"},
        {"3-1", "616495166\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_TRUE(e2e::Answers(digitmod.run(c.input), c.expected));
    }
}

TEST(MatchesBruteForce, ReferencesAgree) {
    for (int n = 1; n <= 400; ++n)
        ASSERT_EQ(block_doubling(n), block_digits(n)) << "n = " << n;
}

TEST(MatchesBruteForce, TheBlockWrittenOut) {
    std::vector<int> ns;
    for (int n = 1; n <= 40; ++n)
        ns.push_back(n);
    std::mt19937 rng(4001);
    std::uniform_int_distribution<int> pick(41, 400);
    for (int i = 0; i < 60; ++i)
        ns.push_back(pick(rng));
    for (int n : ns) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(e2e::Answers(digitmod.run(std::to_string(n) + "\n"), line(block_digits(n))));
    }
}

TEST(MatchesBruteForce, LargeN) {
    std::vector<int64_t> ns = {2147483647, 2147483646, 1 << 30};
    std::mt19937 rng(4002);
    std::uniform_int_distribution<int32_t> pick(401, 2147483647);
    for (int i = 0; i < 30; ++i)
        ns.push_back(pick(rng));
    for (int64_t n : ns) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(e2e::Answers(digitmod.run(std::to_string(n)), line(block_doubling(n))));
    }
}

TEST(BadInput, NoThirtyTwoBitInteger) {
    struct Case {
        const char* input;
        const char* error;
    };
    const Case cases[] = {
        {"", "n: expected an integer, found the end of the input"},
        {" \n\t\r\n", "n: expected an integer, found the end of the input"},
        {"  abc 5", "n: expected an integer, found \"abc\""},
        {"- 5", "n: expected an integer, found \"-\""},
        {"2147483648", "n: 2147483648 does not fit in 32 bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const e2e::Outcome outcome = digitmod.run(c.input);
        EXPECT_TRUE(e2e::FailsWith(outcome, std::string("digitmod: number.in: ") + c.error + "\n"));
        EXPECT_EQ(outcome.output, "");
    }
}

TEST(FileFailures, AreReported) {
    e2e::ExpectFileFailures(digitmod, "1\n");
}

}  // namespace
