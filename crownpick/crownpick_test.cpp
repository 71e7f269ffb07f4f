/*
 * Runs crownpick on small input texts and compares what comes out with an expected answer or an
 * expected refusal. Expected answers come from two places: fixed cases build theirs through a
 * helper that joins names from the model's table, while random cases ask the model's reference for
 * the same input text. Each input lists the three first factors, then the three second ones, so
 * claimant k multiplies values k and k + 3.
 */
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "crownpick_model.h"
#include "e2e.h"
#include "model.h"

namespace {

using e2e::Case;

const e2e::Program crownpick = e2e::program("crownpick");

// The line that names the claimants of these places in the table.
std::string named(std::initializer_list<int> places) {
    // Places are 0 to 2 and must be given in ascending order, as the program names winners in
    // table order. {0, 2} gives "Joffrey Stannis" and a line break; the separator goes in only
    // once the line holds a name.
    std::string line;
    for (const int place : places)
        line += (line.empty() ? "" : " ") + std::string(model::crownpick::claimants[place]);
    return line + "\n";
}

// The large cases are chosen so that 32-bit products would change the winner: 46341 * 46341 =
// 2147488281 would wrap to a negative number and lose to 2147483647 * 1.
TEST(Answers, ClaimantsWithTheBestProduct) {
    e2e::ExpectAnswers(
        crownpick,
        {
            Case{"", "2 3 4\n5 6 7\n", named({2})},
            Case{"", "9 3 4\n5 6 7\n", named({0})},
            Case{"", "1 1 1 1 1 1\n", named({0, 1, 2})},
            Case{"", "3 5 -4\n5 3 2\n", named({0, 1})},
            Case{"", "2 1 3\n3 5 2\n", named({0, 2})},
            Case{"", "1 2 3\n6 3 2\n", named({0, 1, 2})},
            // Zero products: the best value stays 0.
            Case{"", "0 5 7\n9 0 0\n", named({0, 1, 2})},
            Case{"", "-1 0 2\n3 4 -5\n", named({1})},
            Case{"", "-1 0 0\n3 -4 5\n", named({1, 2})},
            // Negative products never win against a positive one.
            Case{"", "-2 -3 1\n-4 5 -1\n", named({0})},
            Case{"", "-2 -3 1\n4 5 1\n", named({2})},
            // All three negative: nobody reaches 0, the line is empty.
            Case{"", "-1 2 3\n1 -2 -3\n", "\n"},
            Case{"", "-2147483648 2147483647 -1\n2147483647 -2147483648 1\n", "\n"},
            // Products beyond 32 bits are compared exactly.
            Case{"", "65536 1 0\n65536 1 0\n", named({0})},
            Case{"", "46341 2147483647 1\n46341 1 -1\n", named({0})},
            Case{"", "65536 131072 1\n65536 32768 -1\n", named({0, 1})},
            Case{"", "-2147483648 2147483647 -2147483648\n-2147483648 2147483647 2147483647\n",
                 named({0})},
            Case{"", "2147483647 -2147483648 -2147483648\n2147483647 -2147483647 -2147483648\n",
                 named({2})},
            // Nothing after the sixth integer is read.
            Case{"", "1 2 3 4 5 6", named({2})},
            Case{"", "1 2 3 4 5 6x and more", named({2})},
            Case{"", "1 2 3 4 5 6 2147483648", named({2})},
        });
}

TEST(MatchesModel, OnRandomProducts) {
    std::mt19937 rng(7001);
    // Seven possible values make ties and zero products frequent.
    std::uniform_int_distribution<int32_t> small(-3, 3);
    std::uniform_int_distribution<int32_t> large(INT32_MIN, INT32_MAX);
    // 46340 squared is 2147395600, below 2^31, and 46341 squared is 2147488281, above it.
    std::uniform_int_distribution<int32_t> near_limit(46000, 46400);  // squares around 2^31
    std::vector<e2e::Case> cases;
    // round % 4 picks the kind of values, so each kind gets 75 inputs.
    for (int round = 0; round < 300; ++round) {
        std::string input;
        for (int i = 0; i < 6; ++i) {
            int32_t v;
            switch (round % 4) {
                case 0:
                    v = small(rng);
                    break;
                case 1:
                    v = large(rng);
                    break;
                case 2:
                    // Chosen anew for each integer, so one product can pair a tiny factor with a
                    // huge one.
                    v = rng() % 2 ? small(rng) : large(rng);
                    break;
                default:
                    // One value in four is negative, which mixes product signs.
                    v = near_limit(rng) * (rng() % 4 ? 1 : -1);
                    break;
            }
            // The break after the third integer splits the two rows of factors.
            input += std::to_string(v) + (i == 2 ? "\n" : " ");
        }
        cases.push_back(Case{"", input, model::of("crownpick").reference(input).output});
    }
    e2e::ExpectAnswers(crownpick.sometimes_piped(), cases);
}

// The number in a message counts integers read so far: "2.5" yields 2 as value 2, then ".5" fails
// as value 3.
TEST(BadInput, FewerThanSixIntegers) {
    e2e::ExpectRefusals(
        crownpick,
        {
            Case{"", "", "value 1: expected an integer, found the end of the input"},
            Case{"", " \n ", "value 1: expected an integer, found the end of the input"},
            Case{"", "1 2 3\n4 5\n", "value 6: expected an integer, found the end of the input"},
            Case{"", "1 2 3\n4 5 -", "value 6: expected an integer, found \"-\""},
            Case{"", "1 2 3\nx 5 6\n", "value 4: expected an integer, found \"x\""},
            Case{"", "1 2 3x 4 5 6\n", "value 4: expected an integer, found \"x\""},
            Case{"", "1 2 - 3 4 5\n", "value 3: expected an integer, found \"-\""},
            Case{"", "1 2.5 3 4 5 6\n", "value 3: expected an integer, found \".5\""},
            Case{"", "2147483648 1 1 1 1 1\n", "value 1: 2147483648 does not fit in 32 bits"},
            Case{"", "1 1 1\n1 1 -2147483649\n", "value 6: -2147483649 does not fit in 32 bits"},
        });
}

// The input is valid, so its content gives no cause for refusal.
TEST(FileFailures, AreReported) {
    e2e::ExpectFileFailures(crownpick, "1 1 1 1 1 1\n");
}

}  // namespace
