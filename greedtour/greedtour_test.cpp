#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "greedtour_model.h"
#include "model.h"

namespace {

using e2e::Case;

const e2e::Program greedtour = e2e::program("greedtour");

// As text, since outputs are compared as strings. No real walk reaches it: 499 steps of at most
// 2147483647 come to about 1.07e12, far below 1e18.
const std::string no_tour = std::to_string(model::greedtour::no_tour);
using model::greedtour::most_points;

// The answer is the cheapest nearest-neighbour walk over all starting points, with squared
// distances as step costs. In the first case a start at 0 costs 1 + 4 + 36 = 41, but a start at 5
// costs 16 + 1 + 1 = 18. In the 32-bit case two steps of 2147346061 add up to 4294692122, so each
// step fits while the sum needs 64 bits.
TEST(Answers, Walks) {
    e2e::ExpectAnswers(
        greedtour,
        {
            Case{"four points: ties and no return step", "4\n0 0\n1 0\n-1 0\n5 0\n", "18"},
            Case{"one point has no step", "1\n5 -7\n", "0"},
            Case{"two points", "2\n3 4\n0 0\n", "25"},
            Case{"coincident points are steps of length 0", "4\n0 0\n10 0\n0 0\n1 0\n", "82"},
            Case{"all points coincident", "3\n4 4\n4 4\n4 4\n", "0"},
            // both answers change if ties went to the highest index
            Case{"tie settled by the lowest index", "5\n-2 1\n0 -1\n0 0\n1 1\n-1 0\n", "7"},
            Case{"lowest index on a tie even when it costs", "5\n0 -3\n2 1\n1 0\n0 -1\n-1 0\n",
                 "16"},
            Case{"largest step that fits", "2\n-20000 -3000\n25994 2660\n", "2147483636"},
            Case{"largest difference on one axis", "2\n2147483647 0\n2147437307 0\n", "2147395600"},
            Case{"walk longer than 32 bits", "3\n0 0\n46340 0\n23170 40131\n", "4294692122"},
            Case{"extreme coordinates, coincident",
                 "2\n-2147483648 2147483647\n-2147483648 2147483647\n", "0"},
        });
}

// An n of 0 or less ends the run before any point is read: the "x" after -3 would be refused as a
// coordinate. A missing n counts as no points, whereas a missing coordinate is an error.
TEST(Answers, NoPoints) {
    e2e::ExpectAnswers(greedtour,
                       {
                           Case{"empty input", "", no_tour},
                           Case{"only whitespace", " \n\t\r\n", no_tour},
                           Case{"n = 0", "0\n", no_tour},
                           Case{"n = -0", "-0", no_tour},
                           Case{"negative n, the rest is never read", "-3\n1 x\n", no_tour},
                           Case{"smallest n", "-2147483648", no_tour},
                           Case{"n = 0 with anything after it", "0 garbage", no_tour},
                       });
}

// Text after the last y is ignored even when it touches the number, so "8x" is read as 8.
TEST(Answers, ReadsOnlyThePoints) {
    e2e::ExpectAnswers(greedtour,
                       {
                           Case{"no line break at the end", "2 1 1 2 2", "2"},
                           Case{"nothing after the last point is read", "1\n1 2 garbage", "0"},
                           Case{"the last number ends at the first non-digit", "1\n7 8x", "0"},
                       });
}

// A number ends at its first non-digit and the leftover is blamed on the next item: "12x 3" gives
// x = 12 and then fails at y. The limit on n is tested before the points, so 501 with nothing
// after it is reported as too large and not as cut short.
TEST(BadInput, NamesTheItem) {
    e2e::ExpectRefusals(
        greedtour,
        {
            Case{"n above the most", std::to_string(most_points + 1) + "\n",
                 "n = " + std::to_string(most_points + 1) + " is above " +
                     std::to_string(most_points)},
            Case{"largest n", "2147483647",
                 "n = 2147483647 is above " + std::to_string(most_points)},
            Case{"n not a number", "x 1 2", "n: expected an integer, found \"x\""},
            Case{"n too wide", "99999999999\n", "n: 99999999999 does not fit in 32 bits"},
            Case{"input ends before an x", "3\n1 2\n3 4\n",
                 "point 3: x: expected an integer, found the end of the input"},
            Case{"input ends before a y", "2\n1 2\n3\n",
                 "point 2: y: expected an integer, found the end of the input"},
            Case{"word for a coordinate", "1\n1 x\n",
                 "point 1: y: expected an integer, found \"x\""},
            Case{"junk glued to a number", "2\n12x 3\n",
                 "point 1: y: expected an integer, found \"x\""},
            Case{"x above 32 bits", "1\n2147483648 0\n",
                 "point 1: x: 2147483648 does not fit in 32 bits"},
            Case{"y below 32 bits", "1\n0 -2147483649\n",
                 "point 1: y: -2147483649 does not fit in 32 bits"},
        });
}

// Bytes of the input reach the message escaped, so it stays one line of printable ASCII: no
// terminal control sequence, no NUL that cuts it short.
TEST(BadInput, MessageIsOnePrintableLine) {
    // This test compares the whole of standard error, so the prefix that the other refusal cases
    // leave out is spelled out here.
    const std::string p = "greedtour: problem.in: ";
    // The explicit length 9 keeps the NUL in the string; built from the literal alone, it would
    // stop before that byte and the case would test the end of the input instead.
    const Case cases[] = {
        Case{"escape sequence", "1\n\x1b[2J 0\n",
             p + "point 1: x: expected an integer, found \"\\x1b[2J\"\n"},
        Case{"NUL byte", std::string("2 0 0 1 \0", 9),
             p + "point 2: y: expected an integer, found \"\\x00\"\n"},
    };
    for (const Case& c : cases) {
        // Carries the table row's own file and line, so a failure points at the case and not at
        // this loop.
        const testing::ScopedTrace trace(c.file, c.line, c.what);
        const e2e::Outcome outcome = greedtour.run(c.input);
        EXPECT_TRUE(e2e::FailsWith(outcome, c.expected));
        EXPECT_EQ(outcome.error, c.expected);
        // The range stops short of the closing line break, which is below 0x20. Bytes from 0x80 up
        // fail whether char is signed (negative) or unsigned (above 0x7e).
        EXPECT_TRUE(std::all_of(outcome.error.begin(), outcome.error.end() - 1,
                                [](char b) { return b >= 0x20 && b < 0x7f; }));
        EXPECT_EQ(outcome.output, std::optional<std::string>(""));
    }
}

// Pairs are reported by lower row first, not in the order the points arrive: among the four
// points, 2 and 3 are also too far apart (5e9), but 1 and 4 are named. One bad pair is enough:
// with 20000, 0 and 40000 on the diagonal, the walk from point 2 has only steps of 8e8 and the
// input is still refused. The smallest failing case is 2 * 32768^2 = 2147483648, one above the
// limit.
TEST(BadInput, SquaredDistanceAbove32Bits) {
    e2e::ExpectRefusals(
        greedtour,
        {
            Case{"smallest that does not fit", "2\n0 0\n32768 32768\n",
                 "point 2: dx = 32768 and dy = 32768 from point 1 give a squared distance above "
                 "2147483647"},
            // in 32 bits 65536 * 65536 wraps to 0
            Case{"square that wraps to zero", "3\n0 0\n1 1\n65536 0\n",
                 "point 3: dx = 65536 and dy = 0 from point 1 give a squared distance above "
                 "2147483647"},
            Case{"first pair in row order", "4\n0 0\n30000 30000\n-20000 -20000\n60000 0\n",
                 "point 4: dx = 60000 and dy = 0 from point 1 give a squared distance above "
                 "2147483647"},
            Case{"pair not involving the first point", "3\n20000 20000\n0 0\n40000 40000\n",
                 "point 3: dx = 40000 and dy = 40000 from point 2 give a squared distance above "
                 "2147483647"},
            Case{"difference beyond 32 bits", "2\n-2147483648 0\n2147483647 0\n",
                 "point 2: dx = 4294967295 and dy = 0 from point 1 give a squared distance above "
                 "2147483647"},
            Case{
                "sum beyond 64 bits", "2\n-2147483648 -2147483648\n2147483647 2147483647\n",
                "point 2: dx = 4294967295 and dy = 4294967295 from point 1 give a squared distance "
                "above 2147483647"},
        });
}

// The input is valid, one point with answer 0, so it gives no cause of its own for a refusal.
TEST(FileFailures, All) {
    e2e::ExpectFileFailures(greedtour, "1\n0 0\n");
}

// 64-bit members let Render negate any 32-bit coordinate, -2147483648 included.
struct Point {
    std::int64_t x, y;
};

// The runs compared with the model, one input in eight through a pipe.
const e2e::Program greedtour_sometimes_piped = greedtour.sometimes_piped();

// What the model says of `input`: its answer, or the line it fails with; a failure is reported
// at the caller's line.
void Check(const std::string& what, const std::string& input, const char* file = __builtin_FILE(),
           int line = __builtin_LINE()) {
    const model::Verdict expected = model::of("greedtour").reference(input);
    if (expected.kind == model::Verdict::Answer)
        e2e::ExpectAnswers(greedtour_sometimes_piped,
                           {Case{what, input, expected.output, file, line}});
    else
        e2e::ExpectRefusals(greedtour_sometimes_piped,
                            {Case{what, input, expected.why, file, line}});
}

// Writes n and the points with varied separators, signs and leading zeros.
std::string Render(const std::vector<Point>& p, std::mt19937& rng) {
    static const char* const gaps[] = {" ", "\n", "\t", "  ", "\r\n", " \n "};
    // The zeros go on before the sign, so -5 can become "-005"; a plus is drawn only for values
    // that are not negative, 0 included.
    auto number = [&](std::int64_t v) {
        std::string s = std::to_string(v < 0 ? -v : v);
        if (rng() % 8 == 0)
            s = "00" + s;
        if (v < 0)
            return "-" + s;
        return rng() % 8 == 0 ? "+" + s : s;
    };
    std::string text = number(static_cast<std::int64_t>(p.size()));
    for (const Point& q : p) {
        // A gap precedes each number, so two numbers never run together.
        text += gaps[rng() % 6] + number(q.x) + gaps[rng() % 6] + number(q.y);
    }
    if (rng() % 2)
        text += "\n";
    return text;
}

TEST(MatchesModel, Random) {
    std::mt19937 rng(20240601);
    // small boxes make coincident points and ties; the widest ones cross the distance limit
    const std::int64_t spans[] = {1, 3, 20, 1000, 23170, 26000};
    for (int round = 0; round < 300; ++round) {
        // above 64 points a step can find every listed neighbour visited and scan the rest
        const int n = static_cast<int>(round % 2 ? rng() % 13 : 50 + rng() % 40);
        const std::int64_t span = spans[rng() % 6];
        std::vector<Point> p(static_cast<std::size_t>(n));
        for (Point& q : p) {
            q.x =
                static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(2 * span + 1)) - span;
            q.y =
                static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(2 * span + 1)) - span;
        }
        const std::string input = Render(p, rng);
        if (n > 0 && rng() % 10 == 0) {
            // cut the input after `kept` coordinates
            const int kept = static_cast<int>(rng() % static_cast<unsigned>(2 * n));
            std::string cut = std::to_string(n);
            for (int k = 0; k < kept; ++k) {
                const Point& q = p[static_cast<std::size_t>(k / 2)];
                cut += " " + std::to_string(k % 2 ? q.y : q.x);
            }
            SCOPED_TRACE(cut);
            e2e::ExpectRefusals(
                greedtour_sometimes_piped,
                {Case{"input cut after " + std::to_string(kept) + " coordinates", cut,
                      "point " + std::to_string(kept / 2 + 1) + (kept % 2 ? ": y" : ": x") +
                          ": expected an integer, found the end of the input"}});
            continue;
        }
        SCOPED_TRACE(input);
        Check("", input);
    }
}

TEST(MatchesModel, FullSize) {
    std::mt19937 rng(7);
    // spread out, dense with ties, and as many points as a row lists, one more, and fewer
    const struct {
        int n;
        std::int64_t span;
    } sizes[] = {{most_points, 16000}, {most_points - 3, 10}, {64, 2}, {65, 2}, {17, 2}};
    for (const auto& size : sizes) {
        std::vector<Point> p(static_cast<std::size_t>(size.n));
        for (Point& q : p) {
            q.x = static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(2 * size.span + 1)) -
                  size.span;
            q.y = static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(2 * size.span + 1)) -
                  size.span;
        }
        Check("n = " + std::to_string(size.n) + ", span " + std::to_string(size.span),
              Render(p, rng));
    }
    std::string coincident = std::to_string(most_points) + "\n";
    for (int i = 0; i < most_points; ++i)
        coincident += "-5 9\n";
    EXPECT_TRUE(e2e::Answers(greedtour_sometimes_piped.run(coincident), "0"));
}

// The shapes that widen a row's buckets or empty its list early, each against the model.
TEST(MatchesModel, Shapes) {
    std::mt19937 rng(11);
    const Point far = {40000, 0};  // 1.6e9 from the others: the widest buckets
    std::vector<Point> line;       // 0, 198, 1, 197, ...: from the middle, the 64th and 65th tie
    for (int i = 0; i < 199; ++i)
        line.push_back({i % 2 == 0 ? i / 2 : 198 - i / 2, 0});
    line.push_back(far);
    std::vector<Point> cluster;
    for (int i = 0; i < 199; ++i)
        cluster.push_back(
            {static_cast<std::int64_t>(rng() % 30), static_cast<std::int64_t>(rng() % 30)});
    cluster.push_back(far);
    // spots of 15 and 16 points, either side of a crowded spot, and of 63, 64 and 65, their lists
    // all mates or not, shuffled, with loners between
    std::vector<Point> spots;
    for (int size : {15, 16, 63, 64, 65})
        for (int i = 0; i < size; ++i)
            spots.push_back({size, 0});
    for (int i = 0; i < 20; ++i)
        spots.push_back(
            {static_cast<std::int64_t>(rng() % 200), static_cast<std::int64_t>(rng() % 3)});
    std::shuffle(spots.begin(), spots.end(), rng);
    spots.push_back(far);
    // a crowded spot at the origin and three points at distances of their own: the shortest walk
    // comes in from (-3, 4), the farthest, and leaves the spot for (1, 0), the nearest, which is
    // the first entry of the list past the spot
    auto spot_and_three = [&rng](int size) {
        std::vector<Point> points(static_cast<std::size_t>(size), {0, 0});
        points.insert(points.end(), {{1, 0}, {-2, -2}, {-3, 4}});
        std::shuffle(points.begin(), points.end(), rng);
        return points;
    };
    std::vector<Point> equal(150, {7, 7});
    equal.push_back(far);
    // a box, a group about 1000 away and a far point: the box's rows are counted three times
    std::vector<Point> scales;
    for (int i = 0; i < 150; ++i)
        scales.push_back(
            {static_cast<std::int64_t>(rng() % 10), static_cast<std::int64_t>(rng() % 10)});
    for (int i = 0; i < 40; ++i)
        scales.push_back({1000 + static_cast<std::int64_t>(rng() % 50), 0});
    scales.push_back(far);
    // the origin and an arc of radius 10000 about it: from the origin, the arc's points share
    // the last bucket however narrow the buckets are made
    std::vector<Point> arc = {{0, 0}};
    for (int i = 0; i < 150; ++i) {
        const double angle = 1.5 * i / 150;
        arc.push_back({static_cast<std::int64_t>(std::lround(10000 * std::cos(angle))),
                       static_cast<std::int64_t>(std::lround(10000 * std::sin(angle)))});
    }
    arc.push_back(far);
    std::mt19937 scatter(12);
    // four far clusters of 100 points, each numbered from its rim inward: a row's own cluster
    // fills one bucket of the far clusters' range, which is counted again
    std::vector<Point> rim;
    for (const Point corner : {Point{0, 0}, {30000, 0}, {0, 30000}, {30000, 30000}}) {
        std::vector<Point> offsets(100);
        for (Point& q : offsets)  // a braced list is evaluated left to right: x, then y
            q = {static_cast<std::int64_t>(scatter() % 31) - 15,
                 static_cast<std::int64_t>(scatter() % 31) - 15};
        std::stable_sort(offsets.begin(), offsets.end(), [](Point a, Point b) {
            return a.x * a.x + a.y * a.y > b.x * b.x + b.y * b.y;
        });
        for (const Point& q : offsets)
            rim.push_back({corner.x + q.x, corner.y + q.y});
    }
    // clusters of 16 points, each a 4 x 4 square, on a grid of step 5000, shuffled: the four
    // clusters beside a row's own share a bucket that no narrower count parts
    std::vector<Point> lattice;
    for (int c = 0; c < 20; ++c)
        for (int cell = 0; cell < 16; ++cell)
            lattice.push_back({c % 5 * 5000 + cell % 4, c / 5 * 5000 + cell / 4});
    std::shuffle(lattice.begin(), lattice.end(), scatter);
    Check("line and a far point", Render(line, rng));
    Check("cluster and a far point", Render(cluster, rng));
    Check("spots of 15 to 65 points", Render(spots, rng));
    Check("equal points and a far point", Render(equal, rng));
    Check("three scales", Render(scales, rng));
    Check("an arc about the origin and a far point", Render(arc, rng));
    Check("a spot of 16 points left for the nearest beyond it", Render(spot_and_three(16), rng));
    Check("a spot of 40 points left for the nearest beyond it", Render(spot_and_three(40), rng));
    Check("four far clusters numbered from the rim inward", Render(rim, rng));
    Check("a lattice of clusters of 16 points", Render(lattice, rng));
}

}  // namespace
