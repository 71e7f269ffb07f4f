/*
 * Runs the palwindow program on whole inputs and checks the line it writes. Hand-written cases pin
 * exact answers, exact refusals and file failures; generated words have no written answer, so the
 * same input goes to the program and to the reference model, and the two outputs must agree. Both
 * kinds of check compare full text, newline included. The generators are seeded with constants,
 * and each generated input sets a trace first, so a failure names the budget and the word, or the
 * round, it came from.
 */
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "model.h"
#include "palwindow_model.h"

namespace {

using e2e::Case;

using namespace std::string_literals;

const e2e::Program palwindow = e2e::program("palwindow");

// Positions are 1-based and inclusive, so a whole word of n bytes is answer(1, n). The newline is
// part of what is compared.
std::string answer(int first, int last) {
    return std::to_string(first) + " " + std::to_string(last) + "\n";
}

using model::palwindow::longest_word;
// The same limit as a std::size_t, for string lengths; longest_word stays an int for positions and
// budgets.
const auto longest = static_cast<std::size_t>(longest_word);

// The message for a word of `length` bytes, longer than the longest.
std::string too_long(std::size_t length) {
    return "word: length = " + std::to_string(length) + " is outside 0.." +
           std::to_string(longest_word);
}

// Takes exactly the text the program is given, budget and spacing included, so the model's reading
// of the input is compared as well as its search.
std::string modelled(const std::string& input) {
    return model::of("palwindow").reference(input).output;
}

// The runs compared with the model, one input in eight through a pipe.
const e2e::Program palwindow_sometimes_piped = palwindow.sometimes_piped();

// In a word of distinct bytes a window of m needs m - 1 deletions, so budget 3 on abcde reaches
// four bytes, "1 4", and budget 4 all five. The s suffix on literals holding \0 keeps the bytes
// after it, which a plain literal would lose when made a string. The 0x1a byte is written \032
// because an octal escape ends after three digits, while \x1a would swallow the letters cdba as
// further hex digits.
TEST(Answers, LongestWindowWithinTheBudget) {
    e2e::ExpectAnswers(
        palwindow,
        {
            Case{"one deletion makes abca a palindrome", "1\nabca\n", "1 4\n"},
            Case{"no deletion: single characters only", "0\nabca\n", "1 1\n"},
            Case{"every length-3 window needs 2, leftmost wins", "2\nabcde\n", "1 3\n"},
            Case{"case matters", "0 Aa", "1 1\n"},
            Case{"empty input", "", "0 0\n"},
            Case{"whitespace only", " \t\n\r ", "0 0\n"},
            Case{"a budget and no word", "5", "0 0\n"},
            Case{"a budget and whitespace after it", "7 \n\n", "0 0\n"},
            Case{"negative budget", "-1 aaaa", "0 0\n"},
            Case{"most negative budget", "-2147483648\nabcba", "0 0\n"},
            Case{"largest budget takes the whole word", "2147483647 abcdefg", "1 7\n"},
            Case{"budget n - 1 takes the whole word", "4 abcde", "1 5\n"},
            Case{"budget n - 2 does not", "3 abcde", "1 4\n"},
            Case{"palindrome inside the word", "0\nxabacabay\n", "2 8\n"},
            Case{"leftmost of two equal palindromes", "0 abaxcdc", "1 3\n"},
            Case{"a longer one further right wins", "0 abaxcddc", "5 8\n"},
            Case{"even palindrome", "0 xyzzyq", "2 5\n"},
            Case{"no equal bytes within distance 2", "0 abcdefab", "1 1\n"},
            Case{"one deletion inside", "1 qabxbaq", "1 7\n"},
            Case{"the word starts right after the number", "12x", "1 1\n"},
            Case{"bytes of 128 and above", "0 \xe9z\xe9\xc9", "1 3\n"},
            Case{"a zero byte is part of the word", "0 ab\0ba"s, "1 5\n"},
            Case{"a zero byte is compared like any byte", "0 \0a\0b"s, "1 3\n"},
            // Windows' text mode would end the input at 0x1A (octal 032); the word stays whole.
            Case{"a 0x1a byte is part of the word", "2\nab\032cdba\n", "1 7\n"},
            Case{"a 0x1a byte is compared like any byte", "0 \032a\032b", "1 3\n"},
            Case{"CRLF line ends are whitespace", "1\r\nabca\r\n", "1 4\n"},
            Case{"nothing after the word is read", "0 aa 99999999999 x", "1 2\n"},
            Case{"a word of the longest fills the table", "0 " + std::string(longest, '\xff'),
                 answer(1, longest_word)},
            Case{"equal bytes and one other", "0 " + std::string(longest - 1, 'a') + "b",
                 answer(1, longest_word - 1)},
            Case{"a negative budget and the longest word", "-1 " + std::string(longest, 'a') + "\n",
                 "0 0\n"},
        });
}

// The fill keeps three diagonals of 16-bit cells: its first lengths, budgets that 16 bits would
// wrap, and a word of the largest length that qualifies whole only at its exact value.
TEST(Answers, DiagonalsAndBudgets) {
    // One a, 5007 b and one c. With budget 1 either end can go, leaving two windows of 5008 bytes,
    // and the leftmost wins; with budget 0 only the b run at 2..5008 is left.
    const std::string bs = "a" + std::string(longest - 2, 'b') + "c";  // 2 deletions in all
    // Cut to 16 bits, 32768 would turn into -32768 and reject every window, 65536 would turn into
    // 0 and give "1 1" for qrs, and -65536 would turn into 0 and accept qq.
    e2e::ExpectAnswers(
        palwindow,
        {
            Case{"one byte", "0 q", "1 1\n"},
            Case{"two equal bytes", "0 qq", "1 2\n"},
            Case{"two bytes and one deletion", "1 qr", "1 2\n"},
            Case{"three bytes, equal ends", "0 qrq", "1 3\n"},
            Case{"three bytes, the last two equal", "0 qrr", "2 3\n"},
            Case{"three bytes and one deletion", "1 qrr", "1 3\n"},
            Case{"a budget of 32768", "32768 qr", "1 2\n"},
            Case{"a budget of 65536", "65536 qrs", "1 3\n"},
            Case{"a budget of -65536", "-65536 qq", "0 0\n"},
            Case{"the longest word and its value", "2 " + bs, answer(1, longest_word)},
            Case{"the longest word and one less", "1 " + bs, answer(1, longest_word - 1)},
            Case{"the longest word and no deletion", "0 " + bs, answer(2, longest_word - 1)},
        });
}

// The fill stops after two lengths in a row with no window that qualifies; after one it goes on.
TEST(Answers, FillStopsAfterTwoLengthsWithNone) {
    // Stopping after two empty lengths is sound because dropping both end bytes of a window never
    // raises its deletions: if length L has a qualifying window, so has L - 2. One empty length
    // proves nothing about the other parity: in abba no window of 3 qualifies, yet the one of 4
    // does.
    e2e::ExpectAnswers(palwindow,
                       {
                           Case{"length 3 has none, 4 has abba", "0 abba", "1 4\n"},
                           Case{"length 3 has none within 1, 4 has abca", "1 xabcay", "2 5\n"},
                           Case{"length 5 has none within 2, 6 has the word", "2 abbcca", "1 6\n"},
                           Case{"lengths 2 and 3 have none", "0 abcdefgabcdefg", "1 1\n"},
                           Case{"a negative budget has none from length 1",
                                "-1 " + std::string(300, 'a'), "0 0\n"},
                           Case{"a budget of n - 1 fills every length",
                                std::to_string(longest_word - 1) + " " + std::string(longest, 'a'),
                                answer(1, longest_word)},
                       });
}

// The one palindrome longer than a byte closes the word, so it starts at the last place of its
// diagonal: over these lengths that place falls everywhere in the vector loop and its remainder.
TEST(Answers, PalindromeAtTheLastStart) {
    std::vector<int> lengths{longest_word};
    for (int n = 3; n <= 140; ++n)
        lengths.push_back(n);
    for (const int n : lengths) {
        // The first n - 3 bytes cycle through abc, so no two equal bytes are within distance 2 and
        // no palindrome there is longer than one byte. For n = 5 the word is abzyz and the answer
        // "3 5"; for n = 3 it is zyz alone.
        std::string word;
        for (int i = 0; i + 3 < n; ++i)
            word += "abc"[i % 3];
        word += "zyz";
        SCOPED_TRACE("length " + std::to_string(n));
        EXPECT_TRUE(e2e::Answers(palwindow.run("0 " + word), answer(n - 2, n)));
    }
}

TEST(BadInput, BudgetAndWordLength) {
    // A length taken up to the first zero byte would be 1 and the word accepted; counted in full
    // it is 2 + 5008 = 5010, one over the limit.
    const std::string one_too_many = "0 a\0"s + std::string(longest - 1, 'b');
    e2e::ExpectRefusals(
        palwindow,
        {
            Case{"a letter for the budget", "x abc", "k: expected an integer, found \"x\""},
            Case{"a budget past 32 bits", "2147483648 a", "k: 2147483648 does not fit in 32 bits"},
            Case{"a word one byte too long", "3 " + std::string(longest + 1, 'a'),
                 too_long(longest + 1)},
            Case{"the length counts zero bytes", one_too_many, too_long(longest + 1)},
            Case{"a long word with a negative budget", "-1\n" + std::string(3000000, 'z') + "\n",
                 too_long(3000000)},
            Case{"a long word at the end of the input", "0 " + std::string(700000, 'z'),
                 too_long(700000)},
        });
}

TEST(FileFailures, AreReported) {
    // The input itself is valid, so a failure here can't come from its budget or word.
    e2e::ExpectFileFailures(palwindow, "1 abca\n");
}

// Words of the largest length, against the model.
TEST(MatchesModel, LongestWords) {
    // The strings below draw from this one generator in turn, so adding or moving a draw changes
    // every later word.
    std::mt19937 rng(longest_word);
    std::string abc(longest, 'a');
    for (char& c : abc)
        c = static_cast<char>('a' + rng() % 3);
    std::string lower(longest, 'a');
    for (char& c : lower)
        c = static_cast<char>('a' + rng() % 26);
    // random letters, then a run of one letter: every length finds its window far along
    const std::string run = lower.substr(0, 2500) + std::string(longest - 2500, 'q');
    // Pointers spare copies of the long words, which must outlive this table. The budgets run from
    // one that nothing meets, -1, to 5008, which takes any word of 5009 bytes whole, since one
    // byte is always left.
    const std::pair<int, const std::string*> runs[] = {{0, &abc},      {37, &abc},
                                                       {-1, &abc},     {100, &lower},
                                                       {2500, &lower}, {longest_word - 1, &lower},
                                                       {0, &run},      {3, &run}};
    for (const auto& [k, word] : runs) {
        // Only the first byte goes in the trace, as the word is thousands of bytes long.
        SCOPED_TRACE("budget " + std::to_string(k) + ", first byte " + word->substr(0, 1));
        const std::string input = std::to_string(k) + "\n" + *word + "\n";
        EXPECT_TRUE(e2e::Answers(palwindow_sometimes_piped.run(input), modelled(input)));
    }
}

// Random words across the vector widths, against the model.
TEST(MatchesModel, WordsAcrossVectorWidths) {
    std::mt19937 rng(300);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 150; ++round) {
        const int n = pick(1, 300);
        const int alphabet = pick(1, 4);
        std::string word;
        for (int i = 0; i < n; ++i)
            word += static_cast<char>('a' + pick(0, alphabet - 1));
        // At most a third of the length, so that longer words are seldom taken whole by budget
        // alone: for n = 300 that needs 299, and k stops at 100. An alphabet of 1 still gives
        // whole words for any k from 0 up.
        const int k = pick(-1, n / 3);
        SCOPED_TRACE("budget " + std::to_string(k) + ", word " + word);
        const std::string input = std::to_string(k) + " " + word;
        EXPECT_TRUE(e2e::Answers(palwindow_sometimes_piped.run(input), modelled(input)));
    }
}

// Random short words, budgets and spacing against the model, which tries every window in turn.
TEST(MatchesModel, RandomShortWords) {
    std::mt19937 rng(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // The alphabet is a prefix of these seven bytes, so 0xff, 0x80 and the zero byte come in only
    // at sizes 5, 6 and 7. None is whitespace, which would split the word.
    const std::string bytes = "abcA\xff\x80"s + '\0';
    // The array also holds its closing zero at index 6; picks stop at 5 to stay on whitespace.
    const char spaces[] = " \t\n\v\f\r";
    for (int round = 0; round < 300; ++round) {
        const int n = pick(0, 12);
        const int alphabet = pick(1, static_cast<int>(bytes.size()));
        std::string word;
        for (int i = 0; i < n; ++i)
            word += bytes[static_cast<std::size_t>(pick(0, alphabet - 1))];
        const int k = pick(-2, n);
        std::string input = std::string(static_cast<std::size_t>(pick(0, 2)), ' ') +
                            std::to_string(k) + spaces[pick(0, 5)];
        input += word;
        // With an empty word the tail is left out, because it would be read as the word itself.
        // The s suffix makes this a string append; a char plus a plain literal would be pointer
        // arithmetic.
        if (n > 0 && pick(0, 1) == 1)
            input += spaces[pick(0, 5)] + "tail 7"s;
        SCOPED_TRACE("case " + std::to_string(round) + ": " + input);
        EXPECT_TRUE(e2e::Answers(palwindow_sometimes_piped.run(input), modelled(input)));
    }
}

}  // namespace
