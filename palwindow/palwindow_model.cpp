// What palwindow answers: the longest window, leftmost among equals, that at most k deletions
// make a palindrome. Short words try every window; longer ones fill a table row by row.
#include "palwindow_model.h"

#include "model.h"

#include <algorithm>
#include <utility>

namespace model {
namespace {

using palwindow::longest_word;

// Places are 1-based and inclusive, so callers with a 0-based start add 1. The pair 0 0 stands for
// no window.
std::string window(long long first, long long last) {
    return num(first) + " " + num(last) + "\n";
}

// Fewest deletions that leave a palindrome: the length minus the longest common subsequence of
// the window and its reverse.
int deletions(const std::string& w) {
    const std::string r(w.rbegin(), w.rend());
    const std::size_t m = w.size();
    // Row 0 and column 0 stand for empty prefixes and stay 0, so the lookups at a - 1 and b - 1
    // need no special case. For abca the reverse is acba, the longest common subsequence is aba,
    // and 4 - 3 gives 1 deletion.
    std::vector<std::vector<int>> lcs(m + 1, std::vector<int>(m + 1, 0));
    for (std::size_t a = 1; a <= m; ++a)
        for (std::size_t b = 1; b <= m; ++b)
            lcs[a][b] = w[a - 1] == r[b - 1] ? lcs[a - 1][b - 1] + 1
                                             : std::max(lcs[a - 1][b], lcs[a][b - 1]);
    return static_cast<int>(m) - lcs[m][m];
}

// Every window tried, longest first and leftmost first among equals.
std::string every_window(const std::string& word, std::int32_t k) {
    // The order of the two loops makes the first hit the answer. A single byte needs 0 deletions,
    // so with k of 0 or more a nonempty word always returns from inside; an empty word or a
    // negative k falls through to 0 0.
    const long long n = static_cast<long long>(word.size());
    for (long long length = n; length >= 1; --length)
        for (long long first = 0; first + length <= n; ++first)
            if (deletions(word.substr(static_cast<std::size_t>(first),
                                      static_cast<std::size_t>(length))) <= k)
                return window(first + 1, first + length);
    return window(0, 0);
}

// The fewest deletions of every window, by rows from the last start upwards; row i holds the
// windows that start at i.
std::string by_rows(const std::string& w, std::int32_t k) {
    const std::size_t n = w.size();
    if (n == 0)
        return window(0, 0);
    // Two rows are enough, because row i reads nothing but itself and row i + 1, which is held in
    // below.
    std::vector<std::int32_t> below(n + 1, 0), row(n + 1, 0);
    long long best_len = 0, best_start = -1;
    for (std::size_t i = n; i-- > 0;) {
        row[i] = 0;
        for (std::size_t j = i + 1; j < n; ++j) {
            // Dropping w[i] leaves the window i + 1..j, dropping w[j] leaves i..j - 1; the second
            // is read from this same row, so j must rise. Equal ends cost no more than what lies
            // between them, and adjacent ends have nothing between. In abca the outer a's match
            // and bc costs 1, so the whole word costs 1, not 3.
            std::int32_t v = std::min(below[j], row[j - 1]) + 1;
            if (w[i] == w[j])
                v = std::min(v, j == i + 1 ? 0 : below[j - 1]);
            row[j] = v;
        }
        // The scan starts at the far end because the cost can fall again as a window grows: from
        // the first a of abba, ab and abb cost 1 but abba costs 0. The first hit is therefore the
        // longest window for this start.
        for (std::size_t j = n; j-- > i;) {
            if (row[j] <= k) {
                const long long len = static_cast<long long>(j - i + 1);
                // In abaxcdc with k = 0, row 4 records cdc and row 0 replaces it with aba, giving
                // 1 3.
                if (len >= best_len) {  // later rows start further left
                    best_len = len;
                    best_start = static_cast<long long>(i);
                }
                break;
            }
        }
        std::swap(below, row);
    }
    // Each one-byte window costs 0, so no start is recorded only when k is negative.
    if (best_start < 0)
        return window(0, 0);
    return window(best_start + 1, best_start + best_len);
}

// Up to this length every window is tried.
constexpr std::size_t tried_up_to = 12;

// Input with nothing to read answers 0 0 before k is asked for, and a missing word counts as an
// empty one. The length is checked before either method runs, since both do work that grows at
// least with its square.
Verdict reference(const std::string& in) {
    Reader r(in);
    if (r.at_end())
        return answer(window(0, 0));
    MODEL_READ_INT(r, k, "k", {});
    const std::string word = r.word().value_or("");
    if (word.size() > std::size_t{longest_word})
        return error("word of " + num(static_cast<long long>(word.size())) + " characters");
    return answer(word.size() <= tried_up_to ? every_window(word, k) : by_rows(word, k));
}

// Short words of few bytes, a zero byte among them, and budgets from below 0 to the length.
std::vector<std::string> disagreements() {
    // An empty result means that the two methods agreed in every round. by_rows is called directly
    // here, on lengths that reference would hand to every_window.
    std::vector<std::string> found;
    Rng rng(20240611);
    // A word draws on the first alphabet bytes of this string, so 1 gives a repeated a and the
    // zero byte can appear only when all 7 are in use.
    const std::string bytes = std::string("abcA\xff\x80", 6) + '\0';
    for (int round = 0; round < 300; ++round) {
        const long long n = between(rng, 0, static_cast<long long>(tried_up_to));
        const long long alphabet = between(rng, 1, static_cast<long long>(bytes.size()));
        std::string word;
        for (long long i = 0; i < n; ++i)
            word += bytes[static_cast<std::size_t>(between(rng, 0, alphabet - 1))];
        const auto k = static_cast<std::int32_t>(between(rng, -2, n));
        if (every_window(word, k) != by_rows(word, k))
            found.push_back("budget " + num(k) + ", word of " + num(n) + " bytes: every window " +
                            every_window(word, k) + " but by rows " + by_rows(word, k));
    }
    return found;
}

// Checks the shape alone, without knowing the input: 0 0 or 1 <= x <= y passes, while 0 3 and 3 2
// do not.
bool form(const std::string& out) {
    if (out.empty() || out.back() != '\n')
        return false;
    const std::string line = out.substr(0, out.size() - 1);
    const std::size_t sp = line.find(' ');
    if (sp == std::string::npos)
        return false;
    const std::string a = line.substr(0, sp), b = line.substr(sp + 1);
    if (!decimal(a, false, 0, longest_word) || !decimal(b, false, 0, longest_word))
        return false;
    const long long x = std::stoll(a), y = std::stoll(b);
    return (x == 0 && y == 0) || (1 <= x && x <= y);
}

std::string generate(Rng& rng) {
    std::string s = num(between(rng, -2, 6)) + gap(rng);
    // The mix of lengths reaches both methods of reference, which changes over after 12 bytes.
    const long long len = between(rng, 0, 3) == 0 ? between(rng, 0, 60) : between(rng, 0, 12);
    const int kind = static_cast<int>(between(rng, 0, 3));
    for (long long i = 0; i < len; ++i) {
        char c = 0;
        if (kind == 0) {
            c = static_cast<char>('a' + between(rng, 0, 1));
        } else if (kind == 1) {
            c = static_cast<char>('a' + between(rng, 0, 2));
        } else if (kind == 2) {
            c = pick(rng, std::vector<char>{'A', 'a', 'B', 'b'});
        } else {
            // A whitespace byte would end the word early, so it is drawn again. The cast keeps
            // bytes of 128 and above from reaching is_space as negative values.
            do {
                c = static_cast<char>(between(rng, 1, 255));
            } while (is_space(static_cast<unsigned char>(c)));
        }
        s += c;
    }
    if (between(rng, 0, 1))
        s += "\n";
    return s;
}

}  // namespace

const Model& palwindow_model() {
    static const Model model = [] {
        Model m;
        m.name = "palwindow";
        const auto longest = static_cast<std::size_t>(longest_word);
        // The seed of the longest length goes through by_rows; the others are short or have no
        // word.
        m.seeds = {
            "1 abca\n",        "0 abca\n", "2 abcde\n", "0 Aa\n",
            "-1 aaa\n",        "",         "5\n",       "3 " + std::string(longest, 'a') + "\n",
            "0 \xff\x80\xff\n"};
        m.vocabulary = {"0",
                        "1",
                        num(longest_word - 1),
                        num(longest_word),
                        num(longest_word + 1),
                        "0 ",
                        "-1 ",
                        "a",
                        "b",
                        "A",
                        "ab",
                        "aba",
                        "abca",
                        "Aa",
                        "racecar",
                        std::string(16, 'a'),
                        std::string(longest, 'b'),
                        std::string(longest + 1, 'b'),
                        std::string(longest / 2, 'a') + std::string(longest - longest / 2, 'b')};
        m.generate = generate;
        m.form = form;
        m.reference = reference;
        // A token such as 5 becomes the input "5\nab\n", so a valid budget still has a word to
        // work on.
        m.integer_slot = {"", "\nab\n", "k", ""};
        m.word_around = [](const std::string&) {
            return std::pair<std::string, std::string>("0\n", "\n");
        };
        m.disagreements = disagreements;
        return m;
    }();
    return model;
}

}  // namespace model
