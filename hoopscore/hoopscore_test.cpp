#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"

namespace {

const e2e::Program hoopscore{PROGRAM_PATH, "basketball.in", "basketball.out"};

struct Case {
    const char* what;
    std::string input;
    std::string expected;
};

TEST(Hoopscore, Answers) {
    using namespace std::string_literals;
    // 40 names, so the scan runs through several groups of entries.
    std::string many = "40\n";
    for (int i = 0; i < 40; ++i)
        many += "n" + std::to_string(i) + " ";
    many += "\n3\n5:0 n37\n5:4 n7\n5:8 n22\n";
    const Case cases[] = {
        {"worked example", "3\nred blue green\n4\n2:0 red\n2:3 green\n4:3 red\n4:6 blue\n",
         "red 4\n"},
        {"no events", "2\nzed amy\n0\n", "zed 0\n"},
        {"negative event count, events after it unread", "2\nzed amy\n-3\n5:0 amy\n", "zed 0\n"},
        {"most negative event count", "1\na\n-2147483648\n", "a 0\n"},
        {"single participant", "1\nsolo\n2\n3:4 solo\n10:0 solo\n", "solo 10\n"},
        {"tie goes to the first listed", "3\np q r\n3\n0:2 r\n0:4 q\n0:4 p\n", "q 2\n"},
        {"only the sum counts: 2:3", "2\nx y\n2\n2:0 x\n2:3 y\n", "y 3\n"},
        {"only the sum counts: 5:0", "2\nx y\n2\n2:0 x\n5:0 y\n", "y 3\n"},
        {"a repeated score credits 0", "2\nx y\n3\n0:0 x\n-1:0 x\n-1:0 y\n", "y 0\n"},
        {"everybody negative", "3\np q r\n3\n-5:0 q\n-5:-2 r\n-9:-2 p\n", "r -2\n"},
        {"first maximum among negatives", "2\np q\n2\n-3:0 q\n-3:-3 p\n", "p -3\n"},
        {"a name listed twice credits its first entry", "3\nab cd ab\n2\n5:0 ab\n4:0 cd\n",
         "ab 5\n"},
        {"the later duplicate keeps 0 and can lead", "3\nab cd ab\n2\n-5:0 ab\n-6:0 cd\n",
         "ab 0\n"},
        {"case matters", "2\nRed red\n2\n1:0 red\n1:5 Red\n", "Red 5\n"},
        {"names longer than one head word",
         "4\nabcdefghiX abcdefgh abcdefghij abcdefghi\n3\n4:0 abcdefghij\n4:1 abcdefghi\n"
         "4:3 abcdefgh\n",
         "abcdefghij 4\n"},
        {"names whose head words fold alike", "2\naaaabbbb bbbbaaaa\n1\n3:0 bbbbaaaa\n",
         "bbbbaaaa 3\n"},
        {"a match past the first entries", many, "n37 5\n"},
        {"length tells a name from one with a trailing zero byte",
         "3\nab\0 ab \xff\xfe\n2\n1:0 \xff\xfe\n5:0 ab\n"s, "ab 4\n"},
        {"any non-space byte belongs to a name",
         "2\n\x01\x80: \"q\"\n2\n0:1 \"q\"\n0:3 \x01\x80:\n", "\x01\x80: 2\n"},
        {"score spellings: name right after b, whitespace after the colon, signs, zeros",
         "3\nred -x abc\n4\n2:0red\n+2:\n\n 3\tabc\n0004:+0003-x\n-0:7 red\n", "abc 3\n"},
        {"every whitespace byte separates", "2\r\n\va\fb\t1\r\n1:\r\n1\vb", "b 2\n"},
        {"leading zeros in a count", "0000000000000000000000000001 z 000000000000000000001 1:1 z",
         "z 2\n"},
        {"input after the last event is not read", "1\nz\n1\n1:1 z\n 3:x garbage", "z 2\n"},
        {"rises past 32 bits",
         "2\ny x\n3\n2147483647:2147483647 x\n-2147483648:-2147483648 y\n"
         "2147483647:2147483647 x\n",
         "x 12884901884\n"},
        {"points below -2^31", "1\nz\n1\n-2147483648:-2147483648 z\n", "z -4294967296\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(e2e::Answers(hoopscore.run(c.input), c.expected));
    }
}

TEST(Hoopscore, BadInput) {
    using namespace std::string_literals;
    const std::string zeros(48, '0');
    const Case cases[] = {
        {"empty input", "", "n: expected an integer, found the end of the input"},
        {"n not a number", "x 1 a", "n: expected an integer, found \"x\""},
        {"a sign alone", "- 1", "n: expected an integer, found \"-\""},
        {"a sign before a non-digit", "+x", "n: expected an integer, found \"+x\""},
        {"n of 0", "0\n0\n", "n = 0 is outside 1..2147483647"},
        {"negative n", "-4 a", "n = -4 is outside 1..2147483647"},
        {"n past 32 bits", "2147483648", "n: 2147483648 does not fit in 32 bits"},
        {"a long number is cut", zeros + "2147483648",
         "n: \"0000000000000000000000000000000000000000...\" does not fit in 32 bits"},
        {"fewer names than n", "3 a b", "name 3: expected a name, found the end of the input"},
        {"m missing", "2 a b\n", "m: expected an integer, found the end of the input"},
        {"m not a number", "2 a b c", "m: expected an integer, found \"c\""},
        {"m past 32 bits", "2 a b -2147483649", "m: -2147483649 does not fit in 32 bits"},
        {"fewer events than m", "2 a b 2 1:0 a\n",
         "event 2: a: expected an integer, found the end of the input"},
        {"largest m, one event", "1 a 2147483647 1:0 a",
         "event 2: a: expected an integer, found the end of the input"},
        {"a not a number", "2 a b 1 a:0 a", "event 1: a: expected an integer, found \"a:0\""},
        {"a past 32 bits", "2 a b 1 -2147483649:0 a",
         "event 1: a: -2147483649 does not fit in 32 bits"},
        {"space before the colon", "2 a b 1 1 :0 a",
         "event 1: expected \":\" directly after a, found whitespace"},
        {"another byte for the colon", "2 a b 1 12x:0 a",
         "event 1: expected \":\" directly after a, found \"x:0\""},
        {"input ends before the colon", "2 a b 1 1",
         "event 1: expected \":\" directly after a, found the end of the input"},
        {"b not a number", "2 a b 1 1:x a", "event 1: b: expected an integer, found \"x\""},
        {"input ends after the colon", "2 a b 1 1:\n",
         "event 1: b: expected an integer, found the end of the input"},
        {"b past 32 bits", "2 a b 1 1:2147483648 a",
         "event 1: b: 2147483648 does not fit in 32 bits"},
        {"event without a name", "2 a b 1 1:0\n",
         "event 1: expected a name, found the end of the input"},
        {"name not in the list", "2 a b 1 1:0 A", "event 1: name \"A\" is not in the name list"},
        {"a longer name not in the list", "2 a b 2 1:0 a 1:0 ab",
         "event 2: name \"ab\" is not in the name list"},
        {"odd bytes are escaped", "1 a 1 1:0 \"\\\x01\xff",
         "event 1: name \"\\\"\\\\\\x01\\xff\" is not in the name list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const e2e::Outcome outcome = hoopscore.run(c.input);
        EXPECT_TRUE(e2e::FailsWith(outcome, "hoopscore: basketball.in: " + c.expected + "\n"));
        EXPECT_EQ(outcome.output, "");
    }
}

TEST(Hoopscore, FileFailures) {
    e2e::ExpectFileFailures(hoopscore, "1 a 0\n");
}

// The input is read in 1 MiB blocks: every token must read the same when a block ends inside it.
TEST(Hoopscore, TokensAcrossBlockEnds) {
    constexpr std::size_t block = std::size_t{1} << 20;
    const std::string answer =
        "3 alpha betalongername12 gamma 3 12:-000007 betalongername12 +5:\n0000001gamma 4:4  alpha";
    const std::string error = "1 a 1 1:0000000000002147483648 a";
    for (std::size_t shift = 1; shift <= answer.size(); ++shift) {
        SCOPED_TRACE("block ends " + std::to_string(shift) + " bytes into the case");
        const std::string blank(block - shift, shift % 2 == 0 ? ' ' : '\n');
        EXPECT_TRUE(e2e::Answers(hoopscore.run(blank + answer), "betalongername12 5\n"));
        if (shift <= error.size()) {
            EXPECT_TRUE(e2e::FailsWith(
                hoopscore.run(blank + error),
                "hoopscore: basketball.in: event 1: b: 0000000000002147483648 does not fit in 32 "
                "bits\n"));
        }
    }
}

TEST(Hoopscore, NamesAndNumbersLongerThanABlock) {
    const std::string big(5 * (std::size_t{1} << 19), 'q');
    const std::string input = "2\n" + big + "r " + big + "\n2\n1:0 " + big + "r\n" +
                              std::string(3 * (std::size_t{1} << 19), '0') + "3:0 " + big + "\n";
    EXPECT_TRUE(e2e::Answers(hoopscore.run(input), big + " 2\n"));
    EXPECT_TRUE(e2e::FailsWith(hoopscore.run("1 " + big + " 1 0:0 " + big + "s"),
                               "hoopscore: basketball.in: event 1: name \"" + std::string(40, 'q') +
                                   "...\" is not in the name list\n"));
    EXPECT_TRUE(e2e::FailsWith(
        hoopscore.run("1 a 1 1:-" + std::string(3 * (std::size_t{1} << 19), '9') + " a"),
        "hoopscore: basketball.in: event 1: b: \"-" + std::string(39, '9') +
            "...\" does not fit in 32 bits\n"));
}

// Random small logs against a direct rendering of the rules.
TEST(Hoopscore, MatchesBruteForce) {
    using namespace std::string_literals;
    std::mt19937 rng(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Names that share lengths, head words, tags or prefixes; long lists add names "p0".."p299".
    const std::vector<std::string> pool = {
        "a",         "b",        "A",          "Ab",         "ab",       "ab\0"s,    "abcdefgh",
        "abcdefghi", "abcdefgj", "abcdefghij", "abcdefghik", "aaaabbbb", "bbbbaaaa", "x\x01\xff"};
    auto any_name = [&](bool long_list) {
        if (long_list && pick(0, 2) != 0)
            return "p" + std::to_string(pick(0, 299));
        return pool[static_cast<std::size_t>(pick(0, static_cast<int>(pool.size()) - 1))];
    };
    const char spaces[] = " \t\n\v\f\r";
    auto gap = [&](int least) {
        std::string s;
        for (int i = pick(least, 3); i > 0; --i)
            s += spaces[pick(0, 5)];
        return s;
    };
    auto number = [&](std::int32_t v) {
        std::string s = v < 0 ? "-" : pick(0, 3) == 0 ? "+" : "";
        s += std::string(static_cast<std::size_t>(pick(0, 4) == 0 ? pick(1, 3) : 0), '0');
        const std::string digits = std::to_string(v);
        return s + (v < 0 ? digits.substr(1) : digits);
    };
    auto score = [&]() -> std::int32_t {
        switch (pick(0, 9)) {
            case 0:
                return INT32_MAX - pick(0, 2);
            case 1:
                return INT32_MIN + pick(0, 2);
            default:
                return pick(-6, 20);
        }
    };
    for (int round = 0; round < 300; ++round) {
        const bool long_list = round % 3 == 0;
        const int n = long_list ? pick(12, 60) : pick(1, 5);
        std::vector<std::string> names;
        std::string input = gap(0) + number(n);
        for (int i = 0; i < n; ++i) {
            names.push_back(any_name(long_list));
            input += gap(1) + names.back();
        }
        const int m = pick(0, 9) == 0 ? -pick(0, 2) : pick(0, long_list ? 30 : 8);
        input += gap(1) + number(m);
        std::vector<std::int64_t> points(static_cast<std::size_t>(n), 0);
        std::int64_t previous = 0;
        for (int e = 0; e < m; ++e) {
            const std::int32_t a = score();
            const std::int32_t b = score();
            const std::string& name = names[static_cast<std::size_t>(pick(0, n - 1))];
            input += gap(1) + number(a) + ":" + gap(0) + number(b) + gap(0) + name;
            std::size_t k = 0;
            while (names[k] != name)
                ++k;
            points[k] += std::int64_t{a} + b - previous;
            previous = std::int64_t{a} + b;
        }
        input += gap(0);
        std::size_t leader = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            if (points[i] > points[leader])
                leader = i;
        SCOPED_TRACE("round " + std::to_string(round) + ", input: " + input);
        ASSERT_TRUE(e2e::Answers(hoopscore.run(input),
                                 names[leader] + " " + std::to_string(points[leader]) + "\n"));
    }
}

}  // namespace
