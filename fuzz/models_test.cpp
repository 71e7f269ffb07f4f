// The fuzz driver's models against answers known from elsewhere, and its models against the
// program list.
#include <gtest/gtest.h>

#include <program_list.h>

#include <iterator>
#include <string>

#include "models.h"

namespace {

TEST(Models, OneForEveryListedProgram) {
    ASSERT_NO_THROW(fuzz::models());
    ASSERT_EQ(fuzz::models().size(), std::size(program_list));
    for (std::size_t i = 0; i < std::size(program_list); ++i) {
        EXPECT_EQ(fuzz::models()[i].name, program_list[i].name);
        EXPECT_EQ(fuzz::models()[i].input, program_list[i].input);
        EXPECT_EQ(fuzz::models()[i].output, program_list[i].output);
    }
}

// The block 2068965517241379310344827586 written n times, modulo 1000000007, as exact big
// integers give it for n up to 123457 and the closed form 6 * (10^(28n) - 1) / 29 beyond; below
// 2000 the model reads digits, above it doubles.
TEST(Models, DigitmodKnownValues) {
    struct Case {
        const char* n;
        const char* answer;
    };
    const Case cases[] = {
        {"1", "34482049"},           {"2", "761054812"},           {"3", "616495166"},
        {"28", "78174305"},          {"1000", "974214129"},        {"2000", "196381346"},
        {"2001", "446469987"},       {"4096", "801648386"},        {"123457", "134368737"},
        {"1073741824", "647895231"}, {"999999999", "989323643"},   {"1000000006", "0"},
        {"1000000007", "34482049"},  {"2147483647", "838601626"},  {"0", "965517250"},
        {"-1", "965517250"},         {"-2147483648", "965517250"},
    };
    const fuzz::Model* digitmod = fuzz::find_model("digitmod");
    ASSERT_NE(digitmod, nullptr);
    for (const Case& c : cases) {
        const fuzz::Verdict v = digitmod->reference(std::string(c.n) + "\n");
        EXPECT_EQ(v.kind, fuzz::Verdict::Answer) << "n = " << c.n;
        EXPECT_EQ(v.output, std::string(c.answer) + "\n") << "n = " << c.n;
    }
}

}  // namespace
