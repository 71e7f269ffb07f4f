// What troopprod answers: the requests applied to a plain vector, each product taken one factor
// at a time.
#include "troopprod_model.h"

#include "model.h"

namespace model {
namespace {

using troopprod::most_values;
constexpr std::int32_t troop_mod = troopprod::mod;

Verdict reference(const std::string& in) {
    // Reading follows the program's own order, so the first item at fault is the same one in both.
    // This n is checked before it sizes the vector, where a negative count would convert to a huge
    // size.
    Reader r(in);
    MODEL_READ_INT(r, n, "n", {});
    if (n < 0 || n > most_values)
        return error("n = " + num(n) + " is outside 0.." + num(most_values));
    std::vector<std::int32_t> a(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        MODEL_READ_INT(r, v, "value " + num(i + 1), {});
        // The truncating remainder keeps the sign: 1000003 becomes 0, -1 stays -1 and -2147483648
        // becomes -477207.
        a[static_cast<std::size_t>(i)] = v % troop_mod;
    }
    MODEL_READ_INT(r, q, "q", {});
    std::string out;
    std::int64_t work = 0;
    for (std::int32_t i = 0; i < q; ++i) {
        const std::string item = "request " + num(i + 1);
        MODEL_READ_INT(r, type, item + " type", out);
        MODEL_READ_INT(r, l, item + " l", out);
        MODEL_READ_INT(r, rr, item + " r", out);
        // Tested once all three numbers are read, so a malformed r is reported ahead of an l that
        // is out of range. The answers gathered so far go along with the error, because the
        // program leaves them in its output.
        if (l < 1 || l > n || rr < 1 || rr > n)
            return error(item + ": l or r outside 1..n", out);
        if (type == 0) {
            // The length is charged before the loop runs, so a case over the limit is given up
            // without walking its elements.
            work += rr - l + 1;
            if (work > most_work)
                return costly();
            for (std::int32_t j = l - 1; j <= rr - 1; ++j) {
                std::int32_t& x = a[static_cast<std::size_t>(j)];
                // Elements stay within -1000002..1000002, so one subtraction is enough: 1000002
                // goes to 1000003 and then 0, while -1 simply goes to 0.
                x += 1;
                if (x >= troop_mod)
                    x -= troop_mod;
            }
        } else {
            // Both factors stay below 1000003 in magnitude, so a step reaches about 10^12, too
            // much for 32 bits but not for 64. With l > r the loop does not run and the answer is
            // 1.
            std::int64_t product = 1;
            for (std::int32_t j = l - 1; j <= rr - 1; ++j)
                product = product * a[static_cast<std::size_t>(j)] % troop_mod;
            out += num(product) + "\n";
        }
    }
    return answer(out);
}

// Judges an output without its input: a remainder by 1000003 lies within -1000002..1000002, so a
// line beyond that is wrong whatever was asked.
bool form(const std::string& out) {
    std::vector<std::string> lines;
    if (!lines_of(out, lines))
        return false;
    for (const auto& line : lines)
        if (!decimal(line, true, -(troop_mod - 1), troop_mod - 1))
            return false;
    return true;
}

std::string generate(Rng& rng) {
    const long long n = between(rng, 0, 10);
    std::string s = num(n) + "\n";
    const long long m = troop_mod;
    // Values around multiples of the modulus and at the ends of the 32-bit range; m - 1, for one,
    // turns into 0 at its first increment.
    const std::vector<long long> special = {0,         1,          -1,    m - 1,     m,
                                            1 - m,     -m,         2 * m, INT32_MAX, INT32_MIN,
                                            999999999, -999999999, m + 1, -m - 1};
    for (long long i = 0; i < n; ++i) {
        const long long v = between(rng, 0, 2) == 0 ? pick(rng, special) : between(rng, -9, 9);
        s += num(v) + (i + 1 < n ? gap(rng) : "\n");
    }
    // With n = 0 no l or r can be in range, so such a case gets no requests.
    const long long q = n == 0 ? between(rng, -1, 0) : between(rng, -1, 15);
    s += num(q) + "\n";
    for (long long i = 0; i < q; ++i) {
        // Repeating 0 and 1 makes plain increments and products more frequent than the odd types,
        // which count as products too. The two ends are drawn independently, so l > r turns up as
        // well.
        const long long type = pick(rng, std::vector<long long>{0, 0, 1, 1, 2, -1, INT32_MAX});
        s += num(type) + " " + num(between(rng, 1, n)) + " " + num(between(rng, 1, n)) + "\n";
    }
    return s;
}

// The largest case the data model takes.
std::string capacity() {
    std::string s = num(most_values) + "\n";
    for (int i = 0; i < most_values; ++i)
        s += i % 7 == 0 ? "-1000002 " : "3 ";
    // The four requests are a product of everything, an increment of everything, a product with l
    // > r, and a short product across the middle of the 131072 positions.
    const std::string last = num(most_values);
    return s + "\n4\n1 1 " + last + "\n0 1 " + last + "\n2 " + last + " 1\n1 65536 65540\n";
}

}  // namespace

const Model& troopprod_model() {
    static const Model model = [] {
        Model m;
        m.name = "troopprod";
        m.answers_as_it_reads = true;
        m.seeds = {"3\n1 2 3\n1\n1 1 3\n",
                   "5\n1000002 -1 5 -1000002 7\n6\n1 1 5\n0 1 2\n2 1 2\n-1 2 4\n0 3 3\n1 5 1\n",
                   "0\n0\n",
                   "1\n7\n3\n0 1 1\n1 1 1\n5 1 1\n",
                   "2\n1 2\n-3\n",
                   capacity()};
        m.vocabulary = {"0",
                        "1",
                        "2",
                        "-1",
                        "3",
                        "100",
                        num(most_values - 1),
                        num(most_values),
                        num(most_values + 1),
                        "1000002",
                        "1000003",
                        "1000004",
                        "-1000002",
                        "-1000003",
                        "2000006",
                        "0 1 1",
                        "1 1 1",
                        "2 1 1",
                        "-1 1 1",
                        "1 2 1",
                        "0 0 1",
                        "\n1 1 1\n"};
        m.generate = generate;
        m.form = form;
        m.reference = reference;
        // An integer set between the first two strings becomes the only element, and the single
        // request returns it reduced: 7 gives "1\n7\n1\n1 1 1\n" and the answer 7.
        m.integer_slot = {"1\n", "\n1\n1 1 1\n", "value 1", ""};
        return m;
    }();
    return model;
}

}  // namespace model
