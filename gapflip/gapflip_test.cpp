#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"
#include "gapflip_model.h"
#include "model.h"

namespace {

using e2e::Case;

const std::string odd = model::gapflip::odd_total, even = model::gapflip::even_total;

const e2e::Program gapflip = e2e::program("gapflip");

std::string modelled(const std::string& input) {
    return model::of("gapflip").reference(input).output;
}

TEST(Answers, ByTheParityOfTheGapTotal) {
    e2e::ExpectAnswers(
        gapflip,
        {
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
            Case{"signs", "3\n+4 -6 +8\n", odd},
            Case{"a sign after digits starts the next value", "3\n5-3+8\n", odd},
            Case{"what follows the n-th value is not read", "2\n1 4x -- 99999999999", even},
        });
}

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

TEST(FileFailures, AreReported) {
    e2e::ExpectFileFailures(gapflip, "1\n2\n");
}

// Random values in random spellings, against the model.
TEST(MatchesModel, OnRandomInputs) {
    const e2e::Program program = gapflip.sometimes_piped();
    std::mt19937 rng(20240611);
    const char* const spaces[] = {" ", "\n", "\t", "\r\n", "  \n\v", "\f"};
    auto pick = [&](int limit) { return static_cast<int>(rng() % static_cast<unsigned>(limit)); };
    for (int round = 0; round < 300; ++round) {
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
                    v = pick(2) ? INT32_MAX - pick(3) : INT32_MIN + pick(3);
                    break;
            }
            input += spaces[pick(6)];
            std::string digits = std::to_string(v < 0 ? -int64_t{v} : int64_t{v});
            if (pick(4) == 0)
                digits.insert(0, static_cast<size_t>(pick(12)), '0');
            input += (v < 0 ? "-" : pick(4) == 0 ? "+" : "") + digits;
        }
        if (pick(2))
            input += "\n";
        SCOPED_TRACE(input);
        ASSERT_TRUE(e2e::Answers(program.run(input), modelled(input)));
    }
}

// `middle` placed `offset` bytes after the count, where the program's 64-byte blocks start: before
// it values "1" and a space, after it `after`. The index of the first value of `middle` comes back
// in `index`.
std::string placed(const std::string& count, std::size_t offset, const std::string& middle,
                   const std::string& after, int& index) {
    std::string values;
    index = 1;
    for (; values.size() + 2 <= offset; ++index)
        values += " 1";
    values.resize(offset, ' ');
    return count + values + " " + middle + after;
}

// The offsets that put `middle` (and the space before it) across the end of the first block at
// every byte, and two before it.
std::vector<std::size_t> across_the_block(const std::string& middle) {
    std::vector<std::size_t> offsets = {0, 1};
    for (std::size_t at = middle.size() + 2 < 64 ? 64 - middle.size() - 2 : 2; at <= 65; ++at)
        offsets.push_back(at);
    return offsets;
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Values that the blocks may pass or must hand over, at every place of a block.
TEST(Answers, AtEveryPlaceOfABlock) {
    struct Seam {
        const char* what;
        std::string middle;
        int values;  // in `middle`
    };
    const std::vector<Seam> seams = {
        {"leading zeros", "0000000000000000000000000000000000000000000000000000000000000000012", 1},
        {"leading zeros to ten digits", "-00000000000000000000002147483648 +0002147483647", 2},
        {"ten digits that fit", "1999999999 2147483647 -2147483648 1000000000 -2000000000", 5},
        {"the least value after zeros", "-0000000000000000000000000000000000000002147483648", 1},
        {"zeros alone", "0 000 -0 +00000000000000000000000000000000000000000000000000000000000", 4},
        {"signs and values without whitespace between", "5-3+8-0+1-2147483648", 6},
        {"long whitespace", "7" + repeated(" \n\t\v\f\r", 30) + "8", 2},
    };
    for (const Seam& seam : seams) {
        for (const std::size_t offset : across_the_block(seam.middle)) {
            int index = 0;
            placed("", offset, seam.middle, "", index);
            const int n = index - 1 + seam.values + 40;
            const std::string input =
                placed(std::to_string(n), offset, seam.middle, repeated(" 3", 40) + "\n", index);
            SCOPED_TRACE(testing::Message() << seam.what << ", offset " << offset);
            ASSERT_TRUE(e2e::Answers(gapflip.run(input), modelled(input)));
            // The same with the n-th value last in `middle`, and bytes after it that no value
            // could be read from.
            const std::string cut = placed(std::to_string(index - 1 + seam.values), offset,
                                           seam.middle, "x -- 99999999999 +", index);
            ASSERT_TRUE(e2e::Answers(gapflip.run(cut), modelled(cut)));
        }
    }
}

// Faults at every place of a block: each message as the reader words it.
TEST(BadInput, AtEveryPlaceOfABlock) {
    struct Fault {
        std::string middle;
        int value;  // the value it names, counted from the first in `middle`
        std::string what;
    };
    const std::vector<Fault> faults = {
        {"x", 0, "expected an integer, found \"x\""},
        {"12x", 1, "expected an integer, found \"x\""},
        {"- 5", 0, "expected an integer, found \"-\""},
        {"+x", 0, "expected an integer, found \"+x\""},
        {"5--1", 1, "expected an integer, found \"--1\""},
        {"\xef\xbb\xbf", 0,
         "expected an integer, found \"\\xef\\xbb\\xbf\" (a UTF-8 byte-order mark)"},
        {"2147483648", 0, "2147483648 does not fit in 32 bits"},
        {"-2147483649", 0, "-2147483649 does not fit in 32 bits"},
        {"+2147483648", 0, "+2147483648 does not fit in 32 bits"},
        {"1 3000000000", 1, "3000000000 does not fit in 32 bits"},
        {"-02147483650", 0, "-02147483650 does not fit in 32 bits"},
        {"99999999999", 0, "99999999999 does not fit in 32 bits"},
        {"-0010000000000", 0, "-0010000000000 does not fit in 32 bits"},
        {std::string(30, '0') + "2147483648", 0,
         std::string(30, '0') + "2147483648 does not fit in 32 bits"},
        // A message shows the first 40 bytes of a token.
        {"1 +" + std::string(80, '0') + "12345678901", 1,
         "+" + std::string(39, '0') + "... does not fit in 32 bits"},
    };
    for (const Fault& fault : faults) {
        for (const std::size_t offset : across_the_block(fault.middle)) {
            int index = 0;
            const std::string input =
                placed("1000", offset, fault.middle, repeated(" 3", 40) + "\n", index);
            SCOPED_TRACE(testing::Message() << "offset " << offset << ": " << input);
            const e2e::Outcome outcome = gapflip.run(input);
            ASSERT_TRUE(e2e::FailsWith(outcome, "gapflip: suffixgame.in: value " +
                                                    std::to_string(index + fault.value) + ": " +
                                                    fault.what + "\n"));
            ASSERT_EQ(outcome.output, "");
        }
    }
    // Fewer values than the count, the input ending at every place.
    for (std::size_t offset = 0; offset <= 140; offset += 7) {
        int index = 0;
        const std::string input = placed("1000", offset, "", "", index);
        ASSERT_TRUE(e2e::FailsWith(gapflip.run(input),
                                   "gapflip: suffixgame.in: value " + std::to_string(index) +
                                       ": expected an integer, found the end of the input\n"))
            << "offset " << offset;
    }
}

// Values and faults cut by the edge of the program's first read of 262144 bytes at every byte.
TEST(Answers, CutByTheEdgeOfARead) {
    const std::size_t edge = 262144;
    for (const char* middle : {"00000000000000000000000000002147483647", "-2147483648", "+1"}) {
        for (std::size_t at = edge - std::strlen(middle); at <= edge; ++at) {
            // As many values as the file holds up to `middle` and in it: what follows is not read.
            int index = 0;
            placed("100000", at - 7, middle, "", index);
            const std::string input = placed(std::to_string(index), at - 7, middle, " x", index);
            ASSERT_EQ(input.find(middle), at);
            SCOPED_TRACE(testing::Message() << middle << " at " << at);
            ASSERT_TRUE(e2e::Answers(gapflip.run(input), modelled(input)));
        }
    }
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"x", "expected an integer, found \"x\""},
        {"- 1", "expected an integer, found \"-\""},
        {"0000000000000000000002147483648",
         "0000000000000000000002147483648 does not fit in 32 bits"},
    };
    for (const auto& [middle, what] : faults) {
        for (std::size_t at = edge - middle.size(); at <= edge; ++at) {
            int index = 0;
            const std::string input = placed("1000000", at - 8, middle, " 1 2", index);
            ASSERT_EQ(input.find(middle), at);
            ASSERT_TRUE(e2e::FailsWith(
                gapflip.run(input),
                "gapflip: suffixgame.in: value " + std::to_string(index) + ": " + what + "\n"))
                << middle << " at " << at;
        }
    }
}

// Megabytes of input, so that numbers, runs of whitespace and runs of leading zeros longer than
// the program's buffer all fall across its refills.
TEST(Answers, LargeInputAcrossBufferRefills) {
    std::mt19937 rng(77);
    std::vector<int32_t> values;
    std::string body;
    for (int i = 0; i < 400000; ++i) {
        const int32_t v = static_cast<int32_t>(rng() >> (1 + rng() % 31));
        values.push_back(i % 3 == 0 ? -v : v);
        body += i == 1000         ? std::string(300000, ' ')
                : rng() % 50 == 0 ? std::string(1 + rng() % 200, '\n')
                                  : " ";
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
    const size_t at = spoilt.rfind(' ', spoilt.size() - 2000) + 1;
    spoilt.insert(at, "?");
    size_t tokens = 0;
    for (size_t i = 0; i < at; ++i)
        tokens += !std::isspace(static_cast<unsigned char>(spoilt[i])) &&
                  (i == 0 || std::isspace(static_cast<unsigned char>(spoilt[i - 1])));
    const e2e::Outcome outcome = gapflip.run(spoilt);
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
