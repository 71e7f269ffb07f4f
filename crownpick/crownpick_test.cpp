#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "e2e.h"

namespace {

const e2e::Program crownpick{PROGRAM_PATH, "kings.in", "kings.out"};

// A claimant wins when no other product and not 0 is above its own.
std::string brute_force(const int32_t (&v)[6]) {
    const char* const names[] = {"Joffrey", "Robb", "Stannis"};
    int64_t product[3];
    for (int i = 0; i < 3; ++i)
        product[i] = int64_t{v[i]} * v[i + 3];
    std::string out;
    for (int i = 0; i < 3; ++i) {
        bool wins = product[i] >= 0;
        for (int j = 0; j < 3; ++j)
            wins = wins && product[i] >= product[j];
        if (wins)
            out += (out.empty() ? "" : " ") + std::string(names[i]);
    }
    return out + "\n";
}

TEST(Answers, ClaimantsWithTheBestProduct) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"2 3 4\n5 6 7\n", "Stannis\n"},
        {"9 3 4\n5 6 7\n", "Joffrey\n"},
        {"1 1 1 1 1 1\n", "Joffrey Robb Stannis\n"},
        {"3 5 -4\n5 3 2\n", "Joffrey Robb\n"},
        {"2 1 3\n3 5 2\n", "Joffrey Stannis\n"},
        {"1 2 3\n6 3 2\n", "Joffrey Robb Stannis\n"},
        // Zero products: the best value stays 0.
        {"0 5 7\n9 0 0\n", "Joffrey Robb Stannis\n"},
        {"-1 0 2\n3 4 -5\n", "Robb\n"},
        {"-1 0 0\n3 -4 5\n", "Robb Stannis\n"},
        // Negative products never win against a positive one.
        {"-2 -3 1\n-4 5 -1\n", "Joffrey\n"},
        {"-2 -3 1\n4 5 1\n", "Stannis\n"},
        // All three negative: nobody reaches 0, the line is empty.
        {"-1 2 3\n1 -2 -3\n", "\n"},
        {"-2147483648 2147483647 -1\n2147483647 -2147483648 1\n", "\n"},
        // Products beyond 32 bits are compared exactly.
        {"65536 1 0\n65536 1 0\n", "Joffrey\n"},
        {"46341 2147483647 1\n46341 1 -1\n", "Joffrey\n"},
        {"65536 131072 1\n65536 32768 -1\n", "Joffrey Robb\n"},
        {"-2147483648 2147483647 -2147483648\n-2147483648 2147483647 2147483647\n", "Joffrey\n"},
        {"2147483647 -2147483648 -2147483648\n2147483647 -2147483647 -2147483648\n", "Stannis\n"},
        // Nothing after the sixth integer is read.
        {"1 2 3 4 5 6", "Stannis\n"},
        {"1 2 3 4 5 6x and more", "Stannis\n"},
        {"1 2 3 4 5 6 2147483648", "Stannis\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_TRUE(e2e::Answers(crownpick.run(c.input), c.expected));
    }
}

TEST(MatchesBruteForce, OnRandomProducts) {
    std::mt19937 rng(7001);
    std::uniform_int_distribution<int32_t> small(-3, 3);
    std::uniform_int_distribution<int32_t> large(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int32_t> near_limit(46000, 46400);  // squares around 2^31
    for (int round = 0; round < 300; ++round) {
        int32_t v[6];
        std::string input;
        for (int i = 0; i < 6; ++i) {
            switch (round % 4) {
                case 0:
                    v[i] = small(rng);
                    break;
                case 1:
                    v[i] = large(rng);
                    break;
                case 2:
                    v[i] = rng() % 2 ? small(rng) : large(rng);
                    break;
                default:
                    v[i] = near_limit(rng) * (rng() % 4 ? 1 : -1);
                    break;
            }
            input += std::to_string(v[i]) + (i == 2 ? "\n" : " ");
        }
        SCOPED_TRACE(input);
        EXPECT_TRUE(e2e::Answers(crownpick.run(input), brute_force(v)));
    }
}

TEST(BadInput, FewerThanSixIntegers) {
    struct Case {
        const char* input;
        const char* error;
    };
    const Case cases[] = {
        {"", "value 1: expected an integer, found the end of the input"},
        {" \n ", "value 1: expected an integer, found the end of the input"},
        {"1 2 3\n4 5\n", "value 6: expected an integer, found the end of the input"},
        {"1 2 3\n4 5 -", "value 6: expected an integer, found \"-\""},
        {"1 2 3\nx 5 6\n", "value 4: expected an integer, found \"x\""},
        {"1 2 3x 4 5 6\n", "value 4: expected an integer, found \"x\""},
        {"1 2 - 3 4 5\n", "value 3: expected an integer, found \"-\""},
        {"1 2.5 3 4 5 6\n", "value 3: expected an integer, found \".5\""},
        {"2147483648 1 1 1 1 1\n", "value 1: 2147483648 does not fit in 32 bits"},
        {"1 1 1\n1 1 -2147483649\n", "value 6: -2147483649 does not fit in 32 bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const e2e::Outcome outcome = crownpick.run(c.input);
        EXPECT_TRUE(e2e::FailsWith(outcome, std::string("crownpick: kings.in: ") + c.error + "\n"));
        EXPECT_EQ(outcome.output, "");
    }
}

TEST(FileFailures, AreReported) {
    e2e::ExpectFileFailures(crownpick, "1 1 1 1 1 1\n");
}

}  // namespace
