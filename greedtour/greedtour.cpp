// greedtour: reads n and n points (x, y) from "problem.in", walks greedily from every start to the
// nearest unvisited point (squared Euclidean distance, lowest index on ties) until all points are
// visited, and writes the smallest total of squared step lengths over all starts to
// "problem.out", with no line break. An empty input or n <= 0 writes 1000000000000000000.
// Bad input (n above 500, a missing or malformed coordinate, a squared distance above 2^31 - 1)
// gets one line on standard error and exit status 1.
// Time: O(n^2) to fill the distance table and rank every row by a radix sort, then n walks of n
// steps. A step looks at the first few places of its row's order and, only when all of those are
// visited, scans the row's 16-bit ranks branch-free (so n^3 element steps at worst, vectorised).
// Memory: fixed tables of about 3 MB and a 1 MiB read buffer; recursion depth n.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const input_name = "problem.in";
const char* const output_name = "problem.out";

constexpr int maxn = 500;
constexpr int width = 512;            // row stride of the rank tables, a whole number of vectors
constexpr std::int16_t far = 0x7fff;  // above every rank: marks a visited point or padding
constexpr std::int64_t limit = 2147483647;

int n;
std::int32_t x[maxn], y[maxn];
std::int64_t dst[maxn][maxn];
std::int32_t used[maxn];

// rnk[v][i] is the place of point i in row v ordered by (dst[v][i], i), so the smallest rank
// among unvisited points is the nearest one with the lowest index; ord[v][r] is the point of
// rank r. gone[i] is far for a visited point and for padding, 0 otherwise.
std::int16_t rnk[maxn][width];
std::int16_t ord[maxn][width];
std::int16_t gone[width];

[[noreturn]] void fail(const char* file, const std::string& what) {
    std::fprintf(stderr, "greedtour: %s: %s\n", file, what.c_str());
    std::exit(1);
}

// Reads the input in large blocks.
class Input {
  public:
    explicit Input(std::FILE* file) : file_(file) {}

    // The next byte, or -1 at the end of the input.
    int peek() {
        if (pos_ == len_ && !refill())
            return -1;
        return static_cast<unsigned char>(buf_[pos_]);
    }
    void skip() { ++pos_; }

  private:
    bool refill() {
        len_ = std::fread(buf_, 1, sizeof buf_, file_);
        pos_ = 0;
        if (len_ == 0 && std::ferror(file_))
            fail(input_name, std::string("cannot read: ") + std::strerror(errno));
        return len_ != 0;
    }

    std::FILE* file_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    static char buf_[1 << 20];
};

char Input::buf_[1 << 20];

bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads one integer the way "%d" does. Returns false at the end of the input (only whitespace
// left); fails with `item` in the message when something else stands there or the value does
// not fit in 32 bits.
bool read_int(Input& in, const std::string& item, std::int32_t& value) {
    constexpr std::size_t shown = 32;  // longer texts are cut in messages
    int c = in.peek();
    while (is_space(c)) {
        in.skip();
        c = in.peek();
    }
    if (c < 0)
        return false;
    std::string text;
    auto take = [&] {
        if (text.size() < shown) {
            text += static_cast<char>(c);
        } else if (text.size() == shown) {
            text += "...";
        }
        in.skip();
        c = in.peek();
    };
    const bool negative = c == '-';
    if (c == '-' || c == '+')
        take();
    if (c < '0' || c > '9') {
        while (c >= 0 && !is_space(c))
            take();
        fail(input_name, item + ": expected an integer, found \"" + text + "\"");
    }
    std::int64_t magnitude = 0;  // saturates just above 2^31
    while (c >= '0' && c <= '9') {
        if (magnitude <= limit + 1)
            magnitude = magnitude * 10 + (c - '0');
        take();
    }
    if (magnitude > limit + (negative ? 1 : 0))
        fail(input_name, item + ": " + text + " does not fit in 32 bits");
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

// a + b in decimal, exact for any two 64-bit unsigned values.
std::string sum_text(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t ten10 = 10000000000ULL;
    std::uint64_t low = a % ten10 + b % ten10;
    const std::uint64_t high = a / ten10 + b / ten10 + low / ten10;
    low %= ten10;
    char text[48];
    if (high == 0) {
        std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(low));
    } else {
        std::snprintf(text, sizeof text, "%llu%010llu", static_cast<unsigned long long>(high),
                      static_cast<unsigned long long>(low));
    }
    return text;
}

// Fills ord[v] and rnk[v]: the points in order of (dst[v][i], i), by a stable radix sort on the
// distance of the points taken in index order, one pass per byte that the largest distance needs.
void rank_row(int v) {
    static std::uint32_t d[maxn];
    static std::int16_t spare[maxn];
    std::uint32_t top = 0;
    for (int i = 0; i < n; ++i) {
        d[i] = static_cast<std::uint32_t>(dst[v][i]);
        top = std::max(top, d[i]);
    }
    std::int16_t* from = ord[v];
    std::int16_t* to = spare;
    for (int i = 0; i < n; ++i)
        from[i] = static_cast<std::int16_t>(i);
    for (int shift = 0; shift < 32 && (top >> shift) != 0; shift += 8) {
        int count[257] = {};
        for (int i = 0; i < n; ++i)
            ++count[(d[i] >> shift & 255) + 1];
        for (int b = 0; b < 256; ++b)
            count[b + 1] += count[b];
        for (int k = 0; k < n; ++k)
            to[count[d[from[k]] >> shift & 255]++] = from[k];
        std::swap(from, to);
    }
    if (from != ord[v])
        std::copy(from, from + n, ord[v]);
    for (int r = 0; r < n; ++r)
        rnk[v][ord[v][r]] = static_cast<std::int16_t>(r);
}

// Fills dst from x and y, then the rank tables from dst. A pair whose squared distance exceeds
// 2^31 - 1 is reported, the first in row order (so i < j: pairs with j < i passed in row j).
void make_dst() {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const std::int64_t dx = std::int64_t{x[i]} - x[j];
            const std::int64_t dy = std::int64_t{y[i]} - y[j];
            const std::uint64_t ax = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
            const std::uint64_t ay = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
            // |dx| < 2^32, so each square fits in 64 bits unsigned
            if (ax > 46340 || ay > 46340 || dx * dx + dy * dy > limit) {
                fail(input_name, "points " + std::to_string(i + 1) + " and " +
                                     std::to_string(j + 1) + ": squared distance " +
                                     sum_text(ax * ax, ay * ay) + " exceeds 2147483647");
            }
            dst[i][j] = dx * dx + dy * dy;
        }
    }
    for (int v = 0; v < n; ++v)
        rank_row(v);
}

// The unvisited point nearest to v, lowest index on ties, or -1 when every point is visited.
int nearest(int v) {
    // The first few places of row v's order settle almost every step.
    const std::int16_t* order = ord[v];
    const int probes = std::min(n, 16);
    for (int r = 0; r < probes; ++r) {
        if (used[order[r]] == 0)
            return order[r];
    }
    if (probes == n)
        return -1;
    // Otherwise the smallest rank among unvisited points, in one branch-free scan.
    const std::int16_t* row = rnk[v];
    const int span = (n + 15) & ~15;  // padding past n is always far in gone
    std::int16_t best = far;
    for (int i = 0; i < span; ++i)
        best = std::min(best, static_cast<std::int16_t>(row[i] | gone[i]));
    return best == far ? -1 : order[best];
}

// Length of the greedy walk that goes on from v over the points not yet used.
std::int64_t dfs(int v) {
    used[v] = 1;
    gone[v] = far;
    const int next = nearest(v);
    if (next < 0)
        return 0;
    return dst[v][next] + dfs(next);
}

}  // namespace

int main() {
    std::FILE* const in_file = std::fopen(input_name, "r");
    if (in_file == nullptr)
        fail(input_name, std::string("cannot open: ") + std::strerror(errno));
    std::FILE* const out_file = std::fopen(output_name, "w");
    if (out_file == nullptr)
        fail(output_name, std::string("cannot create: ") + std::strerror(errno));

    Input in(in_file);
    if (!read_int(in, "n", n))
        n = 0;  // an empty input counts as n = 0
    if (n > maxn)
        fail(input_name, "n = " + std::to_string(n) + " exceeds 500");
    for (int i = 0; i < n; ++i) {
        const std::string point = "point " + std::to_string(i + 1);
        if (!read_int(in, point + ": x", x[i]))
            fail(input_name, point + ": x: expected an integer, found the end of the input");
        if (!read_int(in, point + ": y", y[i]))
            fail(input_name, point + ": y: expected an integer, found the end of the input");
    }
    make_dst();

    std::fill(gone + std::max(n, 0), gone + width, far);
    std::int64_t answer = 1000000000000000000LL;
    for (int s = 0; s < n; ++s) {
        std::fill(used, used + n, 0);
        std::fill(gone, gone + n, std::int16_t{0});
        const std::int64_t t = dfs(s);
        if (t < answer)
            answer = t;
    }

    char text[24];
    const int len = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(answer));
    const bool written = std::fwrite(text, 1, static_cast<std::size_t>(len), out_file) ==
                         static_cast<std::size_t>(len);
    if (std::fclose(out_file) != 0 || !written)
        fail(output_name, std::string("cannot write: ") + std::strerror(errno));
    return 0;
}
