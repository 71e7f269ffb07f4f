/*
 * Checks the segment tree in two ways. The first group of tests builds trees from vectors, reads
 * their entries directly and compares them, and the results of range requests, with a plain vector
 * model that multiplies one factor at a time. The second group skips the tree and runs the row
 * kernels of the sets this CPU supports on small arrays, with marked entries around the rows they
 * write. Random inputs come from generators with fixed seeds, so a failure repeats on the next
 * run.
 */
#include "SegmentTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"

namespace {

// The tree is 1.6 MB: tests keep it on the heap.
std::unique_ptr<SegmentTree> build(const std::vector<int>& a) {
    return std::make_unique<SegmentTree>(a);
}

// The model: a plain vector of the values, with arithmetic of its own that calls nothing of the
// class. C++'s remainder truncates, so it keeps the sign of what it reduces.

// a * b reduced modulo MOD.
int times(int a, int b) {
    // Widened before multiplying: two magnitudes of 1000002 give about 10^12, far past 32 bits.
    return static_cast<int>(std::int64_t{a} * b % MOD);
}

// The product of positions l..r, one factor at a time; 1 when l > r.
int product(const std::vector<int>& a, int l, int r) {
    // Reducing after each factor keeps p within -1000002..1000002, so the next product fits in 64
    // bits. The truncating remainder keeps the sign and the reduced magnitude however the factors
    // are grouped, which is why this left-to-right result can be compared exactly with the tree's
    // pairwise one.
    std::int64_t p = 1;
    for (int i = l; i <= r; ++i)
        p = p * a[static_cast<std::size_t>(i)] % MOD;
    return static_cast<int>(p);
}

// Adds 1 to positions l..r: a value within -1000002..1000002 then lies within -1000001..MOD, and
// only MOD itself is reduced, to 0.
void increment(std::vector<int>& a, int l, int r) {
    for (int i = l; i <= r; ++i)
        a[static_cast<std::size_t>(i)] = (a[static_cast<std::size_t>(i)] + 1) % MOD;
}

// Every internal entry is the product of its children.
void expectConsistent(const SegmentTree& t) {
    // Entry i has children 2i and 2i + 1, and the leaves start at leafCount. A tree with one leaf
    // has no internal entry, so the loop does nothing. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    for (int i = 1; i < t.leafCount; ++i)
        ASSERT_EQ(t.nodes[i], times(t.nodes[2 * i], t.nodes[2 * i + 1])) << "entry " << i;
}

// The expected values are written out by hand, so the class and the model are both held to them.
// For example 999999 is -4 modulo MOD, so its square gives 16, and 1001 * 1000 = 1001000 leaves
// 997, while 1000 * 1000 stays below MOD and is unchanged.
TEST(SegmentTree, MergeKeepsTheSignOfTheExactProduct) {
    struct Case {
        int a, b, expected;
    };
    const Case cases[] = {
        {1000002, 1000002, 1},
        {-1000002, 1000002, -1},
        {-1000002, -1000002, 1},
        {-1, 5, -5},
        {0, -5, 0},
        {1000002, 2, 1000001},
        {-1000002, 2, -1000001},
        {1, 1, 1},
        {999999, 999999, 16},
        {-999999, 999999, -16},
        {1000, 1000, 1000000},
        {1001, 1000, 997},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b);
        EXPECT_EQ(SegmentTree::mergeValues(c.a, c.b), c.expected);
        EXPECT_EQ(SegmentTree::mergeValues(c.b, c.a), c.expected);
        EXPECT_EQ(times(c.a, c.b), c.expected) << "the model";
    }
}

// A sum that reaches MOD loses MOD once: 5 + 1000002 = 1000007 becomes 4. Negative sums are left
// negative, so -1000002 + 1 stays -1000001 and is not lifted into 0..MOD-1.
TEST(SegmentTree, AddValueSubtractsOnceWithNoLowerBound) {
    struct Case {
        int x, value, expected;
    };
    const Case cases[] = {
        {1000002, 1, 0},         {0, 1, 1},       {-1, 1, 0},
        {-1000002, 1, -1000001}, {5, 1000002, 4}, {1000002, 1000002, 1000001},
        {-3, 1000002, 999999},   {7, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " + " << c.value);
        int x = c.x;
        SegmentTree::addValue(x, c.value);
        EXPECT_EQ(x, c.expected);
        // The model can only add 1, so it is checked on just those cases.
        if (c.value == 1) {
            std::vector<int> model = {c.x};
            increment(model, 0, 0);
            EXPECT_EQ(model[0], c.expected) << "the model";
        }
    }
}

TEST(SegmentTree, LeafCountIsTheNextPowerOfTwoAndPaddingHoldsOne) {
    struct Case {
        int length, leaves;
    };
    const Case cases[] = {{0, 1},   {1, 1},       {2, 2},          {3, 4},          {4, 4},
                          {5, 8},   {6, 8},       {7, 8},          {8, 8},          {9, 16},
                          {17, 32}, {1000, 1024}, {65537, 131072}, {131072, 131072}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length);
        std::vector<int> a(static_cast<std::size_t>(c.length));
        for (int j = 0; j < c.length; ++j)
            a[static_cast<std::size_t>(j)] = (j % 7) - 3;
        const auto t = build(a);
        // Must stop here on a mismatch, because the checks below use the expected leaf count to
        // index the entries.
        ASSERT_EQ(t->leafCount, c.leaves);
        // Leaves past the sequence hold 1, the neutral factor, so they leave the products above
        // them unchanged. With length 5 there are 8 leaves, and leaves 5, 6 and 7 are padding.
        for (int j = 0; j < c.leaves; ++j)
            ASSERT_EQ(t->nodes[c.leaves + j], j < c.length ? a[static_cast<std::size_t>(j)] : 1)
                << "leaf " << j;
        expectConsistent(*t);
    }
}

TEST(SegmentTree, RootIsTheProductOfTheWholeSequence) {
    std::mt19937 rng(7);
    for (int length : {1, 5, 8, 9, 100, 131072}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        std::vector<int> a(static_cast<std::size_t>(length));
        // The remainder is 0..2000004, so the values cover -1000002..1000002, the full range a
        // reduced element can have.
        for (int& v : a)
            v = static_cast<int>(rng() % 2000005) - 1000002;
        const auto t = build(a);
        EXPECT_EQ(t->nodes[1], product(a, 0, length - 1));
        EXPECT_EQ(t->get(0, length - 1), t->nodes[1]);
    }
}

// Long rows of merges are computed in bulk; they must give the exact remainders
// on the hardest pairs: extreme magnitudes, and products one above or below a
// multiple of MOD (a and its inverse modulo MOD), of every sign.
TEST(SegmentTree, BulkMergesGiveTheExactRemainders) {
    // Square-and-multiply: base is squared once per bit of e and multiplied into r where the bit
    // is set. For base 3 and e = 5 (binary 101), r becomes 3, then 3 * 81 = 243.
    auto power = [](std::int64_t base, std::int64_t e) {
        std::int64_t r = 1;
        for (base %= MOD; e > 0; e >>= 1, base = base * base % MOD)
            if (e & 1)
                r = r * base % MOD;
        return r;
    };
    std::vector<int> a;
    const int extremes[] = {0, 1, -1, 2, -2, 1000002, -1000002, 1000001, -1000001, 999999, -999999};
    // Each pair is pushed as two neighbours starting at an even index, so the two values become
    // siblings and are merged with each other on the lowest level.
    for (int x : extremes) {
        for (int y : extremes) {
            a.push_back(x);
            a.push_back(y);
        }
    }
    std::mt19937 rng(3);
    for (int k = 0; k < 2000; ++k) {
        const int x = 1 + static_cast<int>(rng() % 1000002);
        // MOD is prime, so by Fermat's little theorem x^(MOD - 2) is the inverse of x; x is never
        // 0 here.
        const int inverse = static_cast<int>(power(x, MOD - 2));
        // For x = 2 the inverse is 500002, and 2 * 500002 = 1000004 is one above MOD. The other y
        // is 500001, and 2 * 500001 = 1000002 is one below. A quotient off by one would show in
        // these remainders.
        for (int y : {inverse, MOD - inverse}) {
            a.push_back(x);
            a.push_back(y);
            a.push_back(-x);
            a.push_back(y);
            a.push_back(x);
            a.push_back(-y);
        }
    }
    const auto t = build(a);
    expectConsistent(*t);
    // Leaves i and i + 1 share the parent (leafCount + i) / 2. This compares with the input values
    // themselves, whereas the consistency check relies on what the tree stored as leaves.
    for (std::size_t i = 0; i < a.size(); i += 2)
        ASSERT_EQ(t->nodes[(t->leafCount + static_cast<int>(i)) / 2], times(a[i], a[i + 1]))
            << a[i] << " * " << a[i + 1];
}

TEST(SegmentTree, EmptyAndSingleElementSequences) {
    const auto empty = build({});
    EXPECT_EQ(empty->leafCount, 1);
    EXPECT_EQ(empty->nodes[1], 1);
    // An empty sequence still has one leaf, a padding 1, and position 0 reads it.
    EXPECT_EQ(empty->get(0, 0), 1);

    const auto single = build({1000002});
    EXPECT_EQ(single->leafCount, 1);
    EXPECT_EQ(single->get(0, 0), 1000002);
    single->update(0, 0, 1);
    // 1000002 + 1 is exactly MOD and wraps to 0. With a single leaf, entry 1 is both leaf and
    // root, so the update shows there at once.
    EXPECT_EQ(single->nodes[1], 0);
    single->update(0, 0, 1);
    EXPECT_EQ(single->nodes[1], 1);
    EXPECT_EQ(single->get(0, 0), 1);
}

TEST(SegmentTree, EmptyRangeGivesOneAndChangesNothing) {
    std::vector<int> a(9);
    for (int j = 0; j < 9; ++j)
        a[static_cast<std::size_t>(j)] = 1000002 - j;
    const auto t = build(a);
    // Copies entries 1 to 2 * leafCount - 1, leaves and internal entries alike; index 0 is not
    // part of the tree.
    const std::vector<int> before(t->nodes + 1, t->nodes + 2 * t->leafCount);
    for (int l = 1; l < 9; ++l) {
        for (int r = 0; r < l; ++r) {
            SCOPED_TRACE(testing::Message() << "l " << l << ", r " << r);
            EXPECT_EQ(t->get(l, r), 1);
            t->update(l, r, 1);
            EXPECT_EQ(std::vector<int>(t->nodes + 1, t->nodes + 2 * t->leafCount), before);
        }
    }
}

TEST(SegmentTree, UpdatesInsideTheSequenceLeavePaddingAlone) {
    std::vector<int> a(5, 1000002);
    const auto t = build(a);
    t->update(0, 4, 1);
    EXPECT_EQ(t->get(0, 4), 0);
    EXPECT_EQ(t->nodes[1], 0);
    // Positions 2..4 go from 0 to 1 while 0 and 1 stay 0, so the next two queries tell the updated
    // part from the untouched one.
    t->update(2, 4, 1);
    EXPECT_EQ(t->get(0, 1), 0);
    EXPECT_EQ(t->get(2, 4), 1);
    for (int j = 5; j < 8; ++j)
        EXPECT_EQ(t->nodes[8 + j], 1) << "leaf " << j;
    expectConsistent(*t);
}

TEST(SegmentTree, NegativeLeavesMoveTowardZero) {
    const auto t = build({-2, 5, -1000002});
    EXPECT_EQ(t->get(0, 1), -10);
    // Nine times MOD is 9000027, and 10000020 - 9000027 = 999993.
    EXPECT_EQ(t->get(0, 2), 999993);  // 10000020, positive, reduced
    t->update(0, 0, 1);
    EXPECT_EQ(t->get(0, 0), -1);
    EXPECT_EQ(t->get(0, 1), -5);
    t->update(0, 0, 1);
    EXPECT_EQ(t->get(0, 1), 0);
    // The leaves before this are 0, 5 and -1000002; afterwards they are 1, 6 and -1000001.
    t->update(0, 2, 1);
    EXPECT_EQ(t->get(0, 0), 1);
    EXPECT_EQ(t->get(2, 2), -1000001);
}

// Wide ranges, extreme values and long rows of recomputation, against the model.
TEST(SegmentTree, MatchesAPlainVectorUnderRandomRequests) {
    std::mt19937 rng(2024);
    const int extremes[] = {0, 1, -1, 1000002, -1000002, 1000001, -1000001, 2, -2};
    for (int length : {1, 2, 3, 7, 16, 33, 200, 1500}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        std::vector<int> a(static_cast<std::size_t>(length));
        for (int& v : a)
            v = rng() % 3 == 0 ? extremes[rng() % 9] : static_cast<int>(rng() % 2000005) - 1000002;
        const auto t = build(a);
        for (int step = 0; step < 400; ++step) {
            int l = static_cast<int>(rng() % static_cast<unsigned>(length));
            int r = static_cast<int>(rng() % static_cast<unsigned>(length));
            // One time in eight the ends stay as drawn, so some requests have l > r and exercise
            // the empty range for both updates and queries.
            if (rng() % 8 != 0 && l > r)
                std::swap(l, r);
            if (rng() % 2 == 0) {
                t->update(l, r, 1);
                increment(a, l, r);
            } else {
                ASSERT_EQ(t->get(l, r), product(a, l, r)) << "l " << l << ", r " << r;
            }
        }
        // Queries touch only some entries, so the whole tree is checked once more after the last
        // step, and its leaves against the model.
        expectConsistent(*t);
        for (int j = 0; j < length; ++j)
            ASSERT_EQ(t->nodes[t->leafCount + j], a[static_cast<std::size_t>(j)]);
    }
}

// A full-length increment recomputes every level, most of them in long rows.
TEST(SegmentTree, FullCapacityUpdateKeepsEveryEntryConsistent) {
    std::vector<int> a(131072);
    std::mt19937 rng(5);
    for (int& v : a)
        v = static_cast<int>(rng() % 2000005) - 1000002;
    // This element becomes 0 after the increment and forces the root to 0. Any range containing it
    // says nothing about its other factors, so the ranges on either side, 0..16 and 18..131071,
    // are queried separately.
    a[17] = 1000002;
    const auto t = build(a);
    t->update(0, 131071, 1);
    expectConsistent(*t);
    increment(a, 0, 131071);
    EXPECT_EQ(t->get(17, 17), 0);
    EXPECT_EQ(t->nodes[1], 0);
    EXPECT_EQ(t->get(18, 131071), product(a, 18, 131071));
    EXPECT_EQ(t->get(0, 16), product(a, 0, 16));
}

}  // namespace

// ---- the update kernels: every set this CPU runs, called directly ----

namespace {

// The test parameter is an index into SegmentTree::kernelSets. SetUp skips a set whose features
// this CPU lacks before the test body runs, since calling such a kernel could stop the program
// with an illegal instruction.
class Kernels : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        if (!cpu::runs(set().features))
            GTEST_SKIP() << "this CPU does not run the " << set().name << " kernels";
    }
    static const SegmentTree::Kernels& set() { return SegmentTree::kernelSets[GetParam()]; }
};

// Rows of every length up to a few vector widths, at every offset from a cache line: the
// kernels' whole steps, their remainders, and loads that cross lines. Entries around the row
// must stay as they were.
constexpr int longestRow = 70;
// Sixteen 4-byte entries make 64 bytes, so offsets 0..15 from a 64-byte aligned array reach each
// position within a cache line.
constexpr int offsets = 16;
constexpr int guard = 123456;

TEST_P(Kernels, AddRowIncrementsEachEntryAndReducesOnce) {
    const int extremes[] = {-1000002, -1000001, -1, 0, 1, 2, 999999, 1000001, 1000002};
    std::mt19937 rng(11);
    // The longest row at the largest offset ends at index 84 of 87, so at least two guard entries
    // always follow the row and reveal a write past its end.
    alignas(64) int row[offsets + longestRow + 1];
    for (int value : {0, 1, 2, 1000001, 1000002}) {
        for (int count = 0; count <= longestRow; ++count) {
            for (int offset = 0; offset < offsets; ++offset) {
                SCOPED_TRACE(testing::Message()
                             << "value " << value << ", count " << count << ", offset " << offset);
                std::vector<int> expected(std::size(row), guard);
                for (int i = 0; i < count; ++i) {
                    const int x = rng() % 2 == 0 ? extremes[rng() % std::size(extremes)]
                                                 : static_cast<int>(rng() % 2000005) - 1000002;
                    row[offset + i] = x;
                    const int sum = x + value;
                    // The sum is at most 2000004, so one subtraction is enough, and a negative sum
                    // is kept as it is.
                    expected[static_cast<std::size_t>(offset + i)] = sum >= MOD ? sum - MOD : sum;
                }
                std::fill(row, row + offset, guard);
                std::fill(row + offset + count, std::end(row), guard);
                set().add(row + offset, count, value);
                ASSERT_EQ(std::vector<int>(std::begin(row), std::end(row)), expected);
            }
        }
    }
}

// The hardest pairs for the merge's quotient: extreme magnitudes, zeros, and products one
// above or below a multiple of MOD (x times its inverse), of every sign.
TEST_P(Kernels, MergeRowMatchesTheExactRemainder) {
    auto power = [](std::int64_t base, std::int64_t e) {
        std::int64_t r = 1;
        for (; e > 0; e >>= 1, base = base * base % MOD)
            if (e & 1)
                r = r * base % MOD;
        return r;
    };
    const int extremes[] = {0, 1, -1, 2, -2, 999999, -999999, 1000001, -1000001, 1000002, -1000002};
    std::mt19937 rng(13);
    auto pair = [&](int* child) {
        if (rng() % 3 == 0) {
            child[0] = extremes[rng() % std::size(extremes)];
            child[1] = extremes[rng() % std::size(extremes)];
            return;
        }
        const int x = 1 + static_cast<int>(rng() % 1000002);
        const int inverse = static_cast<int>(power(x, MOD - 2));
        child[0] = rng() % 2 == 0 ? x : -x;
        // Both choices are congruent to the inverse of x but have opposite signs. With x = 2 they
        // are 500002 and -500001, giving remainders 1 and -1000002; with -2 they give -1 and
        // 1000002.
        child[1] = rng() % 2 == 0 ? inverse : -(MOD - inverse);
    };
    alignas(64) int child[2 * (offsets + longestRow)];
    alignas(64) int parent[offsets + longestRow + 1];
    for (int round = 0; round < 4; ++round) {
        for (int count = 0; count <= longestRow; ++count) {
            for (int offset = 0; offset < offsets; ++offset) {
                SCOPED_TRACE(testing::Message() << "count " << count << ", offset " << offset);
                // Pairs outside the merged row are filled too, so the kernel is surrounded by
                // plausible values and reading from a shifted position gives wrong parents.
                for (int k = 0; k < offsets + longestRow; ++k)
                    pair(child + 2 * k);
                // Saved because a merge may only read its children; the copy is compared after the
                // call.
                const std::vector<int> children(std::begin(child), std::end(child));
                std::vector<int> expected(std::size(parent), guard);
                for (int k = offset; k < offset + count; ++k)
                    expected[static_cast<std::size_t>(k)] = static_cast<int>(
                        static_cast<std::int64_t>(child[2 * k]) * child[2 * k + 1] % MOD);
                std::fill(std::begin(parent), std::end(parent), guard);
                set().merge(parent + offset, child + 2 * offset, count);
                ASSERT_EQ(std::vector<int>(std::begin(parent), std::end(parent)), expected);
                ASSERT_EQ(std::vector<int>(std::begin(child), std::end(child)), children);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SegmentTree, Kernels,
                         testing::Range(0, static_cast<int>(std::size(SegmentTree::kernelSets))),
                         [](const testing::TestParamInfo<int>& param) {
                             // The set's name becomes part of the test name, so a failure tells
                             // which kernels it came from. GoogleTest needs these names to be
                             // unique and made of letters, digits and underscores.
                             return std::string(SegmentTree::kernelSets[param.param].name);
                         });

// The tree's own choice, compiled in here, is the probe's (e2e::probed_kernel).
TEST(SegmentTree, KernelsAreTheProbesChoice) {
    EXPECT_EQ(SegmentTree::kernels().name, e2e::probed_kernel("troopprod/SegmentTree.h"));
}

}  // namespace
