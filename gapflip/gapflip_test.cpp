/*
 * Runs gapflip end to end on inputs and checks its answers, its error messages and its behaviour
 * when its files fail. Small inputs stand in tables with their expected text written out. Random
 * and very large ones are answered a second time by the in-process model, and the two answers are
 * compared. Both generators use fixed seeds, so a failing input comes up again on the next run.
 * What is expected for bad input is spelled out by hand, since the model is asked only about valid
 * input here.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"
#include "gapflip_model.h"
#include "model.h"

namespace {

using e2e::Case;

// Both strings end in a line break, which is thus part of every expected answer.
const std::string odd = model::gapflip::odd_total, even = model::gapflip::even_total;

const e2e::Program gapflip = e2e::program("gapflip");

// Takes the expected output from the model's reference function, so no program is run for it.
std::string modelled(const std::string& input) {
    return model::of("gapflip").reference(input).output;
}

// The gaps telescope: their total is the last value less the count, whatever comes between. For 4
// values 100 -7 55 9 the gaps are 99, -108, 61 and -47, which add up to 5 = 9 - 4, so the answer
// is "First". With no value the total is 0, which is even.
TEST(Answers, ByTheParityOfTheGapTotal) {
    e2e::ExpectAnswers(
        gapflip, {
                     Case{"no values", "0\n", even},
                     Case{"negative count reads nothing", "-3\n1 2\n", even},
                     Case{"count alone, no values needed", "0", even},
                     Case{"single 1", "1\n1\n", even},
                     Case{"single 2", "1\n2\n", odd},
                     Case{"no gaps at all", "3\n1 2 3\n", even},
                     Case{"increasing, odd total", "5\n2 3 7 8 12\n", odd},
                     Case{"out of order: gaps 4 and -3", "2\n5 3\n", odd},
                     Case{"equal neighbours give -1", "2\n4 4\n", even},
                     Case{"negative total -1 is odd", "1\n0\n", odd},
                     Case{"negative total -3 is odd", "1\n-2\n", odd},
                     Case{"negative total -2 is even", "2\n0 0\n", even},
                     Case{"the 32-bit extremes", "2\n-2147483648 2147483647\n", odd},
                     Case{"far apart both ways", "3\n2147483647 -2147483648 2147483647\n", even},
                     Case{"only the last value and n matter", "4\n100 -7 55 9\n", odd},
                     Case{"leading zeros", "2\n00000000000000000001 -000000000000007\n", odd},
                     Case{"zero as 22 zeros", "1\n0000000000000000000000\n", odd},
                 });
}

// A number ends at the first byte that is no digit, and the next value starts right there. So
// "12x" gives 12 as value 1, and the complaint is about value 2, "x".
TEST(BadInput, IsReportedAndNoAnswerIsWritten) {
    e2e::ExpectRefusals(
        gapflip,
        {
            Case{"empty input", "", "n: expected an integer, found the end of the input"},
            Case{"only whitespace", " \n\t ", "n: expected an integer, found the end of the input"},
            Case{"count is a word", "abc 1", "n: expected an integer, found \"abc\""},
            Case{"fewer values than the count", "3\n1 2\n",
                 "value 3: expected an integer, found the end of the input"},
            Case{"a word among the values", "3\n1 two 3\n",
                 "value 2: expected an integer, found \"two\""},
            Case{"rest of a number", "2\n12x 3\n", "value 2: expected an integer, found \"x\""},
            Case{"sign without digits", "2\n1 -\n", "value 2: expected an integer, found \"-\""},
            Case{"sign before a letter", "2\n1 +x\n", "value 2: expected an integer, found \"+x\""},
            Case{"two signs", "1\n--1\n", "value 1: expected an integer, found \"--1\""},
            Case{"the last value too large", "3\n1 2 2147483648\n",
                 "value 3: 2147483648 does not fit in 32 bits"},
            // Where the eight-digit parse of the values ends and hands over to the reader.
            Case{"ten digits, out of range", "1\n9999999999\n",
                 "value 1: 9999999999 does not fit in 32 bits"},
            Case{"eleven digits", "1\n12345678901\n",
                 "value 1: 12345678901 does not fit in 32 bits"},
            Case{"a letter before eight digits", "1\nx12345678\n",
                 "value 1: expected an integer, found \"x12345678\""},
            Case{"a byte just below '0' ends a number", "2\n1234567/ 5\n",
                 "value 2: expected an integer, found \"/\""},
            Case{"a byte just above '9' ends a number", "2\n12345678:9 5\n",
                 "value 2: expected an integer, found \":9\""},
            Case{"nine digits, then a letter", "2\n123456789a 5\n",
                 "value 2: expected an integer, found \"a\""},
            Case{"leading zeros, then too large", "1\n00000000002147483648\n",
                 "value 1: 00000000002147483648 does not fit in 32 bits"},
            Case{"leading zeros, then a letter", "3\n1 000000000000x\n",
                 "value 3: expected an integer, found \"x\""},
        });
}

// The input itself is valid, so a failure cannot come from what it says.
TEST(FileFailures, AreReported) {
    e2e::ExpectFileFailures(gapflip, "1\n2\n");
}

// Random values in random spellings, against the model.
TEST(MatchesModel, OnRandomInputs) {
    const e2e::Program program = gapflip.sometimes_piped();
    std::mt19937 rng(20240611);
    const char* const spaces[] = {" ", "\n", "\t", "\r\n", "  \n\v", "\f"};
    // Gives 0 to limit - 1; limit must be above 0, as it is the divisor.
    auto pick = [&](int limit) { return static_cast<int>(rng() % static_cast<unsigned>(limit)); };
    for (int round = 0; round < 300; ++round) {
        // From -2 to 9, so that counts of 0 or less, which take no values, come up too.
        const int n = pick(12) - 2;
        std::string input = std::to_string(n);
        for (int i = 0; i < std::max(n, 0); ++i) {
            int32_t v;
            switch (pick(4)) {
                case 0:
                    v = pick(10);
                    break;
                case 1:
                    v = pick(2001) - 1000;
                    break;
                case 2:
                    v = static_cast<int32_t>(rng());
                    break;
                default:
                    // Within 2 of either end of the 32-bit range, both ends included.
                    v = pick(2) ? INT32_MAX - pick(3) : INT32_MIN + pick(3);
                    break;
            }
            // The separator goes before each value, so it also parts the first one from the count.
            input += spaces[pick(6)];
            // Negated in 64 bits, because 2147483648 does not fit in 32. The sign is left off
            // until the zeros are in, so -7 can become "-0007" and not "000-7".
            std::string digits = std::to_string(v < 0 ? -int64_t{v} : int64_t{v});
            if (pick(4) == 0)
                digits.insert(0, static_cast<size_t>(pick(12)), '0');
            input += (v < 0 ? "-" : pick(4) == 0 ? "+" : "") + digits;
        }
        if (pick(2))
            input += "\n";
        SCOPED_TRACE(input);
        // A mismatch ends the test at once, with the input shown by the trace above.
        ASSERT_TRUE(e2e::Answers(program.run(input), modelled(input)));
    }
}

// Megabytes of input, so that numbers, runs of whitespace and runs of leading zeros longer than
// the program's buffer all fall across its refills.
TEST(Answers, LargeInputAcrossBufferRefills) {
    std::mt19937 rng(77);
    std::vector<int32_t> values;
    std::string body;
    for (int i = 0; i < 400000; ++i) {
        // The shift is 1 to 31 bits, so the value is never negative, its negation cannot overflow,
        // and its length varies from one digit to ten.
        const int32_t v = static_cast<int32_t>(rng() >> (1 + rng() % 31));
        values.push_back(i % 3 == 0 ? -v : v);
        body += i == 1000         ? std::string(300000, ' ')
                : rng() % 50 == 0 ? std::string(1 + rng() % 200, '\n')
                                  : " ";
        // The sign comes from the stored value, as v keeps the magnitude. A negated 0 is still 0
        // and gets no sign.
        if (values.back() < 0)
            body += '-';
        if (i == 2000)
            body += std::string(300000, '0');
        else if (rng() % 50 == 0)
            body += std::string(rng() % 100, '0');
        body += std::to_string(v);
    }
    const std::string input = std::to_string(values.size()) + "\n" + body;
    EXPECT_TRUE(e2e::Answers(gapflip.run(input), modelled(input)));

    // One value spoilt far into the input: the message counts values from 1.
    std::string spoilt = input;
    // A single space is followed directly by a value, so this is the first byte of a value about
    // 2000 bytes before the end.
    const size_t at = spoilt.rfind(' ', spoilt.size() - 2000) + 1;
    spoilt.insert(at, "?");
    size_t tokens = 0;
    // Counts the tokens that start before the spoilt one. The count n is among them, which makes
    // up for numbering from 1: in "3 5 ?6" two tokens come before, and the spoilt one is value 2.
    for (size_t i = 0; i < at; ++i)
        tokens += !std::isspace(static_cast<unsigned char>(spoilt[i])) &&
                  (i == 0 || std::isspace(static_cast<unsigned char>(spoilt[i - 1])));
    const e2e::Outcome outcome = gapflip.run(spoilt);
    // The expected text stops after the question mark, since what follows it depends on the value
    // that was spoilt.
    EXPECT_TRUE(e2e::FailsWith(outcome, "gapflip: suffixgame.in: value " + std::to_string(tokens) +
                                            ": expected an integer, found \"?"));
    EXPECT_EQ(outcome.output, "");

    // Fewer values than the count, found only at the very end.
    EXPECT_TRUE(e2e::FailsWith(gapflip.run(std::to_string(values.size() + 1) + "\n" + body),
                               "gapflip: suffixgame.in: value " +
                                   std::to_string(values.size() + 1) +
                                   ": expected an integer, found the end of the input\n"));
}

}  // namespace
