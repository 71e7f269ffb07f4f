// The models against the program list, against themselves, and against answers known from
// elsewhere.
#include <gtest/gtest.h>

#include <program_list.h>

#include <iterator>
#include <string>

#include "model.h"

namespace {

TEST(Models, OneForEveryListedProgram) {
    ASSERT_NO_THROW(model::models());
    ASSERT_EQ(model::models().size(), std::size(program_list));
    for (std::size_t i = 0; i < std::size(program_list); ++i) {
        EXPECT_EQ(model::models()[i].name, program_list[i].name);
        EXPECT_EQ(model::models()[i].input, program_list[i].input);
        EXPECT_EQ(model::models()[i].output, program_list[i].output);
    }
}

// A model with a plain way and a fast way to its answers gives the same answer both ways.
TEST(Models, BothWaysAgree) {
    for (const model::Model& m : model::models()) {
        if (m.disagreements == nullptr)
            continue;
        SCOPED_TRACE(m.name);
        for (const std::string& disagreement : m.disagreements())
            ADD_FAILURE() << disagreement;
    }
}

// The generator's cases are mostly valid (some lie just past a limit on purpose), and every answer
// the reference gives them is of the program's form.
TEST(Models, GeneratedCasesAreAnsweredInTheProgramsForm) {
    for (const model::Model& m : model::models()) {
        SCOPED_TRACE(m.name);
        model::Rng rng(21);
        int answered = 0;
        for (int i = 0; i < 200; ++i) {
            const std::string input = m.generate(rng);
            const model::Verdict v = m.reference(input);
            if (v.costly || v.kind != model::Verdict::Answer)
                continue;
            ++answered;
            EXPECT_TRUE(m.form(v.output)) << v.output << " on " << input;
        }
        EXPECT_GT(answered, 150);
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
    const model::Model& digitmod = model::of("digitmod");
    for (const Case& c : cases) {
        const model::Verdict v = digitmod.reference(std::string(c.n) + "\n");
        EXPECT_EQ(v.kind, model::Verdict::Answer) << "n = " << c.n;
        EXPECT_EQ(v.output, std::string(c.answer) + "\n") << "n = " << c.n;
    }
}

}  // namespace
