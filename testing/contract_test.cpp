// The reading and reporting contract the eight programs share, tested once for all of them:
// integers as "%d" reads them, the whitespace that separates tokens, the quoting and the cut of
// a token in a message, and tokens and words that straddle the reader's block ends.
//
// Each program lends one slot of its input to the integer cases: a token is put between a
// fixed prefix and suffix, and the program must answer what that value gives it, or fail with
// the block's message naming the slot's item. The programs that read words lend a word slot
// the same way.
#include <program_list.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e.h"

namespace {

// What a program does with one input: answers `output`, or fails with one line starting with
// `error` (which holds the whole line when it ends in a line break).
struct Expected {
    std::string output;
    std::string error;
};

Expected answers(std::string output) {
    return {std::move(output), ""};
}

struct IntegerSlot {
    e2e::Program program;
    std::string prefix;
    std::string suffix;
    std::string item;  // as the messages name it
    std::function<Expected(std::int64_t)> expected;
};

struct WordSlot {
    e2e::Program program;
    // The input around `word`: prefix and suffix.
    std::function<std::pair<std::string, std::string>(const std::string& word)> around;
    std::function<Expected(const std::string& word)> expected;
};

// A program of the program list, by name.
e2e::Program program(const std::string& name) {
    for (const ProgramEntry& p : program_list)
        if (p.name == name)
            return {std::string(BIN_DIR) + "/" + p.name, p.input, p.output};
    throw std::logic_error("a slot for " + name + ", which is not in the program list");
}

std::string name_of(const e2e::Program& p) {
    return p.path.substr(p.path.rfind('/') + 1);
}

// 6 * (10^(28n) - 1) / 29 modulo 1000000007, and 965517250 for n <= 0.
std::int64_t digitmod_answer(std::int64_t n) {
    constexpr std::int64_t p = 1000000007;
    auto power = [](std::int64_t a, std::int64_t e) {
        std::int64_t r = 1;
        for (; e > 0; e /= 2, a = a * a % p)
            if (e % 2 == 1)
                r = r * a % p;
        return r;
    };
    if (n <= 0)
        return 965517250;
    return 6 * ((power(10, 28 * n) + p - 1) % p) % p * power(29, p - 2) % p;
}

const std::vector<IntegerSlot>& integer_slots() {
    static const std::vector<IntegerSlot> slots = {
        {program("troopprod"), "1\n", "\n1\n1 1 1\n", "value 1",
         [](std::int64_t v) { return answers(std::to_string(v % 1000003) + "\n"); }},
        {program("palwindow"), "", "\nab\n", "k",
         [](std::int64_t v) {
             return answers(v < 0 ? "0 0\n" : v == 0 ? "1 1\n" : "1 2\n");
         }},
        {program("greedtour"), "2\n0 0\n0 ", "\n", "point 2: y",
         [](std::int64_t v) {
             if (v < -46340 || v > 46340)
                 return Expected{"", "greedtour: problem.in: point 2: dx = 0 and dy = "};
             return answers(std::to_string(v * v));
         }},
        {program("digitmod"), "", "\n", "n",
         [](std::int64_t v) { return answers(std::to_string(digitmod_answer(v)) + "\n"); }},
        {program("fiverow"), "1 ", "\nxxxxx\n", "M",
         [](std::int64_t v) {
             if (v > 5)
                 return Expected{"", "fiverow: tic-tac-toe.in: row 1: "};
             return answers(v == 5 ? "Yes\n" : "No\n");
         }},
        {program("hoopscore"), "1\nx\n1\n0:", " x\n", "event 1: b",
         [](std::int64_t v) { return answers("x " + std::to_string(v) + "\n"); }},
        {program("crownpick"), "", " 1 1 1 0 0\n", "value 1",
         [](std::int64_t v) {
             return answers(v > 0    ? "Joffrey\n"
                            : v == 0 ? "Joffrey Robb Stannis\n"
                                     : "Robb Stannis\n");
         }},
        {program("gapflip"), "1\n", "\n", "value 1",
         [](std::int64_t v) { return answers((v - 1) % 2 != 0 ? "First\n" : "Second\n"); }},
    };
    // Every program reads integers: each one lends a slot.
    for (const ProgramEntry& p : program_list)
        if (std::none_of(slots.begin(), slots.end(),
                         [&](const IntegerSlot& slot) { return name_of(slot.program) == p.name; }))
            throw std::logic_error(std::string("no integer slot for ") + p.name +
                                   " in testing/contract_test.cpp");
    return slots;
}

// The longest window that is a palindrome as it stands, leftmost among equals: "i j" from 1.
std::string longest_palindrome(const std::string& s) {
    std::size_t best_start = 0, best_length = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + best_length; j < s.size(); ++j) {
            bool palindrome = true;
            for (std::size_t a = i, b = j; a < b && palindrome; ++a, --b)
                palindrome = s[a] == s[b];
            if (palindrome) {
                best_start = i;
                best_length = j - i + 1;
            }
        }
    if (best_length == 0)
        return "0 0\n";
    return std::to_string(best_start + 1) + " " + std::to_string(best_start + best_length) + "\n";
}

bool five_in_a_row(const std::string& row) {
    for (std::size_t j = 0; j + 5 <= row.size(); ++j)
        if (row[j] != '.' && row.compare(j, 5, std::string(5, row[j])) == 0)
            return true;
    return false;
}

// `word` with its last byte changed: a name that shares all but the last byte with it.
std::string twin(std::string word) {
    word.back() = word.back() == 'q' ? 'r' : 'q';
    return word;
}

const std::vector<WordSlot>& word_slots() {
    static const std::vector<WordSlot> slots = {
        {program("palwindow"),
         [](const std::string&) { return std::pair<std::string, std::string>("0\n", "\n"); },
         [](const std::string& word) { return answers(longest_palindrome(word)); }},
        {program("fiverow"),
         [](const std::string& word) {
             return std::pair<std::string, std::string>("1 " + std::to_string(word.size()) + "\n",
                                                        "\n");
         },
         [](const std::string& word) { return answers(five_in_a_row(word) ? "Yes\n" : "No\n"); }},
        // The event names the second of two names that differ only in their last byte.
        {program("hoopscore"),
         [](const std::string& word) {
             return std::pair<std::string, std::string>(
                 "2\n" + twin(word) + "\n" + word + "\n1\n0:5 ", "\n");
         },
         [](const std::string& word) { return answers(word + " 5\n"); }},
    };
    return slots;
}

::testing::AssertionResult gives(const e2e::Program& p, const std::string& input,
                                 const Expected& expected) {
    const e2e::Outcome outcome = p.run(input);
    if (expected.error.empty())
        return e2e::Answers(outcome, expected.output);
    ::testing::AssertionResult failed = e2e::FailsWith(outcome, expected.error);
    if (failed && outcome.output.value_or("") != "")
        return ::testing::AssertionFailure() << "an answer was written: " << *outcome.output;
    return failed;
}

// An integer token and what it reads as: a value, or the end of the message it gets after
// "ITEM: ".
struct Token {
    std::string text;
    std::int64_t value = 0;
    std::string message;  // empty: the token reads as `value`
};

Token reads(std::string text, std::int64_t value) {
    return {std::move(text), value, ""};
}
Token not_an_integer(std::string text, std::string shown) {
    return {std::move(text), 0, "expected an integer, found \"" + shown + "\""};
}
Token byte_order_mark(std::string text, std::string shown) {
    return {std::move(text), 0,
            "expected an integer, found \"" + shown + "\" (a UTF-8 byte-order mark)"};
}
Token too_big(std::string text, std::string shown) {
    return {std::move(text), 0, shown + " does not fit in 32 bits"};
}

Expected expected_for(const IntegerSlot& slot, const Token& token) {
    if (token.message.empty())
        return slot.expected(token.value);
    return {"", name_of(slot.program) + ": " + slot.program.input_name + ": " + slot.item + ": " +
                    token.message + "\n"};
}

void expect_tokens(const std::vector<Token>& tokens) {
    for (const IntegerSlot& slot : integer_slots()) {
        SCOPED_TRACE(name_of(slot.program));
        for (const Token& token : tokens) {
            SCOPED_TRACE(::testing::PrintToString(token.text));
            EXPECT_TRUE(gives(slot.program, slot.prefix + token.text + slot.suffix,
                              expected_for(slot, token)));
        }
    }
}

const std::string zeros(100, '0');

TEST(Contract, IntegersReadAsPercentDReadsThem) {
    expect_tokens({
        reads("0", 0),
        reads("-0", 0),
        reads("+0", 0),
        reads("7", 7),
        reads("+7", 7),
        reads("-7", -7),
        reads("007", 7),
        reads("-007", -7),
        reads("+" + zeros + "42", 42),
        reads("-" + zeros + "2147483648", -2147483648LL),
        reads("12345678", 12345678),
        reads("-123456789", -123456789),
        reads("1234567890", 1234567890),
        reads("2147483647", 2147483647),
        reads("+2147483647", 2147483647),
        reads("02147483647", 2147483647),
        reads("-2147483648", -2147483648LL),
    });
}

TEST(Contract, IntegersOutsideThirtyTwoBitsAreReported) {
    expect_tokens({
        too_big("2147483648", "2147483648"),
        too_big("+2147483648", "+2147483648"),
        too_big("-2147483649", "-2147483649"),
        too_big("4294967296", "4294967296"),
        too_big("-4294967297", "-4294967297"),
        too_big("9999999999", "9999999999"),
        too_big("12345678901", "12345678901"),
        too_big("00000000000000000000000002147483648", "00000000000000000000000002147483648"),
        too_big("99999999999999999999999", "99999999999999999999999"),
        too_big(std::string(41, '9'), std::string(40, '9') + "..."),
        too_big(zeros + "2147483648", std::string(40, '0') + "..."),
    });
}

TEST(Contract, WhatIsNoIntegerIsQuotedAndCut) {
    expect_tokens({
        not_an_integer("x", "x"),
        not_an_integer("-", "-"),
        not_an_integer("+", "+"),
        not_an_integer("--1", "--1"),
        not_an_integer("+-1", "+-1"),
        not_an_integer("-+1", "-+1"),
        not_an_integer("/5", "/5"),
        not_an_integer(":5", ":5"),
        // Printable ASCII stands as it is, a quote and a backslash are escaped, every other
        // byte is \xHH.
        not_an_integer("\x01\"\\ab\x7f\xfc", "\\x01\\\"\\\\ab\\x7f\\xfc"),
        not_an_integer("\x1b[2J", "\\x1b[2J"),
        not_an_integer(std::string("\0"
                                   "5",
                                   2),
                       "\\x005"),
        not_an_integer("~!@#$%^&*()_=[]{}|;'<>,.?`", "~!@#$%^&*()_=[]{}|;'<>,.?`"),
        not_an_integer(std::string(40, 'a'), std::string(40, 'a')),
        not_an_integer(std::string(41, 'a'), std::string(40, 'a') + "..."),
        not_an_integer("-" + std::string(300, 'b'), "-" + std::string(39, 'b') + "..."),
        not_an_integer(std::string(39, 'a') + "\xff", std::string(39, 'a') + "\\xff"),
        not_an_integer(std::string(40, 'a') + "\xff", std::string(40, 'a') + "..."),
    });
}

// A token that begins with the three bytes of a UTF-8 byte-order mark is refused like any other
// that is no integer, and the message says what those bytes are. Bytes that only resemble it
// are not named.
TEST(Contract, ByteOrderMarkIsNamed) {
    expect_tokens({
        byte_order_mark("\xef\xbb\xbf"
                        "5",
                        "\\xef\\xbb\\xbf5"),
        byte_order_mark("\xef\xbb\xbf", "\\xef\\xbb\\xbf"),
        byte_order_mark("\xef\xbb\xbf\xef\xbb\xbf-1", "\\xef\\xbb\\xbf\\xef\\xbb\\xbf-1"),
        not_an_integer("\xef\xbb"
                       "5",
                       "\\xef\\xbb5"),
        not_an_integer("+\xef\xbb\xbf"
                       "5",
                       "+\\xef\\xbb\\xbf5"),
        not_an_integer("\xbb\xbf"
                       "5",
                       "\\xbb\\xbf5"),
    });
}

// Space, \t, \n, \v, \f and \r separate tokens; the bytes beside them do not.
TEST(Contract, OnlyTheSixWhitespaceBytesSeparate) {
    std::vector<Token> tokens;
    for (const char* space : {" ", "\t", "\n", "\v", "\f", "\r", " \t\n\v\f\r\r\n"})
        tokens.push_back(reads(std::string(space) + "5", 5));
    tokens.push_back(
        not_an_integer("\x08"
                       "5",
                       "\\x085"));
    tokens.push_back(
        not_an_integer("\x0e"
                       "5",
                       "\\x0e5"));
    tokens.push_back(
        not_an_integer("\x1c"
                       "5",
                       "\\x1c5"));
    tokens.push_back(
        not_an_integer("\x1f"
                       "5",
                       "\\x1f5"));
    tokens.push_back(
        not_an_integer("\x7f"
                       "5",
                       "\\x7f5"));
    tokens.push_back(
        not_an_integer("\xa0"
                       "5",
                       "\\xa05"));
    expect_tokens(tokens);
}

// The reader takes the file in blocks of 2^18 bytes and keeps 64 bytes ahead of a token: a
// token put just before, on and after each such end reads whole.
TEST(Contract, TokensAcrossBlockEnds) {
    const std::vector<Token> tokens = {
        reads("-2147483648", -2147483648LL),
        reads("+" + std::string(70, '0') + "1234567", 1234567),
        too_big("21474836470", "21474836470"),
        not_an_integer("-x" + std::string(50, 'y'), "-x" + std::string(38, 'y') + "..."),
    };
    for (const IntegerSlot& slot : integer_slots()) {
        SCOPED_TRACE(name_of(slot.program));
        for (const std::size_t boundary : {std::size_t{1} << 18, std::size_t{2} << 18}) {
            for (const std::size_t before : {1, 2, 5, 8, 11, 40, 63, 64, 65, 100}) {
                for (const Token& token : tokens) {
                    // Whitespace before the token puts its first byte at boundary - before.
                    const std::string pad(boundary - before - slot.prefix.size(), ' ');
                    SCOPED_TRACE(std::to_string(boundary) + " - " + std::to_string(before) + ": " +
                                 token.text.substr(0, 12));
                    ASSERT_TRUE(gives(slot.program, slot.prefix + pad + token.text + slot.suffix,
                                      expected_for(slot, token)));
                }
            }
        }
    }
}

std::vector<std::string> words() {
    std::vector<std::string> list = {"a", "abcabca", "xxxxx", "x.xxxxy"};
    // Lengths around the 8-byte words a reader or a name comparison may take at once, with
    // shared prefixes so that only the last bytes tell two apart.
    for (const std::size_t length : {7, 8, 9, 15, 16, 17, 24, 25, 63, 64, 65, 200})
        list.push_back(std::string(length - 1, 'n') + "z");
    list.push_back(std::string("nul\0byte", 8));
    list.push_back("\x80\xff\x0e\x7f\x01high");
    list.push_back("oooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo");
    return list;
}

TEST(Contract, WordsReadWhole) {
    for (const WordSlot& slot : word_slots()) {
        SCOPED_TRACE(name_of(slot.program));
        for (const std::string& word : words()) {
            SCOPED_TRACE(::testing::PrintToString(word));
            for (const char* space : {"", " ", "\t\n\v\f\r"}) {
                const auto [prefix, suffix] = slot.around(word);
                EXPECT_TRUE(
                    gives(slot.program, prefix + space + word + suffix, slot.expected(word)));
            }
        }
    }
}

TEST(Contract, WordsAcrossBlockEnds) {
    for (const WordSlot& slot : word_slots()) {
        SCOPED_TRACE(name_of(slot.program));
        for (const std::size_t boundary : {std::size_t{1} << 18, std::size_t{2} << 18}) {
            for (const std::size_t before : {1, 7, 8, 9, 17, 63, 64, 65, 150}) {
                const std::string word =
                    std::string(before / 2, 'p') + "xxxxx" + std::string(before, 'q') + "r";
                const auto [prefix, suffix] = slot.around(word);
                const std::string pad(boundary - before - prefix.size(), '\n');
                SCOPED_TRACE(std::to_string(boundary) + " - " + std::to_string(before));
                ASSERT_TRUE(gives(slot.program, prefix + pad + word + suffix, slot.expected(word)));
            }
        }
    }
}

}  // namespace
