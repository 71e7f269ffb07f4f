// What crownpick answers: the claimants, in table order, whose product of their two integers
// equals the largest of 0 and the three products, taken exactly.
#include "crownpick_model.h"

#include "model.h"

#include <algorithm>

namespace model {
namespace {
Verdict reference(const std::string& in) {
    Reader r(in);
    std::int32_t v[6];
    for (int i = 0; i < 6; ++i) {
        const auto st = r.integer(v[i]);
        if (st != Reader::Ok)
            return error("integer " + num(i + 1) + ": " + status_text(st));
    }
    std::int64_t p[3], best = 0;
    for (int i = 0; i < 3; ++i) {
        // Claimant i owns v[i] and v[i + 3]. Widening before the multiplication keeps 65536 *
        // 65536 = 4294967296 exact, which 32 bits cannot hold.
        p[i] = std::int64_t{v[i]} * v[i + 3];
        best = std::max(best, p[i]);
    }
    std::string out;
    for (int i = 0; i < 3; ++i) {
        // As best starts at 0, three negative products match nothing and out stays empty, so the
        // answer is a bare line break.
        if (p[i] != best)
            continue;
        if (!out.empty())
            out += " ";
        out += crownpick::claimants[i];
    }
    return answer(out + "\n");
}

// Any of the claimants, in table order, then a line break.
bool form(const std::string& out) {
    // Bit i of subset selects claimant i: 5 gives "Joffrey Stannis", 0 the empty line.
    for (int subset = 0; subset < 8; ++subset) {
        std::string line;
        for (int i = 0; i < 3; ++i)
            if (subset >> i & 1)
                line += (line.empty() ? "" : " ") + std::string(crownpick::claimants[i]);
        if (out == line + "\n")
            return true;
    }
    return false;
}

std::string generate(Rng& rng) {
    // 46340 squared is 2147395600 and still fits in 32 signed bits; 46341 squared, 2147488281,
    // does not.
    const std::vector<long long> special = {0,      1,     -1,        2,         46340,   46341,
                                            -46341, 65536, INT32_MAX, INT32_MIN, 1000000, -7};
    std::string s;
    for (int i = 0; i < 6; ++i) {
        // Numbers near 0 make equal and zero products frequent.
        const long long v = between(rng, 0, 2) == 0 ? pick(rng, special) : between(rng, -3, 3);
        s += num(v) + (i == 2 ? "\n" : i == 5 ? "\n" : " ");
    }
    return s;
}

}  // namespace

const Model& crownpick_model() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const Model model = [] {
        Model m;
        m.name = "crownpick";
        // In the last seed Stannis has -2147483648 * -1 = 2147483648, one more than a signed
        // 32-bit integer holds.
        m.seeds = {"1 1 1\n1 1 1\n", "1 2 3\n4 5 6\n", "-1 -1 -1\n1 1 1\n", "0 5 -2\n7 -3 1\n",
                   "2147483647 2 -2147483648\n2147483647 2 -1\n"};
        m.vocabulary = {"46340",   "46341", "-46341", "65535", "65536",    "-65536",
                        "1000000", "3",     "-3",     "1 1 1", "-1 -1 -1", "0 0 0"};
        m.generate = generate;
        m.form = form;
        m.reference = reference;
        m.integer_slot = {"", " 1 1 1 0 0\n", "value 1", ""};
        return m;
    }();
    return model;
}

}  // namespace model
