// palwindow: reads a budget k and a word from "message.in" and writes to "message.out" the 1-based
// first and last position of the longest window of the word that becomes a palindrome after at
// most k single-character deletions, the leftmost among the longest; "0 0" when none qualifies.
// dp[i][j] holds the fewest deletions that make s[i..j] a palindrome. The table is filled row by
// row, from the last start to the first and each row left to right, so that every row reads only
// itself and the row below it; the longest qualifying end of each row is noted during its fill.
// Time O(n^2) for a word of n <= 5009 characters. Memory: the fixed 5010 x 5010 table of 32-bit
// cells (about 100 MB), of which only the upper triangle (about 50 MB) is ever touched.
//
// Bad input ends the run with one line on standard error and exit status 1: a budget that is
// present but is no decimal integer fitting 32 bits signed, or a word longer than 5009 bytes.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int maxn = 5010;
const int INF = 1000000000;

int n, k;
char s[maxn];
int dp[maxn][maxn];

const char* const kInput = "message.in";
const char* const kOutput = "message.out";

std::FILE* in;
char buf[1 << 20];
std::size_t pos, len;

[[noreturn]] void fail(const char* file, const std::string& what) {
    std::fprintf(stderr, "palwindow: %s: %s\n", file, what.c_str());
    std::exit(1);
}

// The next input byte without consuming it, or -1 at the end of the input.
int peek() {
    if (pos == len) {
        len = std::fread(buf, 1, sizeof buf, in);
        pos = 0;
        if (len == 0) {
            if (std::ferror(in))
                fail(kInput, std::string("cannot read: ") + std::strerror(errno));
            return -1;
        }
    }
    return static_cast<unsigned char>(buf[pos]);
}

bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void skip_spaces() {
    while (is_space(peek()))
        ++pos;
}

// Longer tokens are cut to this many bytes in a message.
const std::size_t kShown = 40;

// A token quoted for a message, odd bytes escaped, "..." marking a cut.
std::string quoted(const std::string& token, bool cut) {
    static const char digits[] = "0123456789abcdef";
    std::string text = "\"";
    for (const char ch : token) {
        const int c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += ch;
        } else if (c > ' ' && c < 127) {
            text += ch;
        } else {
            text += "\\x";
            text += digits[c >> 4];
            text += digits[c & 15];
        }
    }
    return text + (cut ? "...\"" : "\"");
}

// Reads the budget into k. Returns false when the input holds nothing but whitespace.
bool read_budget() {
    skip_spaces();
    if (peek() < 0)
        return false;
    std::string token;  // what the number reads from, for a message
    bool negative = false;
    if (peek() == '+' || peek() == '-') {
        negative = peek() == '-';
        token += static_cast<char>(peek());
        ++pos;
    }
    if (peek() < '0' || peek() > '9') {
        bool cut = false;
        for (int c = peek(); c >= 0 && !is_space(c); ++pos, c = peek()) {
            if (token.size() == kShown) {
                cut = true;
                break;
            }
            token += static_cast<char>(c);
        }
        fail(kInput, "k: expected an integer, found " + quoted(token, cut));
    }
    long long value = 0;  // saturates just past the 32-bit range
    bool cut = false;
    for (int c = peek(); c >= '0' && c <= '9'; ++pos, c = peek()) {
        value = std::min(value * 10 + (c - '0'), 1LL << 32);
        if (token.size() < kShown) {
            token += static_cast<char>(c);
        } else {
            cut = true;
        }
    }
    if (negative)
        value = -value;
    if (value < -2147483648LL || value > 2147483647LL)
        fail(kInput, "k: " + (cut ? quoted(token, true) : token) + " does not fit in 32 bits");
    k = static_cast<int>(value);
    return true;
}

// Reads the word into s and its length into n; a missing word is an empty one. Every byte but
// whitespace belongs to the word, a zero byte included.
void read_word() {
    skip_spaces();
    long long length = 0;
    for (int c = peek(); c >= 0 && !is_space(c); ++pos, c = peek()) {
        if (length < maxn - 1)
            s[length] = static_cast<char>(c);
        ++length;
    }
    if (length > maxn - 1)
        fail(kInput, "word: length " + std::to_string(length) + " is outside 0.." +
                         std::to_string(maxn - 1));
    n = static_cast<int>(length);
}

}  // namespace

int main() {
    in = std::fopen(kInput, "r");
    if (in == nullptr)
        fail(kInput, std::string("cannot open: ") + std::strerror(errno));
    std::FILE* out = std::fopen(kOutput, "w");
    if (out == nullptr)
        fail(kOutput, std::string("cannot create: ") + std::strerror(errno));

    if (read_budget())
        read_word();

    // Every cell is written before it is read, so the table needs no priming; the cells below the
    // diagonal and those of column n are never touched.
    int best_start = -1, best_end = -1;
    for (int i = n - 1; i >= 0; --i) {
        int* const row = dp[i];
        const int* const below = dp[i + 1];
        const char c = s[i];
        row[i] = 0;
        int last = k >= 0 ? i : -1;  // the longest qualifying end of this row so far
        if (i + 1 < n) {
            int prev = s[i + 1] == c ? 0 : 1;
            row[i + 1] = prev;
            if (prev <= k)
                last = i + 1;
            // dp[i][j] = min(dp[i][j-1] + 1, dp[i+1][j] + 1, dp[i+1][j-1] if s[i] == s[j]);
            // only the first term depends on the cell just written.
            for (int j = i + 2; j < n; ++j) {
                const int cand = std::min(below[j] + 1, s[j] == c ? below[j - 1] : INF);
                prev = std::min(prev + 1, cand);
                row[j] = prev;
                last = prev <= k ? j : last;
            }
        }
        // Rows run from the last start to the first, so on equal lengths the later row wins.
        if (last >= 0 && last - i >= best_end - best_start) {
            best_start = i;
            best_end = last;
        }
    }

    char line[32];
    const int size = std::snprintf(line, sizeof line, "%d %d\n", best_start + 1, best_end + 1);
    const bool written =
        std::fwrite(line, 1, static_cast<std::size_t>(size), out) == static_cast<std::size_t>(size);
    if (std::fclose(out) != 0 || !written)
        fail(kOutput, std::string("cannot write: ") + std::strerror(errno));
    return 0;
}
