// Writes the benchmark workloads: one folder per workload under the folder
// given on the command line, holding the program's input file, plus a file
// "manifest" with one line per workload: name, program, input file, output
// file. Every workload comes from its own fixed seed, so the bytes are the
// same on every run and every machine (the generator has its own random
// source; std distributions differ between libraries).
//
// Usage: bench_gen DIR [WORKLOAD...]   (no names: all of them)
//
// With --scaling it writes the cost curves instead: for each program and each
// variable its cost grows with, the same kind of input at doubling sizes of
// that variable, preceded by a base input with the variable at its least (its
// time, start-up and the parts that do not grow, is subtracted from the
// others). The manifest then has one line per input: name, program,
// variable, size, input file, output file; the base comes first in each curve.
//
// Usage: bench_gen --scaling DIR [PROGRAM...]
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "program_list.h"

namespace {

// splitmix64: small, fast, and fully specified.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi]; the modulo bias is below 2^-30 for every range used here.
    std::int64_t uniform(std::int64_t lo, std::int64_t hi) {
        auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<std::int64_t>(next() % span);
    }

  private:
    std::uint64_t state_;
};

// Buffered writer for one file; any failure ends the generator.
class Out {
  public:
    explicit Out(const std::filesystem::path& path) : path_(path.string()) {
        file_ = std::fopen(path_.c_str(), "wb");
        if (!file_) {
            fail("cannot create");
        }
        buf_.resize(1 << 20);
    }
    ~Out() {
        flush();
        if (std::fclose(file_) != 0) {
            fail("cannot write");
        }
    }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    void ch(char c) {
        if (used_ == buf_.size()) {
            flush();
        }
        buf_[used_++] = c;
    }
    void str(const std::string& s) {
        for (char c : s) {
            ch(c);
        }
    }
    void num(std::int64_t v) {
        char tmp[24];
        int len = 0;
        std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        do {
            tmp[len++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (v < 0) {
            ch('-');
        }
        while (len > 0) {
            ch(tmp[--len]);
        }
    }

  private:
    void flush() {
        if (used_ != 0 && std::fwrite(buf_.data(), 1, used_, file_) != used_) {
            fail("cannot write");
        }
        used_ = 0;
    }
    [[noreturn]] void fail(const char* what) const {
        std::fprintf(stderr, "bench_gen: %s: %s: %s\n", path_.c_str(), what, std::strerror(errno));
        std::exit(1);
    }

    std::string path_;
    std::FILE* file_ = nullptr;
    std::vector<char> buf_;
    std::size_t used_ = 0;
};

// --- troopprod: n values, then q requests "type l r" -------------------------

constexpr int troopN = 131072;

void troopValues(Out& out, Rng& rng) {
    out.num(troopN);
    out.ch('\n');
    for (int i = 0; i < troopN; ++i) {
        out.num(rng.uniform(-1000000000, 1000000000));
        out.ch(i + 1 == troopN ? '\n' : ' ');
    }
}

void troopRequest(Out& out, int type, std::int64_t l, std::int64_t r) {
    out.num(type);
    out.ch(' ');
    out.num(l);
    out.ch(' ');
    out.num(r);
    out.ch('\n');
}

void troopRandomRange(Out& out, Rng& rng, int type) {
    std::int64_t l = rng.uniform(1, troopN);
    std::int64_t r = rng.uniform(1, troopN);
    if (l > r) {
        std::swap(l, r);
    }
    troopRequest(out, type, l, r);
}

void troopQueries(Out& out, int q) {
    Rng rng(101);
    troopValues(out, rng);
    out.num(q);
    out.ch('\n');
    for (int i = 0; i < q; ++i) {
        troopRandomRange(out, rng, 1);
    }
}

void troopAlternating(Out& out) {
    Rng rng(102);
    troopValues(out, rng);
    constexpr int q = 4000;
    out.num(q);
    out.ch('\n');
    for (int i = 0; i < q; ++i) {
        troopRandomRange(out, rng, i % 2 == 0 ? 0 : 1);
    }
}

void troopMixed(Out& out) {
    Rng rng(103);
    troopValues(out, rng);
    constexpr int q = 300000;
    // Half queries, half short increments, in a shuffled order.
    std::vector<char> isQuery(q);
    for (int i = 0; i < q; ++i) {
        isQuery[static_cast<std::size_t>(i)] = i < q / 2;
    }
    for (int i = q - 1; i > 0; --i) {
        auto j = static_cast<std::size_t>(rng.uniform(0, i));
        std::swap(isQuery[static_cast<std::size_t>(i)], isQuery[j]);
    }
    out.num(q);
    out.ch('\n');
    for (char query : isQuery) {
        if (query) {
            troopRandomRange(out, rng, 1);
        } else {
            std::int64_t len = rng.uniform(1, 1000);
            std::int64_t l = rng.uniform(1, troopN - len + 1);
            troopRequest(out, 0, l, l + len - 1);
        }
    }
}

// q increments of the given length at random places, then one query over all; enough of them
// that the shortest length takes tens of milliseconds above the base.
void troopIncrements(Out& out, int length) {
    Rng rng(104);
    troopValues(out, rng);
    constexpr int q = 20000;
    out.num(q + 1);
    out.ch('\n');
    for (int i = 0; i < q; ++i) {
        std::int64_t l = rng.uniform(1, troopN - length + 1);
        troopRequest(out, 0, l, l + length - 1);
    }
    troopRequest(out, 1, 1, troopN);
}

// --- palwindow: budget, then a word of up to 5009 letters ----------------------

// `length` random letters of `letters`, then `run`.
void palWord(Out& out, std::uint64_t seed, int budget, const char* letters, int length = 5009,
             const std::string& run = "") {
    Rng rng(seed);
    auto count = static_cast<std::int64_t>(std::strlen(letters));
    out.num(budget);
    out.ch('\n');
    for (int i = 0; i < length; ++i) {
        out.ch(letters[rng.uniform(0, count - 1)]);
    }
    out.str(run);
    out.ch('\n');
}

// --- greedtour: up to 500 points ------------------------------------------------

void greedPoint(Out& out, std::int64_t x, std::int64_t y) {
    out.num(x);
    out.ch(' ');
    out.num(y);
    out.ch('\n');
}

// The far point of the outlier shapes: its squared distance from (0, 0), 1.6e9, stays below 2^31.
constexpr int greedFar = 40000;

// 499 points on a line at 0..498, numbered from both ends inward (0, 498, 1, 497, ...), and one
// far point: every row's distances span 1.6e9 while its 64 nearest lie within 64.
void greedOutlierLine(Out& out) {
    out.str("500\n");
    for (int i = 0; i < 499; ++i)
        greedPoint(out, i % 2 == 0 ? i / 2 : 498 - i / 2, 0);
    greedPoint(out, greedFar, 0);
}

// 499 points uniform in [0, side - 1]^2 and one far point: in a small square, spots of many
// points each.
void greedBoxAndFar(Out& out, std::uint64_t seed, int side) {
    Rng rng(seed);
    out.str("500\n");
    for (int i = 0; i < 499; ++i) {
        const std::int64_t x = rng.uniform(0, side - 1);
        greedPoint(out, x, rng.uniform(0, side - 1));
    }
    greedPoint(out, greedFar, 0);
}

// 499 equal points and one far point: once a row's list is visited, every step scans the rest.
void greedEqual(Out& out) {
    out.str("500\n");
    for (int i = 0; i < 499; ++i)
        greedPoint(out, 7, 7);
    greedPoint(out, greedFar, 0);
}

// Four clusters of 125 points, each uniform in a square of side 31 about a corner of a square of
// side 30000, numbered from each cluster's rim inward: a row's own cluster holds its 64 nearest,
// all in the first bucket of the far clusters' range, farthest first.
void greedRim(Out& out) {
    Rng rng(306);
    out.str("500\n");
    for (const auto& [cx, cy] : {std::pair{0, 0}, {30000, 0}, {0, 30000}, {30000, 30000}}) {
        std::vector<std::pair<std::int64_t, std::int64_t>> cluster(125);
        for (auto& [x, y] : cluster) {
            x = rng.uniform(-15, 15);
            y = rng.uniform(-15, 15);
        }
        // farthest from the centre first; equal points are alike, so either order of two
        std::sort(cluster.begin(), cluster.end(), [](const auto& a, const auto& b) {
            const std::int64_t da = a.first * a.first + a.second * a.second;
            const std::int64_t db = b.first * b.first + b.second * b.second;
            return da != db ? da > db : a < b;
        });
        for (const auto& [x, y] : cluster)
            greedPoint(out, cx + x, cy + y);
    }
}

// 31 clusters, each the 16 points of a 4 x 4 square, on a grid of step 5000 six clusters wide,
// all 496 points in random order: a row's 64 nearest past its own cluster lie in the four
// clusters beside it, their distances too close together for a bucket to split them.
void greedLattice(Out& out) {
    Rng rng(307);
    std::vector<std::pair<std::int64_t, std::int64_t>> points;
    for (std::int64_t c = 0; c < 31; ++c)
        for (std::int64_t cell = 0; cell < 16; ++cell)
            points.push_back({c % 6 * 5000 + cell % 4, c / 6 * 5000 + cell / 4});
    for (std::size_t i = points.size() - 1; i > 0; --i)
        std::swap(points[i],
                  points[static_cast<std::size_t>(rng.uniform(0, static_cast<std::int64_t>(i)))]);
    out.num(static_cast<std::int64_t>(points.size()));
    out.ch('\n');
    for (const auto& [x, y] : points)
        greedPoint(out, x, y);
}

void greedPoints(Out& out, std::uint64_t seed, int lo, int hi, int n = 500) {
    Rng rng(seed);
    out.num(n);
    out.ch('\n');
    for (int i = 0; i < n; ++i) {
        out.num(rng.uniform(lo, hi));
        out.ch(' ');
        out.num(rng.uniform(lo, hi));
        out.ch('\n');
    }
}

// --- fiverow: 4000 x 4000 boards -----------------------------------------------

constexpr int boardSide = 4000;

// '.' wherever (i + 2j) mod 5 = 0 breaks every line of five in all four
// directions, so the answer is "No" and every check runs to its end.
// Row i is `lengths[i % size]` bytes long, the bytes past its cells 'x'; each row is
// `columns` bytes where no lengths are given.
void boardNoLine(Out& out, int rows = boardSide, int columns = boardSide,
                 const std::vector<int>& lengths = {}) {
    Rng rng(501);
    out.num(rows);
    out.ch(' ');
    out.num(columns);
    out.ch('\n');
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            out.ch((i + 2 * j) % 5 == 0 ? '.' : (rng.next() & 1) ? 'x' : 'o');
        }
        const int length =
            lengths.empty() ? columns : lengths[static_cast<std::size_t>(i) % lengths.size()];
        for (int j = columns; j < length; ++j) {
            out.ch('x');
        }
        out.ch('\n');
    }
}

void boardRandom(Out& out) {
    Rng rng(502);
    out.num(boardSide);
    out.ch(' ');
    out.num(boardSide);
    out.ch('\n');
    for (int i = 0; i < boardSide; ++i) {
        for (int j = 0; j < boardSide; ++j) {
            std::int64_t roll = rng.uniform(0, 9);
            out.ch(roll < 6 ? '.' : roll < 8 ? 'x' : 'o');
        }
        out.ch('\n');
    }
}

// --- hoopscore: n names, m events with rising scores -------------------------------

// The names, then m events with rising scores, each naming one of them at random.
void hoopEvents(Out& out, Rng& rng, const std::vector<std::string>& names, int m) {
    out.num(static_cast<std::int64_t>(names.size()));
    out.ch('\n');
    for (const auto& name : names) {
        out.str(name);
        out.ch('\n');
    }
    out.num(m);
    out.ch('\n');
    // Each event adds 1 to 3 points to one side: the total stays below 3 * m.
    std::int64_t a = 0;
    std::int64_t b = 0;
    for (int i = 0; i < m; ++i) {
        (rng.next() & 1 ? a : b) += rng.uniform(1, 3);
        out.num(a);
        out.ch(':');
        out.num(b);
        out.ch(' ');
        out.str(names[static_cast<std::size_t>(
            rng.uniform(0, static_cast<std::int64_t>(names.size()) - 1))]);
        out.ch('\n');
    }
}

// n distinct names: `prefix`, then `least` to `most` random lower-case letters.
std::vector<std::string> hoopNames(Rng& rng, int n, const std::string& prefix, int least,
                                   int most) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    while (static_cast<int>(names.size()) < n) {
        std::string name = prefix;
        for (std::int64_t i = rng.uniform(least, most); i > 0; --i) {
            name += static_cast<char>('a' + rng.uniform(0, 25));
        }
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    }
    return names;
}

void hoopLog(Out& out, int n = 300, int m = 1000000) {
    Rng rng(601);
    const std::vector<std::string> names = hoopNames(rng, n, "", 6, 10);
    hoopEvents(out, rng, names, m);
}

// 50000 names of 10 to 18 bytes that share their first 8, and 50000 events.
void hoopPrefix(Out& out) {
    Rng rng(602);
    const std::vector<std::string> names = hoopNames(rng, 50000, "matchday", 2, 10);
    hoopEvents(out, rng, names, 50000);
}

// The 16 bytes that the names of hoopscore-head and hoopscore-tag share.
const std::string hoopHead = "matchday-2026-12";

// 50000 names of 24 bytes that share their first 16, the rest random letters, and 50000 events.
void hoopSharedHead(Out& out) {
    Rng rng(603);
    const std::vector<std::string> names = hoopNames(rng, 50000, hoopHead, 8, 8);
    hoopEvents(out, rng, names, 50000);
}

// hoopscore's tag of a 24-byte name under its fixed key, the one it takes when the operating
// system gives it no random key: the 16-bit top of a mix of the last 8 bytes into a mix of the
// first 16, each word's first byte lowest.
std::uint64_t hoopMix(std::uint64_t a, std::uint64_t b) {
    const __uint128_t product = __uint128_t{a} * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::uint64_t hoopWord(const std::string& bytes, std::size_t at) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i)
        word |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return word;
}

constexpr std::uint64_t hoopLast = 0x9e3779b97f4a7c15;  // the factor of every word past 16 bytes

std::uint64_t hoopHeadMix() {
    return hoopMix(hoopWord(hoopHead, 0) ^ 0xa0761d6478bd6420,
                   hoopWord(hoopHead, 8) ^ 0xe7037ed1a0b42820 ^ (24 << 8));
}

std::uint16_t hoopTag(std::uint64_t last) {
    return static_cast<std::uint16_t>(hoopMix(hoopHeadMix() ^ last, hoopLast) >> 48);
}

// n names of hoopHead and 8 bytes of '0' to 'o' that all share the fixed key's tag of the first
// of them, found by a search that is quicker than trying every name. The word mixed last is
// X + u, X its top 48 bits (the last six letters) and u its low 16 (the first two), so its
// product with hoopLast is X * hoopLast + u * hoopLast, whose high half hardly moves with u:
// for each X, the u whose low product brings the top 16 bits of the low half to the tag are
// looked up among those of all 4096 first two letters, sorted, and each is checked with hoopTag.
std::vector<std::string> hoopSharedTagNames(int n) {
    const std::uint64_t h = hoopHeadMix();
    auto letters = [](std::uint64_t bits, int count) {  // 6 bits a byte, the first lowest
        std::uint64_t word = 0;
        for (int i = 0; i < count; ++i)
            word |= (0x30 + (bits >> (6 * i) & 63)) << (8 * i);
        return word;
    };
    struct Low {
        std::uint64_t product;  // the low 64 bits of u * hoopLast
        std::uint64_t ending;   // the first two letters of the last word
    };
    std::vector<Low> lows;
    for (std::uint64_t e = 0; e < 4096; ++e) {
        const std::uint64_t ending = letters(e, 2);
        lows.push_back({((h ^ ending) & 0xffff) * hoopLast, ending});
    }
    std::sort(lows.begin(), lows.end(),
              [](const Low& a, const Low& b) { return a.product < b.product; });
    const std::uint16_t tag = hoopTag(letters(0, 8));
    std::vector<std::string> names;
    for (std::uint64_t top = 0; static_cast<int>(names.size()) < n; ++top) {
        const std::uint64_t rest = letters(top, 6) << 16;  // the last six letters
        const std::uint64_t x = (h ^ rest) & ~std::uint64_t{0xffff};
        const __uint128_t product = __uint128_t{x} * hoopLast;
        const auto low = static_cast<std::uint64_t>(product);
        const auto high = static_cast<std::uint64_t>(product >> 64);
        // the top 16 bits of low + u * hoopLast that give the tag, as long as high keeps its own
        const std::uint64_t want = std::uint64_t{static_cast<std::uint16_t>(tag ^ (high >> 48))};
        const std::uint64_t from = (want << 48) - low;
        auto it = std::lower_bound(lows.begin(), lows.end(), from,
                                   [](const Low& a, std::uint64_t v) { return a.product < v; });
        for (; it != lows.end() && it->product - from < std::uint64_t{1} << 48 &&
               static_cast<int>(names.size()) < n;
             ++it) {
            const std::uint64_t last = rest | it->ending;
            if (hoopTag(last) != tag)
                continue;
            std::string name = hoopHead;
            for (int i = 0; i < 8; ++i)
                name += static_cast<char>(last >> (8 * i) & 255);
            names.push_back(name);
        }
    }
    return names;
}

// The names of hoopscore-head's shape that share one tag under the fixed key, and 50000 events.
void hoopSharedTag(Out& out) {
    Rng rng(604);
    hoopEvents(out, rng, hoopSharedTagNames(50000), 50000);
}

// --- gapflip: up to 10^7 increasing values -------------------------------------------

// n increasing values; with `width`, each written with leading zeros to that many digits.
void gapValues(Out& out, int n = 10000000, int width = 0) {
    Rng rng(801);
    out.num(n);
    out.ch('\n');
    // Steps of 1 to 200: at 10^7 values the last stays near 10^9, below 2^31.
    std::int64_t v = 0;
    for (int i = 0; i < n; ++i) {
        v += rng.uniform(1, 200);
        int digits = 1;
        for (std::int64_t rest = v / 10; rest != 0; rest /= 10)
            ++digits;
        for (; digits < width; ++digits)
            out.ch('0');
        out.num(v);
        out.ch('\n');
    }
}

// A workload of one program, whose files the program list names.
struct Workload {
    const char* name;
    const char* program;
    std::function<void(Out&)> write;
};

const std::vector<Workload>& workloads() {
    static const std::vector<Workload> all = {
        {"troopprod-queries", "troopprod", [](Out& o) { troopQueries(o, 1000000); }},
        {"troopprod-alternating", "troopprod", troopAlternating},
        {"troopprod-mixed", "troopprod", troopMixed},
        {"palwindow-lower-100", "palwindow",
         [](Out& o) { palWord(o, 201, 100, "abcdefghijklmnopqrstuvwxyz"); }},
        {"palwindow-abc-neg", "palwindow", [](Out& o) { palWord(o, 202, -1, "abc"); }},
        {"palwindow-ab-0", "palwindow", [](Out& o) { palWord(o, 203, 0, "ab"); }},
        // A budget of n - 1 qualifies every length: the fill runs to its end.
        {"palwindow-lower-full", "palwindow",
         [](Out& o) { palWord(o, 205, 5008, "abcdefghijklmnopqrstuvwxyz"); }},
        // 2500 random letters, then 2509 equal ones, budget 0: long windows of one letter.
        {"palwindow-run", "palwindow",
         [](Out& o) {
             palWord(o, 206, 0, "abcdefghijklmnopqrstuvwxyz", 2500, std::string(2509, 'q'));
         }},
        {"greedtour-wide", "greedtour", [](Out& o) { greedPoints(o, 301, -16000, 16000); }},
        {"greedtour-dense", "greedtour", [](Out& o) { greedPoints(o, 302, 0, 20); }},
        {"greedtour-outlier", "greedtour", greedOutlierLine},
        {"greedtour-cluster", "greedtour", [](Out& o) { greedBoxAndFar(o, 304, 100); }},
        {"greedtour-equal", "greedtour", greedEqual},
        // nine spots of about 55: a row's list holds its spot's points and a few others
        {"greedtour-spots", "greedtour", [](Out& o) { greedBoxAndFar(o, 305, 3); }},
        {"greedtour-rim", "greedtour", greedRim},
        {"greedtour-lattice", "greedtour", greedLattice},
        {"digitmod-max", "digitmod", [](Out& o) { o.str("2147483647\n"); }},
        {"fiverow-none", "fiverow", [](Out& o) { boardNoLine(o); }},
        {"fiverow-random", "fiverow", boardRandom},
        // 8 * 10^6 rows of one cell, no line of five: fiverow-none's bytes, as short rows.
        {"fiverow-narrow", "fiverow", [](Out& o) { boardNoLine(o, 8000000, 1); }},
        // Rows of five cells: each one takes 9 bytes of the board, 4 of them padding.
        {"fiverow-five", "fiverow", [](Out& o) { boardNoLine(o, 2666666, 5); }},
        // Rows of one cell, every fifth 63 bytes long: short rows that keep turning long.
        {"fiverow-flip", "fiverow",
         [](Out& o) {
             boardNoLine(o, 1111110, 1, {1, 1, 1, 1, 63});
         }},
        {"hoopscore-log", "hoopscore", [](Out& o) { hoopLog(o); }},
        {"hoopscore-prefix", "hoopscore", hoopPrefix},
        {"hoopscore-head", "hoopscore", hoopSharedHead},
        {"hoopscore-tag", "hoopscore", hoopSharedTag},
        {"crownpick-start", "crownpick", [](Out& o) { o.str("3 -4 5\n6 7 -8\n"); }},
        {"gapflip-rising", "gapflip", [](Out& o) { gapValues(o); }},
        {"gapflip-zeros", "gapflip", [](Out& o) { gapValues(o, 4000000, 20); }},
    };
    return all;
}

// One cost curve: a program's input at `count` sizes of one variable, each
// half the next and the last `largest` (halving rounds down), after a base input
// with the variable at `base`.
struct Curve {
    const char* program;
    const char* variable;
    int base;
    int largest;
    int count;
    std::function<void(Out&, int)> write;
};

const std::vector<Curve>& curves() {
    static const std::vector<Curve> all = {
        // 131072 values, q queries over random ranges.
        {"troopprod", "q", 0, 1000000, 5, troopQueries},
        // 131072 values, 20000 increments of the given length.
        {"troopprod", "length", 1, 32768, 5, troopIncrements},
        // A budget of n, so that the fill runs to its end at every size.
        {"palwindow", "n", 0, 5009, 4,
         [](Out& o, int n) { palWord(o, 204, n, "abcdefghijklmnopqrstuvwxyz", n); }},
        {"greedtour", "n", 0, 500, 4, [](Out& o, int n) { greedPoints(o, 303, -16000, 16000, n); }},
        // 300 names, m events.
        {"hoopscore", "m", 0, 1000000, 5, [](Out& o, int m) { hoopLog(o, 300, m); }},
        // n names, 100000 events naming names spread uniformly over the list.
        {"hoopscore", "n", 1, 16000, 5, [](Out& o, int n) { hoopLog(o, n, 100000); }},
        // Rows of 4000 cells without a line of five.
        {"fiverow", "cells", 0, 32000000, 5,
         [](Out& o, int cells) { boardNoLine(o, cells / boardSide); }},
        {"gapflip", "n", 0, 10000000, 5, [](Out& o, int n) { gapValues(o, n); }},
    };
    return all;
}

// Creates DIR/NAME and writes the input file into it.
bool writeInput(const std::filesystem::path& dir, const char* input,
                const std::function<void(Out&)>& write) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "bench_gen: %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return false;
    }
    Out out(dir / input);
    write(out);
    return true;
}

// The program list's entry of `program`; every workload's program is listed.
const ProgramEntry& entry(const char* program) {
    for (const ProgramEntry& p : program_list)
        if (std::strcmp(p.name, program) == 0)
            return p;
    std::fprintf(stderr, "bench_gen: %s is not in the program list\n", program);
    std::exit(2);
}

bool wanted(const std::vector<std::string>& names, const char* name, const char* program) {
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end() ||
           std::find(names.begin(), names.end(), program) != names.end();
}

}  // namespace

int main(int argc, char** argv) {
    const bool scaling = argc > 1 && std::strcmp(argv[1], "--scaling") == 0;
    const int first = scaling ? 2 : 1;
    if (argc <= first) {
        std::fprintf(stderr,
                     "usage: bench_gen DIR [WORKLOAD...]\n"
                     "       bench_gen --scaling DIR [PROGRAM...]\n");
        return 2;
    }
    for (const ProgramEntry& p : program_list) {
        if (std::none_of(workloads().begin(), workloads().end(),
                         [&](const Workload& w) { return std::strcmp(w.program, p.name) == 0; })) {
            std::fprintf(stderr, "bench_gen: no workload of %s in bench/gen.cpp\n", p.name);
            return 2;
        }
    }
    const std::filesystem::path root = argv[first];
    const std::vector<std::string> names(argv + first + 1, argv + argc);
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec) {
        std::fprintf(stderr, "bench_gen: %s: %s\n", root.string().c_str(), ec.message().c_str());
        return 1;
    }
    std::string lines;
    if (scaling) {
        for (const Curve& c : curves()) {
            if (!wanted(names, c.program, c.program)) {
                continue;
            }
            std::vector<int> sizes = {c.base};
            for (int k = c.count - 1; k >= 0; --k) {
                sizes.push_back(c.largest >> k);
            }
            for (int size : sizes) {
                std::string name =
                    std::string(c.program) + '-' + c.variable + '-' + std::to_string(size);
                const ProgramEntry& files = entry(c.program);
                if (!writeInput(root / name, files.input, [&](Out& o) { c.write(o, size); })) {
                    return 1;
                }
                lines += name + ' ' + c.program + ' ' + c.variable + ' ' + std::to_string(size) +
                         ' ' + files.input + ' ' + files.output + '\n';
            }
        }
    } else {
        for (const Workload& w : workloads()) {
            if (!wanted(names, w.name, w.program)) {
                continue;
            }
            const ProgramEntry& files = entry(w.program);
            if (!writeInput(root / w.name, files.input, w.write)) {
                return 1;
            }
            lines += std::string(w.name) + ' ' + w.program + ' ' + files.input + ' ' +
                     files.output + '\n';
        }
    }
    if (lines.empty()) {
        std::fprintf(stderr, "bench_gen: no %s matches\n", scaling ? "program" : "workload");
        return 2;
    }
    Out manifest(root / "manifest");
    manifest.str(lines);
    return 0;
}
