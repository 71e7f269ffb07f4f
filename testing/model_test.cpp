// The models against the program list and against themselves.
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

}  // namespace
