// What greedtour answers: the greedy walk from every start over the table of squared distances,
// lowest index on ties, and the shortest of them.
#include "greedtour_model.h"

#include "model.h"

#include <algorithm>

namespace model {
namespace {

// Computes the answer by brute force with no neighbour lists: each step scans the whole row, about
// n^3 steps in all. Checks run in the order the program makes them, so an input with several
// faults yields the first one.
Verdict reference(const std::string& in) {
    Reader r(in);
    const std::string none = num(greedtour::no_tour);
    if (r.at_end())
        return answer(none);
    MODEL_READ_INT(r, n, "n", {});
    if (n > greedtour::most_points)
        return error("n = " + num(n) + " is above " + num(greedtour::most_points));
    // Must come before the casts to size_t below, where a negative n such as -4 would become a
    // huge size.
    if (n <= 0)
        return answer(none);
    // Held in 64 bits so that the difference of two 32-bit coordinates, up to 4294967295, cannot
    // overflow.
    std::vector<std::int64_t> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        MODEL_READ_INT(r, xi, "x " + num(i + 1), {});
        MODEL_READ_INT(r, yi, "y " + num(i + 1), {});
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
            // A far pair gets 2^31, one past the limit, without being multiplied, since squaring a
            // difference near 2^32 would overflow 64 bits. The single test below then catches both
            // cases.
            const std::int64_t dd = far ? std::int64_t{INT32_MAX} + 1 : dx * dx + dy * dy;
            if (dd > INT32_MAX)  // the program's message, of the first such pair in row order
                return error("point " + num(static_cast<long long>(j + 1)) + ": dx = " + num(-dx) +
                             " and dy = " + num(-dy) + " from point " +
                             num(static_cast<long long>(i + 1)) +
                             " give a squared distance above 2147483647");
            d[i * m + j] = dd;
        }
    }
    // Safe as a start value: a walk has at most 499 steps below 2^31 each, about 1.07 * 10^12 in
    // total.
    std::int64_t best = greedtour::no_tour;
    std::vector<char> used(m);
    for (std::size_t s = 0; s < m; ++s) {
        std::fill(used.begin(), used.end(), 0);
        std::size_t v = s;
        used[v] = 1;
        std::int64_t t = 0;
        // Takes m - 1 steps, so an unused point remains at each one and next never stays m. A
        // single point takes none and gives 0.
        for (std::size_t step = 1; step < m; ++step) {
            std::size_t next = m;
            // The strict comparison in ascending order keeps the lowest index on ties. For x = 0,
            // 1, -1, 5 on a line, the walk from the first point goes to 1, not -1, and costs 1 + 4
            // + 36 = 41; the best start gives 18.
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

bool form(const std::string& out) {
    return decimal(out, false, 0, greedtour::no_tour);
}

std::string generate(Rng& rng) {
    const long long n = between(rng, 0, 4) == 0 ? between(rng, -1, 1) : between(rng, 2, 9);
    std::string s = num(n) + "\n";
    // Spread 1 leaves nine grid places, so ties and coincident points are common. Up to 16000 all
    // pairs fit (2 * 32000^2 = 2048000000); from 23170 on some may exceed the limit.
    const long long spread = pick(rng, std::vector<long long>{1, 3, 20, 16000, 23170, 32767});
    for (long long i = 0; i < n; ++i)
        s += num(between(rng, -spread, spread)) + " " + num(between(rng, -spread, spread)) + "\n";
    return s;
}

// The largest accepted n, with coordinates close enough that no pair is rejected.
std::string capacity() {
    std::string s = num(greedtour::most_points) + "\n";
    Rng rng(greedtour::most_points);
    for (int i = 0; i < greedtour::most_points; ++i)
        s += num(between(rng, -16000, 16000)) + " " + num(between(rng, -16000, 16000)) + "\n";
    return s;
}

}  // namespace

const Model& greedtour_model() {
    static const Model model = [] {
        Model m;
        m.name = "greedtour";
        // The two-point seeds straddle the limit: 32767 on both axes gives 2147352578, 32768 gives
        // 2147483648.
        m.seeds = {"4\n0 0\n1 0\n-1 0\n5 0\n",
                   "1\n5 5\n",
                   "0\n",
                   "",
                   "3\n0 0\n0 0\n2 2\n",
                   "2\n0 0\n32767 32767\n",
                   "2\n0 0\n32768 32768\n",
                   "-4\n",
                   capacity()};
        m.vocabulary = {num(greedtour::most_points - 1),
                        num(greedtour::most_points),
                        num(greedtour::most_points + 1),
                        "32767",
                        "-32768",
                        "32768",
                        "46340",
                        "46341",
                        "-46340",
                        "-46341",
                        "23170",
                        "23171",
                        "-23171",
                        "16000",
                        "-16000",
                        "2147395600",
                        num(greedtour::no_tour),
                        "0 0",
                        "\n0 0\n"};
        m.generate = generate;
        m.form = form;
        m.reference = reference;
        // The integer between the first two strings is the second point's y. With dx = 0, a y
        // beyond 46340 either way is too far.
        m.integer_slot = {"2\n0 0\n0 ", "\n", "point 2: y",
                          "greedtour: problem.in: point 2: dx = 0 and dy = "};
        return m;
    }();
    return model;
}

}  // namespace model
