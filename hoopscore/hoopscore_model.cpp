// What hoopscore answers: each event credits the first entry of the name list equal to its name
// with the rise of a + b since the event before, and the first entry with the most points leads.
#include "model.h"

#include <algorithm>
#include <climits>

namespace model {
namespace {
// Replays the log with plain 64-bit sums and a linear name search, and returns at the first
// malformed piece. A negative m is no error: the event loop never runs and the first name leads
// with 0 points.
Verdict reference(const std::string& in) {
    Reader r(in);
    MODEL_READ_INT(r, n, "n", {});
    if (n < 1)
        return error("n = " + num(n) + " is below 1");
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < n; ++i) {
        auto w = r.word();
        if (!w)
            return error("name " + num(i + 1) + ": the end of the input");
        names.push_back(std::move(*w));
    }
    MODEL_READ_INT(r, m, "m", {});
    // Every event may scan all n names, so m * n bounds the comparisons. Widening m first keeps
    // the product of two 32-bit values from overflowing.
    if (m > 0 && std::int64_t{m} * n > most_work) {
        // Cheap enough when the events run out early.
        Reader probe = r;
        // Counting on a copy leaves r at the first event. The count stops at m words, so a huge m
        // over a short input costs no more than the input's length.
        std::int64_t events = 0;
        for (; events < m && probe.word(); ++events) {
        }
        // An event usually takes two words, as in "2:0 red", hence the halving. Written "2:0red"
        // it takes one, so the work let through can reach about twice most_work.
        if (events / 2 * n > most_work)
            return costly();
    }
    // One rise can be as large as 4294967294 - (-4294967296) = 8589934590, past 32 bits.
    std::vector<std::int64_t> points(names.size(), 0);
    // Starting from 0 credits the first event with its whole sum.
    std::int64_t previous = 0;
    for (std::int32_t e = 0; e < m; ++e) {
        const std::string item = "event " + num(e + 1);
        MODEL_READ_INT(r, a, item + " first number", {});
        if (!r.take(':'))
            return error(item + ": no colon");
        MODEL_READ_INT(r, b, item + " second number", {});
        auto w = r.word();
        if (!w)
            return error(item + ": name: the end of the input");
        // The search stops at the first equal entry, so a later duplicate keeps 0 and can still
        // lead: with "ab cd ab", the events "-5:0 ab" and "-6:0 cd" leave -5, -1 and 0.
        const auto it = std::find(names.begin(), names.end(), *w);
        if (it == names.end())
            return error(item + ": name not in the list");
        const std::int64_t sum = std::int64_t{a} + b;
        // A falling sum takes points away. For sums 2, 5, 7, 10 credited to red, green, red, blue,
        // the rises are 2, 3, 2, 3 and red ends with 4.
        points[static_cast<std::size_t>(it - names.begin())] += sum - previous;
        previous = sum;
    }
    // Entry 0 exists because n is at least 1, and the strict comparison below keeps the earliest
    // entry on a tie.
    std::size_t leader = 0;
    for (std::size_t i = 1; i < names.size(); ++i)
        if (points[i] > points[leader])
            leader = i;
    return answer(names[leader] + " " + num(points[leader]) + "\n");
}

// Checks only the shape of an answer, a name, one space, a decimal number and a final newline, not
// whether the name or the points are right.
bool form(const std::string& out) {
    if (out.empty() || out.back() != '\n')
        return false;
    const std::string line = out.substr(0, out.size() - 1);
    const std::size_t sp = line.find(' ');
    if (sp == 0 || sp == std::string::npos)
        return false;
    // The search above finds only ' ', so a tab or newline inside the name has to be caught here.
    for (std::size_t i = 0; i < sp; ++i)
        if (is_space(static_cast<unsigned char>(line[i])))
            return false;
    return decimal(line.substr(sp + 1), true, LLONG_MIN, LLONG_MAX);
}

// Builds a well-formed log: every event takes its name from the list just drawn. Names are drawn
// with repetition, so duplicates occur.
std::string generate(Rng& rng) {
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
    // Chosen once per log: either every score is drawn from the full 32-bit range, or one side
    // moves by -1 to 3 per event, which gives small rises, repeats and falls.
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
        // An empty separator gives "2:0red". That stays readable because no name in the pool
        // starts with a digit, so b ends where the name begins.
        const std::string sep = between(rng, 0, 3) == 0 ? "" : " ";
        s += num(a) + ":" + (between(rng, 0, 4) == 0 ? " " : "") + num(b) + sep + pick(rng, names) +
             "\n";
    }
    return s;
}

// 200 names, more than one step of a scan that takes 64 names at a time, sharing their first 16
// bytes.
std::string long_log() {
    const std::string shared = "participant-of-the-";
    std::string s = "200\n";
    for (int i = 0; i < 200; ++i)
        s += shared + num(i) + " ";
    s += "\n40000\n";
    // The fixed seed makes the same log on every call.
    Rng rng(20);
    long long a = 0, b = 0;
    for (int e = 0; e < 40000; ++e) {
        (between(rng, 0, 1) ? a : b) += between(rng, 1, 3);
        s += num(a) + ":" + num(b) + " " + shared + num(between(rng, 0, 199)) + "\n";
    }
    return s;
}

// `word` with its last byte changed: a name that shares all but the last byte with it.
std::string twin(std::string word) {
    // The result always differs from the word: "red" becomes "req" and "abq" becomes "abr". The
    // word must not be empty, since back() needs a byte.
    word.back() = word.back() == 'q' ? 'r' : 'q';
    return word;
}

}  // namespace

const Model& hoopscore_model() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Model model = [] {
        Model m;
        m.name = "hoopscore";
        m.seeds = {"3\nred blue green\n4\n2:0 red\n2:3 green\n4:3 red\n4:6 blue\n",
                   "2\na b\n0\n",
                   "1\nx\n-3\n",
                   "2\nA a\n2\n1:0a\n0:0A\n",
                   "2\nz z\n1\n5:5 z\n",
                   "1\np\n2\n2147483647:2147483647 p\n-2147483648:0 p\n",
                   long_log()};
        m.vocabulary = {"2:0",
                        "2:",
                        ":3",
                        "a:b",
                        "2:0red",
                        "red",
                        "blue",
                        "green",
                        "1:1",
                        "-1:-1",
                        "2147483647:2147483647",
                        "0:",
                        "5:\n5",
                        "0:0",
                        "-2147483648:-2147483648",
                        ": ",
                        " :",
                        "a",
                        "A",
                        "\n2:0 red\n",
                        "abcdefgh",
                        "abcdefghi",
                        "abcdefghj",
                        "abcdefghijklmnop",
                        "abcdefghijklmnopq",
                        "abcdefghijklmnopr"};
        m.generate = generate;
        m.form = form;
        m.reference = reference;
        // An integer v put between the first two strings is b of the only event, with a = 0, so
        // the answer is x with v points.
        m.integer_slot = {"1\nx\n1\n0:", " x\n", "event 1: b", ""};
        // The one event names the second of two names that differ only in their last byte.
        m.word_around = [](const std::string& word) {
            // For "red" the list is "req", "red" and the answer "red 5"; a lookup that ignored the
            // last byte would credit "req" instead.
            return std::pair<std::string, std::string>(
                "2\n" + twin(word) + "\n" + word + "\n1\n0:5 ", "\n");
        };
        return m;
    }();
    return model;
}

}  // namespace model
