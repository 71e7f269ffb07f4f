// The reading and reporting contract the eight programs share, tested once for all of them:
// integers as "%d" reads them, the whitespace that separates tokens, the quoting and the cut of
// a token in a message, and tokens and words that straddle the reader's block ends.
//
// Each program's model lends one slot of its input to the integer cases: a token is put between
// a fixed prefix and suffix, and the program must answer what the model answers for that input,
// or fail with the block's message naming the slot's item. The programs that read words lend a
// word slot the same way.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

#include "e2e.h"
#include "model.h"

namespace {

// What a program does with one input: answers `output`, or fails with one line starting with
// `error` (which holds the whole line when it ends in a line break).
struct Expected {
    std::string output;
    std::string error;
};

// What the model says of `input`: its answer, or for an input it refuses, the message `refused`.
Expected modelled(const model::Model& m, const std::string& input, const std::string& refused) {
    const model::Verdict verdict = m.reference(input);
    if (verdict.kind == model::Verdict::Error)
        return {"", refused};
    return {verdict.output, ""};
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

// What the program of `m` does with `token` in its integer slot.
Expected expected_for(const model::Model& m, const Token& token) {
    const model::IntegerSlot& slot = m.integer_slot;
    if (token.message.empty())
        return modelled(m, slot.prefix + token.text + slot.suffix, slot.refused);
    return {"", m.name + ": " + m.input + ": " + slot.item + ": " + token.message + "\n"};
}

void expect_tokens(const std::vector<Token>& tokens) {
    for (const model::Model& m : model::models()) {
        SCOPED_TRACE(m.name);
        const e2e::Program program = e2e::program(m.name);
        for (const Token& token : tokens) {
            SCOPED_TRACE(::testing::PrintToString(token.text));
            EXPECT_TRUE(gives(program, m.integer_slot.prefix + token.text + m.integer_slot.suffix,
                              expected_for(m, token)));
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

// The reader takes the file in reads of e2e::read_buffer bytes and keeps 64 bytes ahead of a
// token: a token put just before, on and after each such end reads whole.
TEST(Contract, TokensAcrossBlockEnds) {
    const std::vector<Token> tokens = {
        reads("-2147483648", -2147483648LL),
        reads("+" + std::string(70, '0') + "1234567", 1234567),
        too_big("21474836470", "21474836470"),
        not_an_integer("-x" + std::string(50, 'y'), "-x" + std::string(38, 'y') + "..."),
    };
    for (const model::Model& m : model::models()) {
        SCOPED_TRACE(m.name);
        const e2e::Program program = e2e::program(m.name);
        const model::IntegerSlot& slot = m.integer_slot;
        for (const std::size_t boundary : {e2e::read_buffer, 2 * e2e::read_buffer}) {
            for (const std::size_t before :
                 std::initializer_list<std::size_t>{1, 2, 5, 8, 11, 40, 63, 64, 65, 100}) {
                if (boundary < before + slot.prefix.size())
                    continue;
                for (const Token& token : tokens) {
                    // Whitespace before the token puts its first byte at boundary - before.
                    const std::string pad(boundary - before - slot.prefix.size(), ' ');
                    SCOPED_TRACE(std::to_string(boundary) + " - " + std::to_string(before) + ": " +
                                 token.text.substr(0, 12));
                    // Whitespace before a token changes nothing of the answer.
                    ASSERT_TRUE(gives(program, slot.prefix + pad + token.text + slot.suffix,
                                      expected_for(m, token)));
                }
            }
        }
    }
}

std::vector<std::string> words() {
    std::vector<std::string> list = {"a", "abcabca", "xxxxx", "x.xxxxy"};
    // Lengths around the 8-byte words a reader or a name comparison may take at once, with
    // shared prefixes so that only the last bytes tell two apart.
    for (const std::size_t length :
         std::initializer_list<std::size_t>{7, 8, 9, 15, 16, 17, 24, 25, 63, 64, 65, 200})
        list.push_back(std::string(length - 1, 'n') + "z");
    list.push_back(std::string("nul\0byte", 8));
    list.push_back("\x80\xff\x0e\x7f\x01high");
    list.push_back("oooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo");
    return list;
}

// The models of the programs that read words.
std::vector<const model::Model*> word_models() {
    std::vector<const model::Model*> found;
    for (const model::Model& m : model::models())
        if (m.word_around != nullptr)
            found.push_back(&m);
    return found;
}

TEST(Contract, WordsReadWhole) {
    for (const model::Model* m : word_models()) {
        SCOPED_TRACE(m->name);
        const e2e::Program program = e2e::program(m->name);
        for (const std::string& word : words()) {
            SCOPED_TRACE(::testing::PrintToString(word));
            for (const char* space : {"", " ", "\t\n\v\f\r"}) {
                const auto [prefix, suffix] = m->word_around(word);
                const std::string input = prefix + space + word + suffix;
                EXPECT_TRUE(gives(program, input, modelled(*m, input, "")));
            }
        }
    }
}

TEST(Contract, WordsAcrossBlockEnds) {
    for (const model::Model* m : word_models()) {
        SCOPED_TRACE(m->name);
        const e2e::Program program = e2e::program(m->name);
        for (const std::size_t boundary : {e2e::read_buffer, 2 * e2e::read_buffer}) {
            for (const std::size_t before :
                 std::initializer_list<std::size_t>{1, 7, 8, 9, 17, 63, 64, 65, 150}) {
                const std::string word =
                    std::string(before / 2, 'p') + "xxxxx" + std::string(before, 'q') + "r";
                const auto [prefix, suffix] = m->word_around(word);
                if (boundary < before + prefix.size())
                    continue;
                const std::string pad(boundary - before - prefix.size(), '\n');
                SCOPED_TRACE(std::to_string(boundary) + " - " + std::to_string(before));
                ASSERT_TRUE(gives(program, prefix + pad + word + suffix,
                                  modelled(*m, prefix + word + suffix, "")));
            }
        }
    }
}

// A row of a table that fails is reported at its own file and line, with what it shows.
TEST(Table, AFailingRowPointsAtItself) {
    const model::Model& m = model::models().front();
    const e2e::Program program = e2e::program(m.name);
    const std::string valid = m.seeds.front();
    const std::string answer = m.reference(valid).output;
    ::testing::TestPartResultArray failures;
    const int answers_line = __LINE__ + 4;  // of the wrong answer
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(&failures);
        e2e::ExpectAnswers(program, {e2e::Case{"an answer", valid, answer},
                                     e2e::Case{"a wrong answer", valid, answer + "more\n"}});
        e2e::ExpectRefusals(program, {e2e::Case{"an answer taken for an error", valid, "n: x"}});
    }
    // The wrong answer; the refusal's message and the answer it left.
    ASSERT_EQ(failures.size(), 3);
    for (int i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(failures.GetTestPartResult(i).file_name(), std::string(__FILE__));
        EXPECT_EQ(failures.GetTestPartResult(i).line_number(), answers_line + (i == 0 ? 0 : 1));
        EXPECT_NE(std::string(failures.GetTestPartResult(i).message())
                      .find(i == 0 ? "a wrong answer: " : "an answer taken for an error: "),
                  std::string::npos)
            << failures.GetTestPartResult(i).message();
    }
}

}  // namespace
