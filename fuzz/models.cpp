/*
 * Works out independently what each of eight small text programs should print, so that a fuzzing
 * driver can compare real runs with it. A model joins a generator of random inputs, a check of the
 * output's shape, and a reference that parses an input with Reader and returns a Verdict: an
 * answer, an error with a reason, or a mark that the input costs too much. known() pairs these
 * functions with sample inputs and fragments. models() puts them in the order of program_list and
 * adds that list's input and output fields, and find_model() looks one up by name. Randomness
 * comes from the Rng passed in or from fixed seeds, so equal seeds repeat a sequence.
 */
#include "models.h"

#include <program_list.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace fuzz {
namespace {

// The six whitespace bytes of the C locale, spelled out so that the result does not depend on the
// locale or on the sign of char. NUL and bytes from 0x80 up count as word characters.
bool is_space(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Reads the input as "%d" and "%s" read it.
class Reader {
  public:
    // Keeps a reference to the text, so the string must outlive the Reader. Copying a Reader
    // copies its position, which gives an independent look ahead over the same text.
    explicit Reader(const std::string& text) : s_(text) {}

    enum Status { Ok, End, NotInteger, TooBig };

    // Skips whitespace, then an optional sign and one or more digits.
    Status integer(std::int32_t& value) {
        // End means that nothing but whitespace was left. A lone sign at the end of the text is
        // NotInteger instead, because a byte was there to read.
        skip_space();
        if (at_ == s_.size())
            return End;
        std::size_t p = at_;
        bool negative = false;
        if (s_[p] == '+' || s_[p] == '-') {
            negative = s_[p] == '-';
            ++p;
        }
        // The position is still at the sign or the offending byte here, since at_ moves past an
        // item only once a digit has been seen.
        if (p == s_.size() || !is_digit(static_cast<unsigned char>(s_[p])))
            return NotInteger;
        std::int64_t magnitude = 0;
        bool big = false;
        while (p < s_.size() && is_digit(static_cast<unsigned char>(s_[p]))) {
            // Accumulation stops once the magnitude passes 2^32, so a run of 100000 digits cannot
            // overflow 64 bits; the largest value reached is about 4.3e10. The remaining digits
            // are still stepped over, which makes the whole run one item. Leading zeros do not
            // count against the limit.
            if (!big)
                magnitude = magnitude * 10 + (s_[p] - '0');
            if (magnitude > (std::int64_t{1} << 32))
                big = true;
            ++p;
        }
        // The sign is applied before the range test, so -2147483648 is accepted while 2147483648
        // is TooBig.
        const std::int64_t v = negative ? -magnitude : magnitude;
        at_ = p;
        if (big || v < INT32_MIN || v > INT32_MAX)
            return TooBig;
        // Written on success only; after any other status the caller's variable keeps its old
        // value.
        value = static_cast<std::int32_t>(v);
        return Ok;
    }

    // Skips whitespace, then takes the maximal run of other bytes.
    std::optional<std::string> word() {
        // A word may start directly after a number: after the integer in "0red" has been read,
        // this returns "red". NUL bytes stay inside the word.
        skip_space();
        if (at_ == s_.size())
            return std::nullopt;
        const std::size_t from = at_;
        while (at_ < s_.size() && !is_space(static_cast<unsigned char>(s_[at_])))
            ++at_;
        return s_.substr(from, at_ - from);
    }

    // True when nothing but whitespace is left.
    bool at_end() {
        skip_space();
        return at_ == s_.size();
    }

    // The byte right after the last item read, consumed when it is `c`.
    bool take(char c) {
        // No whitespace is skipped first, so "2:0" passes a test for the colon and "2 :0" fails
        // it.
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

  private:
    void skip_space() {
        while (at_ < s_.size() && is_space(static_cast<unsigned char>(s_[at_])))
            ++at_;
    }

    const std::string& s_;
    std::size_t at_ = 0;
};

// Sets just the output and leaves the other Verdict fields at their defaults.
Verdict answer(std::string output) {
    Verdict v;
    v.output = std::move(output);
    return v;
}

// `output` is the text a program would have written before it met the error. References that print
// at the end leave it empty.
Verdict error(std::string why, std::string output = {}) {
    Verdict v;
    v.kind = Verdict::Error;
    v.why = std::move(why);
    v.output = std::move(output);
    return v;
}

const char* status_text(Reader::Status status) {
    switch (status) {
        case Reader::End:
            return "the end of the input";
        case Reader::NotInteger:
            return "not an integer";
        case Reader::TooBig:
            return "does not fit in 32 bits";
        default:
            return "ok";
    }
}

// Reads one integer or says why not.
#define READ_INT(reader, var, what, written)                 \
    std::int32_t var = 0;                                    \
    if (auto st_ = (reader).integer(var); st_ != Reader::Ok) \
        return error(std::string(what) + ": " + status_text(st_), written);

// ---- small helpers for the forms -------------------------------------------

// A decimal as "%d" (or "%lld") writes it: optional '-', no leading zero.
bool decimal(const std::string& s, bool allow_negative, long long lo, long long hi) {
    std::size_t p = 0;
    // When negatives are not allowed, a '-' stays in the part to be checked and fails the digit
    // test.
    if (allow_negative && !s.empty() && s[0] == '-')
        p = 1;
    // Rejects "" and "-" as having no digits. Nineteen digits are enough for any long long, since
    // 9223372036854775807 has nineteen.
    if (p == s.size() || s.size() - p > 19)
        return false;
    for (std::size_t i = p; i < s.size(); ++i)
        if (!is_digit(static_cast<unsigned char>(s[i])))
            return false;
    if (s[p] == '0' && s.size() - p > 1)
        return false;
    if (p == 1 && s == "-0")
        return false;
    // Nineteen nines exceed the long long range, so the value is built in long double, where the
    // sum cannot overflow before it is compared with the bounds.
    long double v = 0;
    for (std::size_t i = p; i < s.size(); ++i)
        v = v * 10 + (s[i] - '0');
    if (p == 1)
        v = -v;
    return v >= static_cast<long double>(lo) && v <= static_cast<long double>(hi);
}

// Splits "a\nb\n" into lines; false unless every line ends with '\n'.
bool lines_of(const std::string& s, std::vector<std::string>& lines) {
    // Lines are appended to whatever the vector already holds. Empty text gives no lines and true,
    // "a\n\n" gives "a" and "", and "a\nb" gives false after "a" has been added.
    std::size_t from = 0;
    while (from < s.size()) {
        const std::size_t nl = s.find('\n', from);
        if (nl == std::string::npos)
            return false;
        lines.push_back(s.substr(from, nl - from));
        from = nl + 1;
    }
    return true;
}

// Picks uniformly by position, so a value listed twice is twice as likely. The list must not be
// empty, because size() - 1 would wrap round to a huge bound.
template <class T>
T pick(Rng& rng, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

// Both ends are included, and lo must not exceed hi. That is why the generators guard ranges that
// depend on a random count.
long long between(Rng& rng, long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
}

// A separator: mostly one space or line break, sometimes other whitespace.
std::string gap(Rng& rng) {
    // Of ten equally likely draws, five give a space, two a line feed, and one each CR LF, a tab
    // and a mixed run. Each result is at least one whitespace byte, so neighbouring numbers never
    // merge.
    switch (between(rng, 0, 9)) {
        case 0:
            return "\r\n";
        case 1:
            return "\t";
        case 2:
            return " \f\v ";
        case 3:
        case 4:
            return "\n";
        default:
            return " ";
    }
}

std::string num(long long v) {
    return std::to_string(v);
}

// Work a reference may do on one input, about what the programs do in a
// fraction of a second under the sanitizers.
constexpr std::int64_t most_work = 20000000;

// Tells the driver that no answer was computed; the output stays empty and must not be taken for
// an expected result.
Verdict costly() {
    Verdict v;
    v.costly = true;
    return v;
}

// ---- troopprod ----------------------------------------------------------------

constexpr std::int32_t troop_mod = 1000003;

Verdict troop_reference(const std::string& in) {
    Reader r(in);
    // READ_INT declares the variable named in its second argument and returns an error Verdict
    // from the enclosing function when the read fails. It therefore works only in functions that
    // return a Verdict.
    READ_INT(r, n, "n", {});
    // n = 0 is valid, but then no l or r lies in 1..n, so any request that follows is an error.
    if (n < 0 || n > 131072)
        return error("n = " + num(n) + " is outside 0..131072");
    std::vector<std::int32_t> a(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        READ_INT(r, v, "value " + num(i + 1), {});
        // The remainder keeps the sign of v: -1000004 is stored as -1. Stored values lie between
        // -1000002 and 1000002.
        a[static_cast<std::size_t>(i)] = v % troop_mod;
    }
    READ_INT(r, q, "q", {});
    std::string out;
    std::int64_t work = 0;
    for (std::int32_t i = 0; i < q; ++i) {
        const std::string item = "request " + num(i + 1);
        // From here on errors carry `out`, because the answers to earlier requests have already
        // been written when a later one turns out bad.
        READ_INT(r, type, item + " type", out);
        READ_INT(r, l, item + " l", out);
        READ_INT(r, rr, item + " r", out);
        if (l < 1 || l > n || rr < 1 || rr > n)
            return error(item + ": l or r outside 1..n", out);
        // Type 0 adds one to each value from l to r. Any other type, including -1 and 2, asks for
        // the product of that range.
        if (type == 0) {
            work += rr - l + 1;
            if (work > most_work)
                return costly();
            for (std::int32_t j = l - 1; j <= rr - 1; ++j) {
                // A stored value is at most 1000002, so after adding one a single subtraction
                // brings it back into range. Negative values climb through zero without any wrap.
                std::int32_t& x = a[static_cast<std::size_t>(j)];
                x += 1;
                if (x >= troop_mod)
                    x -= troop_mod;
            }
        } else {
            // Both factors stay below 1000003 in size, so the product stays near 1e12 and fits 64
            // bits. The sign carries through: for 1000002 -1 5 -1000002 7 the steps are 1000002,
            // -1000002, -999998, 5 and 35. When l is greater than r the loop does nothing and the
            // answer is 1.
            std::int64_t product = 1;
            for (std::int32_t j = l - 1; j <= rr - 1; ++j)
                product = product * a[static_cast<std::size_t>(j)] % troop_mod;
            out += num(product) + "\n";
        }
    }
    return answer(out);
}

// Accepts an empty output, since an input may hold no product requests. The range is symmetric
// because remainders can be negative.
bool troop_form(const std::string& out) {
    std::vector<std::string> lines;
    if (!lines_of(out, lines))
        return false;
    for (const auto& line : lines)
        if (!decimal(line, true, -(troop_mod - 1), troop_mod - 1))
            return false;
    return true;
}

std::string troop_generate(Rng& rng) {
    const long long n = between(rng, 0, 10);
    std::string s = num(n) + "\n";
    const long long m = troop_mod;
    // Values on both sides of zero, of the modulus and its multiples, and of the 32-bit limits,
    // where a reduction or a sign is most easily got wrong.
    const std::vector<long long> special = {0,         1,          -1,    m - 1,     m,
                                            1 - m,     -m,         2 * m, INT32_MAX, INT32_MIN,
                                            999999999, -999999999, m + 1, -m - 1};
    for (long long i = 0; i < n; ++i) {
        const long long v = between(rng, 0, 2) == 0 ? pick(rng, special) : between(rng, -9, 9);
        s += num(v) + (i + 1 < n ? gap(rng) : "\n");
    }
    // With n = 0 there is no valid l or r to draw, so q is held to -1 or 0 and the request loop
    // does not run.
    const long long q = n == 0 ? between(rng, -1, 0) : between(rng, -1, 15);
    s += num(q) + "\n";
    for (long long i = 0; i < q; ++i) {
        const long long type = pick(rng, std::vector<long long>{0, 0, 1, 1, 2, -1, INT32_MAX});
        // l and r are drawn separately, so reversed ranges come up as well.
        s += num(type) + " " + num(between(rng, 1, n)) + " " + num(between(rng, 1, n)) + "\n";
    }
    return s;
}

// ---- palwindow ----------------------------------------------------------------

std::string pal_answer(const std::string& w, std::int32_t k) {
    // Finds the longest stretch of w that becomes a palindrome by deleting at most k characters,
    // the leftmost one on a tie, and gives its ends counted from 1. For "abca" and k = 1 the outer
    // letters match and "bc" costs one deletion, so the answer is "1 4".
    const std::size_t n = w.size();
    if (n == 0)
        return "0 0\n";
    // Rows from the last start upwards; row i holds dp[i][j] for j >= i.
    std::vector<std::int32_t> below(n + 1, 0), row(n + 1, 0);
    long long best_len = 0, best_start = -1;
    for (std::size_t i = n; i-- > 0;) {
        row[i] = 0;
        for (std::size_t j = i + 1; j < n; ++j) {
            // dp[i][j] is the least number of deletions for w[i..j]. Dropping w[i] leads to
            // below[j], dropping w[j] leads to row[j - 1], and either adds one.
            std::int32_t v = std::min(below[j], row[j - 1]) + 1;
            // Equal outer letters cost no more than what lies between them. For neighbours that
            // inner part is empty, so the cost is 0; below[j - 1] would lie outside the row for i
            // + 1.
            if (w[i] == w[j])
                v = std::min(v, j == i + 1 ? 0 : below[j - 1]);
            row[j] = v;
        }
        // Searching from the right means the first column within k is the longest stretch starting
        // at i, so the search can stop there.
        for (std::size_t j = n; j-- > i;) {
            if (row[j] <= k) {
                const long long len = static_cast<long long>(j - i + 1);
                if (len >= best_len) {  // later rows start further left
                    best_len = len;
                    best_start = static_cast<long long>(i);
                }
                break;
            }
        }
        // The finished row becomes the row for i + 1 of the next pass. The old contents are
        // overwritten from column i on, so two rows are enough for the whole table.
        std::swap(below, row);
    }
    // Reached when k is negative: even a single letter costs 0, which is above k, so no stretch
    // qualifies.
    if (best_start < 0)
        return "0 0\n";
    return num(best_start + 1) + " " + num(best_start + best_len) + "\n";
}

Verdict pal_reference(const std::string& in) {
    Reader r(in);
    if (r.at_end())
        return answer("0 0\n");
    READ_INT(r, k, "k", {});
    // A missing word counts as empty and leads to "0 0". Text after the first word is not looked
    // at.
    const std::string word = r.word().value_or("");
    // The limit applies to the whole token, before any cut at a NUL.
    if (word.size() > 5009)
        return error("word of " + num(static_cast<long long>(word.size())) + " characters");
    const std::size_t nul = word.find('\0');
    if (nul == std::string::npos)
        return answer(pal_answer(word, k));
    // A NUL inside the word: the word as stored ends there, or the whole token
    // is the word, or the program refuses it.
    Verdict v = answer(pal_answer(word.substr(0, nul), k));
    // For k = 1 and "ab", NUL, "ba", the cut word gives "1 2" and the whole token, already a
    // palindrome, gives "1 5"; both are accepted.
    v.also.push_back(pal_answer(word, k));
    v.error_ok = true;
    return v;
}

bool pal_form(const std::string& out) {
    if (out.empty() || out.back() != '\n')
        return false;
    const std::string line = out.substr(0, out.size() - 1);
    const std::size_t sp = line.find(' ');
    if (sp == std::string::npos)
        return false;
    const std::string a = line.substr(0, sp), b = line.substr(sp + 1);
    // Any further space or line break lands in `b` and fails the digit test. The bound of 5009
    // also keeps the std::stoll calls below from throwing.
    if (!decimal(a, false, 0, 5009) || !decimal(b, false, 0, 5009))
        return false;
    const long long x = std::stoll(a), y = std::stoll(b);
    // Zero stands for no stretch and must fill both places, so "0 3" is refused, as is an end
    // before its start.
    return (x == 0 && y == 0) || (1 <= x && x <= y);
}

std::string pal_generate(Rng& rng) {
    std::string s = num(between(rng, -2, 6)) + gap(rng);
    const long long len = between(rng, 0, 3) == 0 ? between(rng, 0, 60) : between(rng, 0, 12);
    // Two or three letters make near-palindromes frequent, the mixed-case set shows whether case
    // is respected, and the last kind uses nearly the full byte range.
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
            // Whitespace is drawn again because it would split the word in two. NUL is left out by
            // the lower bound of 1.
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

// ---- greedtour ----------------------------------------------------------------

Verdict greed_reference(const std::string& in) {
    Reader r(in);
    // Both the result for no points and the starting value of the minimum below. Answers here
    // carry no line break, unlike those of the other programs.
    const std::string none = "1000000000000000000";
    if (r.at_end())
        return answer(none);
    READ_INT(r, n, "n", {});
    if (n > 500)
        return error("n = " + num(n) + " is outside ..500");
    if (n <= 0)
        return answer(none);
    std::vector<std::int64_t> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        READ_INT(r, xi, "x " + num(i + 1), {});
        READ_INT(r, yi, "y " + num(i + 1), {});
        x[static_cast<std::size_t>(i)] = xi;
        y[static_cast<std::size_t>(i)] = yi;
    }
    const std::size_t m = static_cast<std::size_t>(n);
    std::vector<std::int64_t> d(m * m);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            const std::int64_t dx = x[i] - x[j], dy = y[i] - y[j];
            // Either difference beyond 46340 already puts the square past
            // 2^31 - 1; below that the sum cannot overflow.
            const bool far = dx > 46340 || dx < -46340 || dy > 46340 || dy < -46340;
            const std::int64_t dd = far ? std::int64_t{INT32_MAX} + 1 : dx * dx + dy * dy;
            // From (0,0) to (32767,32767) the square is 2147352578 and is accepted; to
            // (32768,32768) it is 2147483648, one past the limit.
            if (dd > INT32_MAX)
                return error("points " + num(static_cast<long long>(std::min(i, j) + 1)) + " and " +
                             num(static_cast<long long>(std::max(i, j) + 1)) + ": too far apart");
            d[i * m + j] = dd;
        }
    }
    std::int64_t best = 1000000000000000000;
    std::vector<char> used(m);
    // Tries each point as the start, walks to the nearest unvisited point until none is left, and
    // keeps the smallest total of squared steps. The walk does not return to its start. For x = 0,
    // 1, -1, 5 on one line the totals are 41, 38, 18 and 18, so the answer is 18.
    for (std::size_t s = 0; s < m; ++s) {
        std::fill(used.begin(), used.end(), 0);
        std::size_t v = s;
        used[v] = 1;
        std::int64_t t = 0;
        for (std::size_t step = 1; step < m; ++step) {
            // m means that no candidate has been found yet. The strict comparison lets the lower
            // index win a tie, which changes totals: from 0 above, going to 1 first gives 1 + 4 +
            // 36 = 41, while -1 first would give 21. An unvisited point remains at each step, so
            // `next` ends up valid.
            std::size_t next = m;
            for (std::size_t i = 0; i < m; ++i)
                if (!used[i] && (next == m || d[v * m + i] < d[v * m + next]))
                    next = i;
            t += d[v * m + next];
            v = next;
            used[v] = 1;
        }
        best = std::min(best, t);
    }
    return answer(num(best));
}

// The whole output must be the number; a trailing line break is refused.
bool greed_form(const std::string& out) {
    return decimal(out, false, 0, 1000000000000000000LL);
}

std::string greed_generate(Rng& rng) {
    const long long n = between(rng, 0, 4) == 0 ? between(rng, -1, 1) : between(rng, 2, 9);
    std::string s = num(n) + "\n";
    // Points differ by up to twice the spread on an axis. With 16000 the squares sum to at most
    // 2048000000 and stay in range, with 23170 one axis reaches 46340 and the pair may go over,
    // and with 32767 one axis alone can be too far.
    const long long spread = pick(rng, std::vector<long long>{1, 3, 20, 16000, 23170, 32767});
    for (long long i = 0; i < n; ++i)
        s += num(between(rng, -spread, spread)) + " " + num(between(rng, -spread, spread)) + "\n";
    return s;
}

// ---- digitmod -----------------------------------------------------------------

// The answer is the number that writes the 28-digit block below n times, modulo digit_mod.
constexpr std::int64_t digit_mod = 1000000007;
// Must hold digits only, since the loops subtract '0' from each character. Its length sets the
// power of ten used in doubled().
const std::string digit_block = "2068965517241379310344827586";

// The block written `count` times, read one digit at a time.
std::int64_t digits_read(std::int64_t count) {
    // The value stays below the modulus, so the step times ten plus a digit fits easily in 64
    // bits. The time grows with count, 28 steps for each block.
    std::int64_t value = 0;
    for (std::int64_t i = 0; i < count; ++i)
        for (const char digit : digit_block)
            value = (value * 10 + (digit - '0')) % digit_mod;
    return value;
}

// The same for any count, by the bits of `count` from the top: what is written so far is
// written twice (value * 10^length + value), then the block once more for a 1 bit.
std::int64_t doubled(std::int64_t count) {
    const std::int64_t block = digits_read(1);
    std::int64_t block_shift = 1;  // 10^28
    for (std::size_t i = 0; i < digit_block.size(); ++i)
        block_shift = block_shift * 10 % digit_mod;
    std::int64_t value = 0, shift = 1;  // the number written so far, and 10^(its length)
    // Bit 62 is the highest value bit of a positive 64-bit number. Leading zero bits do no harm,
    // as value stays 0 and shift stays 1 until the first 1 bit.
    for (int bit = 62; bit >= 0; --bit) {
        // Uses the shift of the current length, so it must come before the squaring below. Both
        // factors are under the modulus, which keeps the product near 1e18 and within 64 bits.
        value = (value * shift + value) % digit_mod;
        shift = shift * shift % digit_mod;
        // For count = 5, binary 101, the number of blocks written goes 1, 2, 4 and, with this last
        // step, 5.
        if ((count >> bit) & 1) {
            value = (value * block_shift + block) % digit_mod;
            shift = shift * block_shift % digit_mod;
        }
    }
    return value;
}

// Below this count the digits are read one by one.
constexpr std::int64_t digits_read_up_to = 2000;

Verdict digit_reference(const std::string& in) {
    Reader r(in);
    READ_INT(r, n, "n", {});
    // The program's stated answer for n <= 0.
    if (n <= 0)
        return answer("965517250\n");
    // Both ways give the same remainder. Up to 2000 blocks the plain reading is used, so small
    // inputs do not depend on the doubling.
    return answer(num(n <= digits_read_up_to ? digits_read(n) : doubled(n)) + "\n");
}

bool digit_form(const std::string& out) {
    return !out.empty() && out.back() == '\n' &&
           decimal(out.substr(0, out.size() - 1), false, 0, digit_mod - 1);
}

std::string digit_generate(Rng& rng) {
    const std::vector<long long> special = {0, 1, 2, 3, -1, INT32_MAX, INT32_MIN, 28, 1000000006};
    // Two draws in three cover the whole 32-bit range, so about half of those are negative and
    // take the fixed answer.
    const long long n =
        between(rng, 0, 2) == 0 ? pick(rng, special) : between(rng, INT32_MIN, INT32_MAX);
    return gap(rng) + num(n) + (between(rng, 0, 1) ? "\n" : "");
}

// ---- fiverow ------------------------------------------------------------------

Verdict five_reference(const std::string& in) {
    Reader r(in);
    READ_INT(r, rows, "N", {});
    READ_INT(r, cols, "M", {});
    // Just N is refused when negative. With M at zero or below, the N rows must still be present,
    // and the answer is "No".
    if (rows < 0)
        return error("N = " + num(rows) + " is negative");
    std::vector<std::string> b;
    for (std::int32_t i = 0; i < rows; ++i) {
        auto w = r.word();
        if (!w)
            return error("row " + num(i + 1) + ": the end of the input");
        // Guarantees that the unchecked indexing below stays inside each row. Characters past M
        // are ignored, so "1 4" with the row xxxxx has no five and gives "No".
        if (cols > 0 && w->size() < static_cast<std::size_t>(cols))
            return error("row " + num(i + 1) + " is shorter than M");
        b.push_back(std::move(*w));
    }
    auto at = [&](std::int64_t i, std::int64_t j) {
        return b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    };
    bool found = false;
    for (std::int64_t i = 0; i < rows; ++i) {
        for (std::int64_t j = 0; j < cols; ++j) {
            const char c = at(i, j);
            if (c == '.')
                continue;
            // Compares the four cells after (i, j) in one direction. It checks no bounds itself,
            // so the callers must first make sure that the fourth cell exists.
            auto line = [&](int di, int dj) {
                for (int k = 1; k <= 4; ++k)
                    if (at(i + di * k, j + dj * k) != c)
                        return false;
                return true;
            };
            // Down, down-right, right and up-right are enough, because a line seen in the opposite
            // direction is found from its other end. A mark is any character but '.', and 'x' and
            // 'X' differ.
            if (i + 4 < rows) {
                found = found || line(1, 0);
                if (j + 4 < cols)
                    found = found || line(1, 1);
            }
            if (j + 4 < cols) {
                found = found || line(0, 1);
                if (i - 4 >= 0)
                    found = found || line(-1, 1);
            }
        }
    }
    return answer(found ? "Yes\n" : "No\n");
}

bool five_form(const std::string& out) {
    return out == "Yes\n" || out == "No\n";
}

std::string five_generate(Rng& rng) {
    const long long rows = between(rng, 0, 9), cols = between(rng, -1, 9);
    const long long marks = between(rng, 1, 3);
    std::string s = num(rows) + " " + num(cols) + "\n";
    const std::string alphabet = ".xoX1";
    for (long long i = 0; i < rows; ++i) {
        const long long len =
            std::max(0LL, cols) + (between(rng, 0, 4) == 0 ? between(rng, 0, 3) : 0);
        std::string row;
        for (long long j = 0; j < len; ++j)
            row += alphabet[static_cast<std::size_t>(between(rng, 0, marks))];
        // An empty row would vanish as whitespace, and the reader would take the next row in its
        // place. This happens when M is zero or below.
        if (row.empty())
            row = "x";
        s += row + (between(rng, 0, 5) == 0 ? " " : "\n");
    }
    return s;
}

// ---- hoopscore ----------------------------------------------------------------

Verdict hoop_reference(const std::string& in) {
    Reader r(in);
    READ_INT(r, n, "n", {});
    if (n < 1)
        return error("n = " + num(n) + " is below 1");
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < n; ++i) {
        auto w = r.word();
        if (!w)
            return error("name " + num(i + 1) + ": the end of the input");
        names.push_back(std::move(*w));
    }
    READ_INT(r, m, "m", {});
    // Finding a name may compare it with all n names, so m times n bounds the comparisons. The
    // product is taken in 64 bits because both can be large.
    if (m > 0 && std::int64_t{m} * n > most_work) {
        // Cheap enough when the events run out early.
        Reader probe = r;
        // The probe moves its own position, so counting words here leaves r at the first event. An
        // event such as "2:0 red" is two words, hence the halving below.
        std::int64_t events = 0;
        for (; events < m && probe.word(); ++events) {
        }
        if (events / 2 * n > most_work)
            return costly();
    }
    std::vector<std::int64_t> points(names.size(), 0);
    std::int64_t previous = 0;
    for (std::int32_t e = 0; e < m; ++e) {
        const std::string item = "event " + num(e + 1);
        READ_INT(r, a, item + " first number", {});
        // The colon must touch the first number, while whitespace after it is accepted by the next
        // integer read.
        if (!r.take(':'))
            return error(item + ": no colon");
        READ_INT(r, b, item + " second number", {});
        auto w = r.word();
        if (!w)
            return error(item + ": name: the end of the input");
        // Takes the first match, so when a name is listed twice its points go to the earlier
        // entry. The comparison is by exact bytes.
        const auto it = std::find(names.begin(), names.end(), *w);
        if (it == names.end())
            return error(item + ": name not in the list");
        const std::int64_t sum = std::int64_t{a} + b;
        // An event credits its name with the change in the combined score, which may be negative.
        // For 2:0 red, 2:3 green, 4:3 red, 4:6 blue the sums are 2, 5, 7 and 10, so red gets 2 +
        // 2, green 3, blue 3, and the answer is "red 4".
        points[static_cast<std::size_t>(it - names.begin())] += sum - previous;
        previous = sum;
    }
    // The strict comparison keeps the earlier name on a tie; without events the first name leads
    // with 0. The check that n is at least 1 ensures that names[0] exists.
    std::size_t leader = 0;
    for (std::size_t i = 1; i < names.size(); ++i)
        if (points[i] > points[leader])
            leader = i;
    return answer(names[leader] + " " + num(points[leader]) + "\n");
}

bool hoop_form(const std::string& out) {
    if (out.empty() || out.back() != '\n')
        return false;
    const std::string line = out.substr(0, out.size() - 1);
    const std::size_t sp = line.find(' ');
    // The first space ends the name, which must not be empty. A name cannot hold a space itself,
    // because it was read as one word.
    if (sp == 0 || sp == std::string::npos)
        return false;
    for (std::size_t i = 0; i < sp; ++i)
        if (is_space(static_cast<unsigned char>(line[i])))
            return false;
    return decimal(line.substr(sp + 1), true, LLONG_MIN, LLONG_MAX);
}

std::string hoop_generate(Rng& rng) {
    const long long n = between(rng, 1, 5);
    // Besides short names, names of 8, 9, 16 and 17 bytes that share all but their last byte,
    // as a comparison eight or sixteen bytes at a time sees them.
    const std::vector<std::string> pool = {"red",
                                           "blue",
                                           "green",
                                           "Red",
                                           "r",
                                           "\xc3\xa9t\xc3\xa9",
                                           "a:b",
                                           "x1",
                                           "abcdefgh",
                                           "abcdefgi",
                                           "abcdefghi",
                                           "abcdefghj",
                                           "abcdefghijklmnop",
                                           "abcdefghijklmnoq",
                                           "abcdefghijklmnopq",
                                           "abcdefghijklmnopr"};
    std::vector<std::string> names;
    std::string s = num(n) + "\n";
    for (long long i = 0; i < n; ++i) {
        names.push_back(pick(rng, pool));
        s += names.back() + (i + 1 < n ? " " : "\n");
    }
    const long long m = between(rng, -1, 10);
    s += num(m) + "\n";
    long long a = 0, b = 0;
    // One case in five draws unrelated 32-bit scores, whose sum needs more than 32 bits. The
    // others move a single score by -1 to 3, so totals may also fall.
    const bool huge = between(rng, 0, 4) == 0;
    for (long long e = 0; e < m; ++e) {
        if (huge) {
            a = between(rng, INT32_MIN, INT32_MAX);
            b = between(rng, INT32_MIN, INT32_MAX);
        } else if (between(rng, 0, 1)) {
            a += between(rng, -1, 3);
        } else {
            b += between(rng, -1, 3);
        }
        // Without a separator the name touches the second number. No name in the pool begins with
        // a digit, so the number still ends where it should.
        const std::string sep = between(rng, 0, 3) == 0 ? "" : " ";
        s += num(a) + ":" + (between(rng, 0, 4) == 0 ? " " : "") + num(b) + sep + pick(rng, names) +
             "\n";
    }
    return s;
}

// ---- crownpick ----------------------------------------------------------------

Verdict crown_reference(const std::string& in) {
    Reader r(in);
    std::int32_t v[6];
    for (int i = 0; i < 6; ++i) {
        const auto st = r.integer(v[i]);
        if (st != Reader::Ok)
            return error("integer " + num(i + 1) + ": " + status_text(st));
    }
    const char* names[3] = {"Joffrey", "Robb", "Stannis"};
    // Starting at 0 means that negative products cannot match `best`: if all three are negative
    // the output is an empty line. For 0 5 -2 and 7 -3 1 the products are 0, -15 and -2, so
    // "Joffrey" is printed. The 64-bit type holds even the square of -2147483648, which is 2^62.
    std::int64_t p[3], best = 0;
    for (int i = 0; i < 3; ++i) {
        p[i] = std::int64_t{v[i]} * v[i + 3];
        best = std::max(best, p[i]);
    }
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (p[i] != best)
            continue;
        if (!out.empty())
            out += " ";
        out += names[i];
    }
    return answer(out + "\n");
}

// Lists the eight possible selections, including none, with the names in their fixed order. "Robb
// Joffrey" is therefore refused.
bool crown_form(const std::string& out) {
    static const std::vector<std::string> ok = {"\n",
                                                "Joffrey\n",
                                                "Robb\n",
                                                "Stannis\n",
                                                "Joffrey Robb\n",
                                                "Joffrey Stannis\n",
                                                "Robb Stannis\n",
                                                "Joffrey Robb Stannis\n"};
    return std::find(ok.begin(), ok.end(), out) != ok.end();
}

std::string crown_generate(Rng& rng) {
    // 46340 squared fits in a signed 32-bit integer and 46341 squared does not, while 65536
    // squared is 2^32, whose low 32 bits are zero.
    const std::vector<long long> special = {0,      1,     -1,        2,         46340,   46341,
                                            -46341, 65536, INT32_MAX, INT32_MIN, 1000000, -7};
    std::string s;
    for (int i = 0; i < 6; ++i) {
        const long long v = between(rng, 0, 2) == 0 ? pick(rng, special) : between(rng, -3, 3);
        s += num(v) + (i == 2 ? "\n" : i == 5 ? "\n" : " ");
    }
    return s;
}

// ---- gapflip ------------------------------------------------------------------

Verdict gap_reference(const std::string& in) {
    Reader r(in);
    READ_INT(r, n, "n", {});
    std::int64_t total = 0, previous = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        READ_INT(r, v, "value " + num(i + 1), {});
        // Adds the free places before each value, counting from 1. The sum telescopes to the last
        // value minus n, so order does not matter to the arithmetic: 5 3 gives 4 - 3 = 1, "First",
        // and 1 2 3 gives 0, "Second".
        total += i == 0 ? v - std::int64_t{1} : std::int64_t{v} - previous - 1;
        previous = v;
    }
    // The lowest bit gives the parity of negative totals too. With n at zero or below nothing is
    // added, and the answer is "Second".
    return answer(total & 1 ? "First\n" : "Second\n");
}

bool gap_form(const std::string& out) {
    return out == "First\n" || out == "Second\n";
}

std::string gap_generate(Rng& rng) {
    const long long n = between(rng, -1, 12);
    std::string s = num(n) + "\n";
    long long v = between(rng, -5, 5);
    const bool wild = between(rng, 0, 3) == 0;
    for (long long i = 0; i < n; ++i) {
        // Steps from -2 to 9 produce repeated and falling values besides rising ones; the wild
        // case jumps across the whole 32-bit range.
        v = wild ? between(rng, INT32_MIN, INT32_MAX)
                 : std::min<long long>(v + between(rng, -2, 9), INT32_MAX);
        s += num(v) + gap(rng);
    }
    return s;
}

#undef READ_INT

// The largest cases the data models take.
std::string troop_capacity() {
    std::string s = "131072\n";
    for (int i = 0; i < 131072; ++i)
        s += i % 7 == 0 ? "-1000002 " : "3 ";
    // The requests take the product of everything, add one to everything, ask for a reversed
    // range, whose product is 1, and finish with a short range in the middle.
    return s + "\n4\n1 1 131072\n0 1 131072\n2 131072 1\n1 65536 65540\n";
}

// Long valid inputs, so that mutations land deep in a streamed read.
std::string gap_long() {
    // The last value is 450000, so the total is 450000 - 150000 = 300000, which is even, and the
    // answer is "Second".
    std::string s = "150000\n";
    for (int i = 1; i <= 150000; ++i)
        s += num(i * 3 + i % 2) + (i % 10 ? " " : "\n");
    return s;
}

std::string five_long() {
    std::string s = "700 700\n";
    Rng rng(700);
    for (int i = 0; i < 700; ++i) {
        // Any five cells in a row, column or diagonal change i + 2 * j by a step that is not a
        // multiple of 5, so one of them is a '.'. No five can occur, and the search has to cover
        // the whole board before it says "No".
        for (int j = 0; j < 700; ++j)
            s += (i + 2 * j) % 5 == 0 ? '.' : between(rng, 0, 1) ? 'x' : 'o';
        s += '\n';
    }
    return s;
}

// 200 names, more than one step of a scan that takes 64 names at a time, sharing their first 16
// bytes.
std::string hoop_long() {
    const std::string shared = "participant-of-the-";
    std::string s = "200\n";
    for (int i = 0; i < 200; ++i)
        s += shared + num(i) + " ";
    // 40000 events times 200 names is 8 million comparisons, below most_work, so the reference
    // answers this input in full.
    s += "\n40000\n";
    Rng rng(20);
    long long a = 0, b = 0;
    for (int e = 0; e < 40000; ++e) {
        (between(rng, 0, 1) ? a : b) += between(rng, 1, 3);
        s += num(a) + ":" + num(b) + " " + shared + num(between(rng, 0, 199)) + "\n";
    }
    return s;
}

std::string greed_capacity() {
    std::string s = "500\n";
    Rng rng(500);
    // Coordinates within 16000 keep the largest square at 2048000000, so no pair is too far apart
    // and the full 500 points are processed.
    for (int i = 0; i < 500; ++i)
        s += num(between(rng, -16000, 16000)) + " " + num(between(rng, -16000, 16000)) + "\n";
    return s;
}

}  // namespace

const std::vector<std::string>& common_vocabulary() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Entries with a NUL give their length, as construction from a plain literal would stop
    // there. In one of them the literal is split because "\02" would be read as a single octal
    // escape.
    static const std::vector<std::string> v = {
        "0",
        "1",
        "-1",
        "2",
        "2147483647",
        "-2147483648",
        "2147483648",
        "-2147483649",
        "4294967296",
        "4294967297",
        "99999999999999999999",
        "4294967295",
        "-4294967295",
        "10000000000",
        "21474836470",
        "+2147483648",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775809",
        "18446744073709551616",
        "18446744073709551617",
        "-99999999999999999999",
        "00000000000000000000000000002147483647",
        "-0000000000000000000000000000002147483648",
        "+",
        "-",
        "+-1",
        "-+1",
        "--1",
        "++1",
        "+7",
        "-0",
        "+0",
        "1x",
        "0x10",
        "1e5",
        "1.5",
        "12:34",
        ":",
        "",
        std::string(1, '\0'),
        std::string("1\0"
                    "2",
                    3),
        "\x80",
        "\xff",
        "\xc3\xa9",
        "\r",
        "\t",
        "\f",
        "\v",
        "\r\n",
        std::string(100000, '7'),
        std::string(100000, 'a'),
        std::string(99999, '0') + "5",
        "-" + std::string(99999, '0') + "3",
    };
    return v;
}

// What the driver knows of each program, by name.
const std::vector<Model>& known() {
    // In each entry the first list holds whole inputs and the second holds fragments and edge
    // values. The input and output fields are not set here; models() fills them in its own copies,
    // so callers that need them should go through that function.
    static const std::vector<Model> all = {
        {"troopprod",
         true,
         {"3\n1 2 3\n1\n1 1 3\n",
          "5\n1000002 -1 5 -1000002 7\n6\n1 1 5\n0 1 2\n2 1 2\n-1 2 4\n0 3 3\n1 5 1\n", "0\n0\n",
          "1\n7\n3\n0 1 1\n1 1 1\n5 1 1\n", "2\n1 2\n-3\n", troop_capacity()},
         {"0", "1", "2", "-1", "131072", "131073", "1000002", "1000003", "-1000003", "3", "100"},
         troop_generate,
         troop_form,
         troop_reference},
        {"palwindow",
         false,
         {"1 abca\n", "0 abca\n", "2 abcde\n", "0 Aa\n", "-1 aaa\n", "", "5\n",
          "3 " + std::string(5009, 'a') + "\n", "0 \xff\x80\xff\n"},
         {"0", "1", "5008", "5009", "abca", "Aa", "racecar", std::string(5009, 'b'),
          std::string(5010, 'b'), std::string(2500, 'a') + std::string(2509, 'b')},
         pal_generate,
         pal_form,
         pal_reference},
        {"greedtour",
         false,
         {"4\n0 0\n1 0\n-1 0\n5 0\n", "1\n5 5\n", "0\n", "", "3\n0 0\n0 0\n2 2\n",
          "2\n0 0\n32767 32767\n", "2\n0 0\n32768 32768\n", "-4\n", greed_capacity()},
         {"500", "501", "32767", "-32768", "32768", "46340", "46341", "16000", "-16000"},
         greed_generate,
         greed_form,
         greed_reference},
        {"digitmod",
         false,
         {"1\n", "2\n", "3\n", "2147483647\n", "0\n", "-5\n", "-2147483648\n"},
         {"1", "3", "28", "1000000006", "1000000007"},
         digit_generate,
         digit_form,
         digit_reference},
        {"fiverow",
         false,
         {"5 1\nx\nx\nx\nx\nx\n", "1 5\nxxxxx\n", "1 4\nxxxxx\n",
          "5 5\nx....\n.x...\n..x..\n...x.\n....x\n", "5 5\n....x\n...x.\n..x..\n.x...\nx....\n",
          "0 3\n", "2 0\nab\ncd\n", "4 4\nxxxx\nxxxx\nxxxx\nxxxx\n",
          "6 6\n......\n.oooo.\n.o..o.\n......\n......\n......\n", five_long()},
         {"5", "4", "6", "0", "-1", "xxxxx", ".....", "x.x.x", "XXXXx", "11111", "o"},
         five_generate,
         five_form,
         five_reference},
        {"hoopscore",
         false,
         {"3\nred blue green\n4\n2:0 red\n2:3 green\n4:3 red\n4:6 blue\n", "2\na b\n0\n",
          "1\nx\n-3\n", "2\nA a\n2\n1:0a\n0:0A\n", "2\nz z\n1\n5:5 z\n",
          "1\np\n2\n2147483647:2147483647 p\n-2147483648:0 p\n", hoop_long()},
         {"2:0", "2:", ":3", "a:b", "2:0red", "red", "blue", "green", "1:1", "-1:-1",
          "2147483647:2147483647", "0:", "5:\n5"},
         hoop_generate,
         hoop_form,
         hoop_reference},
        {"crownpick",
         false,
         {"1 1 1\n1 1 1\n", "1 2 3\n4 5 6\n", "-1 -1 -1\n1 1 1\n", "0 5 -2\n7 -3 1\n",
          "2147483647 2 -2147483648\n2147483647 2 -1\n"},
         {"46341", "-46341", "65536", "3", "-3"},
         crown_generate,
         crown_form,
         crown_reference},
        {"gapflip",
         false,
         {"0\n", "-3\n", "1\n1\n", "1\n2\n", "3\n1 2 3\n", "2\n5 3\n",
          "2\n-2147483648 2147483647\n", gap_long()},
         {"10000000", "3", "5"},
         gap_generate,
         gap_form,
         gap_reference},
    };
    return all;
}

const std::vector<Model>& models() {
    // Runs once, on the first call. If it throws, the list is not counted as initialised, and the
    // next call tries again.
    static const std::vector<Model> listed = [] {
        std::vector<Model> list;
        for (const ProgramEntry& program : program_list) {
            const auto it = std::find_if(known().begin(), known().end(),
                                         [&](const Model& m) { return m.name == program.name; });
            // Both directions are checked: a program without a model stops here, and a model
            // without a program stops in the loop further down. Adding or renaming a program
            // therefore means changing both lists together.
            if (it == known().end())
                throw std::logic_error(std::string("no model of ") + program.name +
                                       " in fuzz/models.cpp");
            list.push_back(*it);
            // Changes the copy just added to the list; the entry in known() stays as it was.
            list.back().input = program.input;
            list.back().output = program.output;
        }
        for (const Model& m : known())
            if (std::none_of(list.begin(), list.end(),
                             [&](const Model& l) { return l.name == m.name; }))
                throw std::logic_error("a model of " + m.name +
                                       ", which is not in the program list");
        return list;
    }();
    return listed;
}

// The pointer refers to the static list and stays valid until the program ends. An unknown name
// gives nullptr, and a mismatch between the two lists makes this throw through models().
const Model* find_model(const std::string& name) {
    for (const auto& m : models())
        if (m.name == name)
            return &m;
    return nullptr;
}

}  // namespace fuzz
