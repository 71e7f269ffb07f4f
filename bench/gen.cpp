// Writes the benchmark workloads: one folder per workload under the folder
// given on the command line, holding the program's input file, plus a file
// "manifest" with one line per workload: name, program, input file, output
// file. Every workload comes from its own fixed seed, so the bytes are the
// same on every run and every machine (the generator has its own random
// source; std distributions differ between libraries).
//
// Usage: bench_gen DIR [WORKLOAD...]   (no names: all of them)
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
#include <vector>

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

void troopQueries(Out& out) {
    Rng rng(101);
    troopValues(out, rng);
    constexpr int q = 1000000;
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

// --- palwindow: budget, then a word of 5009 letters --------------------------

void palWord(Out& out, std::uint64_t seed, int budget, const char* letters) {
    Rng rng(seed);
    auto count = static_cast<std::int64_t>(std::strlen(letters));
    out.num(budget);
    out.ch('\n');
    for (int i = 0; i < 5009; ++i) {
        out.ch(letters[rng.uniform(0, count - 1)]);
    }
    out.ch('\n');
}

// --- greedtour: 500 points ----------------------------------------------------

void greedPoints(Out& out, std::uint64_t seed, int lo, int hi) {
    Rng rng(seed);
    constexpr int n = 500;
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
void boardNoLine(Out& out) {
    Rng rng(501);
    out.num(boardSide);
    out.ch(' ');
    out.num(boardSide);
    out.ch('\n');
    for (int i = 0; i < boardSide; ++i) {
        for (int j = 0; j < boardSide; ++j) {
            out.ch((i + 2 * j) % 5 == 0 ? '.' : (rng.next() & 1) ? 'x' : 'o');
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

// --- hoopscore: 300 names, 10^6 events with rising scores -----------------------

void hoopLog(Out& out) {
    Rng rng(601);
    constexpr int n = 300;
    constexpr int m = 1000000;
    std::vector<std::string> names;
    std::set<std::string> seen;
    while (static_cast<int>(names.size()) < n) {
        std::string name(static_cast<std::size_t>(rng.uniform(6, 10)), 'a');
        for (char& c : name) {
            c = static_cast<char>('a' + rng.uniform(0, 25));
        }
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    }
    out.num(n);
    out.ch('\n');
    for (const auto& name : names) {
        out.str(name);
        out.ch('\n');
    }
    out.num(m);
    out.ch('\n');
    // Each event adds 1 to 3 points to one side: the total stays below 3 * 10^6.
    std::int64_t a = 0;
    std::int64_t b = 0;
    for (int i = 0; i < m; ++i) {
        (rng.next() & 1 ? a : b) += rng.uniform(1, 3);
        out.num(a);
        out.ch(':');
        out.num(b);
        out.ch(' ');
        out.str(names[static_cast<std::size_t>(rng.uniform(0, n - 1))]);
        out.ch('\n');
    }
}

// --- gapflip: 10^7 increasing values ---------------------------------------------

void gapValues(Out& out) {
    Rng rng(801);
    constexpr int n = 10000000;
    out.num(n);
    out.ch('\n');
    // Steps of 1 to 200: the last value stays near 10^9, below 2^31.
    std::int64_t v = 0;
    for (int i = 0; i < n; ++i) {
        v += rng.uniform(1, 200);
        out.num(v);
        out.ch('\n');
    }
}

struct Workload {
    const char* name;
    const char* program;
    const char* input;
    const char* output;
    std::function<void(Out&)> write;
};

const std::vector<Workload>& workloads() {
    static const std::vector<Workload> all = {
        {"troopprod-queries", "troopprod", "army.in", "army.out", troopQueries},
        {"troopprod-alternating", "troopprod", "army.in", "army.out", troopAlternating},
        {"troopprod-mixed", "troopprod", "army.in", "army.out", troopMixed},
        {"palwindow-lower-100", "palwindow", "message.in", "message.out",
         [](Out& o) { palWord(o, 201, 100, "abcdefghijklmnopqrstuvwxyz"); }},
        {"palwindow-abc-neg", "palwindow", "message.in", "message.out",
         [](Out& o) { palWord(o, 202, -1, "abc"); }},
        {"palwindow-ab-0", "palwindow", "message.in", "message.out",
         [](Out& o) { palWord(o, 203, 0, "ab"); }},
        {"greedtour-wide", "greedtour", "problem.in", "problem.out",
         [](Out& o) { greedPoints(o, 301, -16000, 16000); }},
        {"greedtour-dense", "greedtour", "problem.in", "problem.out",
         [](Out& o) { greedPoints(o, 302, 0, 20); }},
        {"digitmod-max", "digitmod", "number.in", "number.out",
         [](Out& o) { o.str("2147483647\n"); }},
        {"fiverow-none", "fiverow", "tic-tac-toe.in", "tic-tac-toe.out", boardNoLine},
        {"fiverow-random", "fiverow", "tic-tac-toe.in", "tic-tac-toe.out", boardRandom},
        {"hoopscore-log", "hoopscore", "basketball.in", "basketball.out", hoopLog},
        {"crownpick-start", "crownpick", "kings.in", "kings.out",
         [](Out& o) { o.str("3 -4 5\n6 7 -8\n"); }},
        {"gapflip-rising", "gapflip", "suffixgame.in", "suffixgame.out", gapValues},
    };
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_gen DIR [WORKLOAD...]\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::vector<std::string> wanted(argv + 2, argv + argc);
    std::vector<const Workload*> chosen;
    for (const auto& w : workloads()) {
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), w.name) != wanted.end() ||
            std::find(wanted.begin(), wanted.end(), w.program) != wanted.end()) {
            chosen.push_back(&w);
        }
    }
    if (chosen.empty()) {
        std::fprintf(stderr, "bench_gen: no workload matches\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec) {
        std::fprintf(stderr, "bench_gen: %s: %s\n", root.string().c_str(), ec.message().c_str());
        return 1;
    }
    {
        Out manifest(root / "manifest");
        for (const Workload* w : chosen) {
            std::filesystem::create_directories(root / w->name, ec);
            if (ec) {
                std::fprintf(stderr, "bench_gen: %s: %s\n", (root / w->name).string().c_str(),
                             ec.message().c_str());
                return 1;
            }
            {
                Out input(root / w->name / w->input);
                w->write(input);
            }
            manifest.str(std::string(w->name) + ' ' + w->program + ' ' + w->input + ' ' +
                         w->output + '\n');
        }
    }
    return 0;
}
