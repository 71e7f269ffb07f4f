// What digitmod answers: 6 * (10^(28n) - 1) / 29 modulo 1000000007, which is the 28-digit block
// 2068965517241379310344827586 written n times; for n <= 0 the program's stated 965517250.
#include "model.h"

namespace model {
namespace {

constexpr std::int64_t digit_mod = 1000000007;
const std::string digit_block = "2068965517241379310344827586";

// The block written `count` times, read one digit at a time.
std::int64_t digits_read(std::int64_t count) {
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
    for (int bit = 62; bit >= 0; --bit) {
        value = (value * shift + value) % digit_mod;
        shift = shift * shift % digit_mod;
        if ((count >> bit) & 1) {
            value = (value * block_shift + block) % digit_mod;
            shift = shift * block_shift % digit_mod;
        }
    }
    return value;
}

// Up to this count the digits are read one by one.
constexpr std::int64_t digits_read_up_to = 2000;

Verdict reference(const std::string& in) {
    Reader r(in);
    MODEL_READ_INT(r, n, "n", {});
    // The program's stated answer for n <= 0.
    if (n <= 0)
        return answer("965517250\n");
    return answer(num(n <= digits_read_up_to ? digits_read(n) : doubled(n)) + "\n");
}

// Both ways agree for n up to 400, where reading the digits one by one is quick.
std::vector<std::string> disagreements() {
    std::vector<std::string> found;
    for (std::int64_t n = 1; n <= 400; ++n)
        if (doubled(n) != digits_read(n))
            found.push_back("n = " + num(n) + ": digits read " + num(digits_read(n)) +
                            " but doubled " + num(doubled(n)));
    return found;
}

bool form(const std::string& out) {
    return !out.empty() && out.back() == '\n' &&
           decimal(out.substr(0, out.size() - 1), false, 0, digit_mod - 1);
}

std::string generate(Rng& rng) {
    const std::vector<long long> special = {0, 1, 2, 3, -1, INT32_MAX, INT32_MIN, 28, 1000000006};
    const long long n =
        between(rng, 0, 2) == 0 ? pick(rng, special) : between(rng, INT32_MIN, INT32_MAX);
    return gap(rng) + num(n) + (between(rng, 0, 1) ? "\n" : "");
}

}  // namespace

const Model& digitmod_model() {
    static const Model model = [] {
        Model m;
        m.name = "digitmod";
        m.seeds = {"1\n", "2\n", "3\n", "2147483647\n", "0\n", "-5\n", "-2147483648\n"};
        m.vocabulary = {"1",  "3",          "27",         "28",         "29",
                        "37", "1000000006", "1000000007", "1000000008", "500000003"};
        m.generate = generate;
        m.form = form;
        m.reference = reference;
        m.integer_slot = {"", "\n", "n", ""};
        m.disagreements = disagreements;
        return m;
    }();
    return model;
}

}  // namespace model
