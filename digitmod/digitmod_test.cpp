#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"
#include "model.h"

namespace {

using e2e::Case;

const e2e::Program digitmod = e2e::program("digitmod");

TEST(Answers, StatedValues) {
    e2e::ExpectAnswers(digitmod, {
                                     Case{"", "1\n", "34482049\n"},
                                     Case{"", "2\n", "761054812\n"},
                                     Case{"", "3\n", "616495166\n"},
                                     Case{"", "2147483647\n", "838601626\n"},
                                     // A negative exponent of ten: bin gives 1 whatever n is.
                                     Case{"", "0\n", "965517250\n"},
                                     Case{"", "-1\n", "965517250\n"},
                                     Case{"", "-2\n", "965517250\n"},
                                     Case{"", "-7\n", "965517250\n"},
                                     Case{"", "-2147483648\n", "965517250\n"},
                                     // Whatever follows the integer is never read.
                                     Case{"", "3x", "616495166\n"},
                                     Case{"", "3 garbage 2147483648", "616495166\n"},
                                     Case{"", "3-1", "616495166\n"},
                                 });
}

// Each n as the model answers it, one input in eight through a pipe.
void ExpectModelled(const std::vector<std::string>& inputs) {
    std::vector<e2e::Case> cases;
    for (const std::string& input : inputs)
        cases.push_back(Case{"", input, model::of("digitmod").reference(input).output});
    e2e::ExpectAnswers(digitmod.sometimes_piped(), cases);
}

// Up to 400, where the model reads the block's digits one by one (it does up to 2000).
TEST(MatchesModel, TheBlockWrittenOut) {
    std::vector<std::string> inputs;
    // Small counts are covered without gaps; 60 samples then stand for 41 to 400.
    for (int n = 1; n <= 40; ++n)
        inputs.push_back(std::to_string(n) + "\n");
    // The fixed seed makes a failure repeatable with the same standard library; another library's
    // distribution may draw other values, which is harmless as the model supplies the answers.
    std::mt19937 rng(4001);
    std::uniform_int_distribution<int> pick(41, 400);
    for (int i = 0; i < 60; ++i)
        inputs.push_back(std::to_string(pick(rng)) + "\n");
    ExpectModelled(inputs);
}

TEST(MatchesModel, LargeN) {
    // These stress the model's doubling by bits: 2^31 - 1 appends a block at each of its 31 bits,
    // 2^31 - 2 skips the last, and 2^30 appends once, then only doubles. No line break follows, so
    // the integer ends with the input.
    std::vector<std::string> inputs = {"2147483647", "2147483646", std::to_string(1 << 30)};
    std::mt19937 rng(4002);
    std::uniform_int_distribution<int32_t> pick(401, 2147483647);
    for (int i = 0; i < 30; ++i)
        inputs.push_back(std::to_string(pick(rng)));
    ExpectModelled(inputs);
}

// The block 2068965517241379310344827586 written n times, modulo 1000000007, as exact big
// integers give it for n up to 123457 and the closed form 6 * (10^(28n) - 1) / 29 beyond; below
// 2000 the model reads digits, above it doubles.
TEST(Model, KnownValues) {
    struct Known {
        const char* n;
        const char* answer;
    };
    // 2000 and 2001 straddle the switch from reading digits to doubling. As 10^1000000006 is 1
    // modulo the prime 1000000007, n = 1000000006 gives 0 and 1000000007 repeats the answer for 1.
    const Known cases[] = {
        {"1", "34482049"},           {"2", "761054812"},           {"3", "616495166"},
        {"28", "78174305"},          {"1000", "974214129"},        {"2000", "196381346"},
        {"2001", "446469987"},       {"4096", "801648386"},        {"123457", "134368737"},
        {"1073741824", "647895231"}, {"999999999", "989323643"},   {"1000000006", "0"},
        {"1000000007", "34482049"},  {"2147483647", "838601626"},  {"0", "965517250"},
        {"-1", "965517250"},         {"-2147483648", "965517250"},
    };
    const model::Model& digitmod_model = model::of("digitmod");
    for (const Known& c : cases) {
        const model::Verdict v = digitmod_model.reference(std::string(c.n) + "\n");
        EXPECT_EQ(v.kind, model::Verdict::Answer) << "n = " << c.n;
        EXPECT_EQ(v.output, std::string(c.answer) + "\n") << "n = " << c.n;
    }
}

TEST(BadInput, NoThirtyTwoBitInteger) {
    // 2147483648 is the first value too large, whereas -2147483648 is answered in StatedValues.
    e2e::ExpectRefusals(
        digitmod, {
                      Case{"", "", "n: expected an integer, found the end of the input"},
                      Case{"", " \n\t\r\n", "n: expected an integer, found the end of the input"},
                      Case{"", "  abc 5", "n: expected an integer, found \"abc\""},
                      Case{"", "- 5", "n: expected an integer, found \"-\""},
                      Case{"", "2147483648", "n: 2147483648 does not fit in 32 bits"},
                  });
}

TEST(FileFailures, AreReported) {
    // The input is a valid one, so a refusal cannot come from parsing it.
    e2e::ExpectFileFailures(digitmod, "1\n");
}

}  // namespace
