// What gapflip answers: "First" when the gaps the values leave (the first value less 1, then
// each value less the one before and 1) add up to an odd total, else "Second".
#include "gapflip_model.h"

#include "model.h"

#include <algorithm>

namespace model {
namespace {
Verdict reference(const std::string& in) {
    Reader r(in);
    MODEL_READ_INT(r, n, "n", {});
    std::int64_t total = 0, previous = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        MODEL_READ_INT(r, v, "value " + num(i + 1), {});
        total += i == 0 ? v - std::int64_t{1} : std::int64_t{v} - previous - 1;
        previous = v;
    }
    return answer(total & 1 ? gapflip::odd_total : gapflip::even_total);
}

bool form(const std::string& out) {
    return out == gapflip::odd_total || out == gapflip::even_total;
}

std::string generate(Rng& rng) {
    const long long n = between(rng, -1, 12);
    std::string s = num(n) + "\n";
    long long v = between(rng, -5, 5);
    const bool wild = between(rng, 0, 3) == 0;
    for (long long i = 0; i < n; ++i) {
        v = wild ? between(rng, INT32_MIN, INT32_MAX)
                 : std::min<long long>(v + between(rng, -2, 9), INT32_MAX);
        s += num(v) + gap(rng);
    }
    return s;
}

// Long valid inputs, so that mutations land deep in a streamed read.
std::string many_values() {
    std::string s = "150000\n";
    for (int i = 1; i <= 150000; ++i)
        s += num(i * 3 + i % 2) + (i % 10 ? " " : "\n");
    return s;
}

}  // namespace

const Model& gapflip_model() {
    static const Model model = [] {
        Model m;
        m.name = "gapflip";
        m.seeds = {"0\n",
                   "-3\n",
                   "1\n1\n",
                   "1\n2\n",
                   "3\n1 2 3\n",
                   "2\n5 3\n",
                   "2\n-2147483648 2147483647\n",
                   many_values()};
        m.vocabulary = {"10000000", "3", "5", "1 2", "1 3", "5 3", "-2147483648 2147483647"};
        m.generate = generate;
        m.form = form;
        m.reference = reference;
        m.integer_slot = {"1\n", "\n", "value 1", ""};
        return m;
    }();
    return model;
}

}  // namespace model
