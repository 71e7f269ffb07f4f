// Segment tree of products modulo MOD over a sequence of signed values, in heap
// order in one fixed array: entry 1 is the root, entry i has children 2i and
// 2i + 1, and position j of the sequence is the leaf at entry leafCount + j.
//
// All arithmetic uses remainders of truncating signed division: a negative
// product keeps its sign (-1000002 * 1000002 gives -1), and an increment that
// takes a value to MOD or above subtracts MOD once, with no lower bound.
//
// Contract: at most 131072 values (2 * leafCount entries must fit in nodes),
// each within -1000002..1000002; positions 0 <= l, r < leafCount, l > r being
// the empty range; increments within 0..1000002.
//
// Cost: construction O(leafCount); get O(log leafCount); update
// O((r - l + 1) + log leafCount). Memory: the fixed node array, 1.6 MB.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

constexpr int maxn = 100010;
constexpr int MOD = 1000003;
static_assert(2 * 131072 <= 4 * maxn, "nodes holds the 2 * 131072 entries of a full tree");

class SegmentTree {
  public:
    int nodes[4 * maxn];
    int leafCount;

    explicit SegmentTree(const std::vector<int>& a) {
        assert(a.size() <= 131072);
        const int n = static_cast<int>(a.size());
        leafCount = 1;
        while (leafCount < n)
            leafCount *= 2;
        for (int j = 0; j < leafCount; ++j)
            nodes[leafCount + j] = j < n ? a[j] : 1;
        for (int level = leafCount / 2; level >= 1; level /= 2)
            mergeRow(level, 2 * level - 1);
    }

    // (a * b) reduced modulo MOD; the result has the sign of the product.
    static int mergeValues(const int& a, const int& b) {
        return reduce(static_cast<std::int64_t>(a) * b);
    }

    static void addValue(int& x, int value) {
        x += value;
        if (x >= MOD)
            x -= MOD;
    }

    // Product of positions l..r modulo MOD; 1 when l > r.
    int get(int l, int r) const {
        assert(0 <= l && l < leafCount && 0 <= r && r < leafCount);
        // Entry indices in 64 bits, which index nodes with no widening step.
        std::int64_t lo = std::int64_t{l} + leafCount;
        std::int64_t hi = std::int64_t{r} + leafCount;
        // The entries covering the range are gathered first, each one read and
        // kept or not by its position, with no branch on that. Every remainder
        // taken is that of the exact product so far, so they can then be
        // multiplied in any grouping: two at a time onto each of two
        // accumulators (three factors below 2^20 in magnitude stay below 2^60).
        int taken[2 * 32 + 4];
        int* next = taken;  // where the next entry goes
        while (lo < hi) {
            *next = nodes[lo];
            next += lo & 1;
            *next = nodes[hi];
            next += ~hi & 1;
            // An odd lo moves past its entry and an even hi before its own,
            // then both go up a level.
            lo = (lo + 1) >> 1;
            hi = (hi - 1) >> 1;
        }
        *next = nodes[lo];
        next += lo == hi;
        for (int i = 0; i < 3; ++i)
            next[i] = 1;
        const std::int64_t count = next - taken;
        std::int64_t left = 1, right = 1;
        for (std::int64_t i = 0; i < count; i += 4) {
            left = reduce(left * (static_cast<std::int64_t>(taken[i]) * taken[i + 1]));
            right = reduce(right * (static_cast<std::int64_t>(taken[i + 2]) * taken[i + 3]));
        }
        return reduce(left * right);
    }

    // Adds value to every position l..r, then recomputes the entries above them.
    void update(int l, int r, int value) {
        assert(0 <= l && l < leafCount && 0 <= r && r < leafCount);
        assert(0 <= value && value < MOD);
        l += leafCount;
        r += leafCount;
        for (int i = l; i <= r; ++i)
            addValue(nodes[i], value);
        l >>= 1;
        r >>= 1;
        while (l < r) {
            mergeRow(l, r);
            l >>= 1;
            r >>= 1;
        }
        // One entry a level from here to the root: its new value is carried up
        // rather than read back, two levels a step. The grandparent is the
        // remainder of the exact product of the entry and the two siblings on
        // the way, so it is taken straight from the entry, beside the parent.
        // (l > r here only for an empty range, which changed nothing.)
        if (l == 0 || l > r)
            return;
        int v = mergeValues(nodes[2 * l], nodes[2 * l + 1]);
        nodes[l] = v;
        int i = l;
        for (; i > 3; i >>= 2) {
            const std::int64_t siblings =
                static_cast<std::int64_t>(nodes[i ^ 1]) * nodes[(i >> 1) ^ 1];
            nodes[i >> 1] = mergeValues(v, nodes[i ^ 1]);
            v = reduce(v * siblings);
            nodes[i >> 2] = v;
        }
        if (i > 1)
            nodes[1] = mergeValues(v, nodes[i ^ 1]);
    }

  private:
    static int reduce(std::int64_t p) { return static_cast<int>(p % MOD); }

    // Entries from..to of one level receive the merge of their two children.
    void mergeRow(int from, int to) {
        if (to - from < 8) {
            for (int i = from; i <= to; ++i)
                nodes[i] = mergeValues(nodes[2 * i], nodes[2 * i + 1]);
            return;
        }
        // The same remainders through doubles, which the compiler can vectorise:
        // |a * b| < 2^40 is exact, and as a * b is never a nonzero multiple of the
        // prime MOD, p / MOD lies at least 1 / MOD from an integer, far beyond the
        // rounding error of p * inverse, so the truncated quotient is exact.
        constexpr double inverse = 1.0 / MOD;
        // Whole groups of four, which this level of at least eight entries
        // holds: an entry whose children did not change merges to its own value.
        from &= ~3;
        to |= 3;
        const int* child = nodes + 2 * from;
        int* parent = nodes + from;
        const int count = to - from + 1;
        for (int k = 0; k < count; ++k) {
            const double p = static_cast<double>(child[2 * k]) * child[2 * k + 1];
            const double q = static_cast<double>(static_cast<int>(p * inverse));
            parent[k] = static_cast<int>(p - q * MOD);
        }
    }
};
