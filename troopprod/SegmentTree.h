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

#include <cstdint>
#include <vector>

constexpr int maxn = 100010;
constexpr int MOD = 1000003;

class SegmentTree {
  public:
    int nodes[4 * maxn];
    int leafCount;

    explicit SegmentTree(const std::vector<int>& a) {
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
        l += leafCount;
        r += leafCount;
        // Each remainder taken is that of the exact product so far, so entries
        // can be gathered two levels at a time before one remainder (three
        // factors below 2^20 in magnitude stay below 2^60) with the same result.
        int left = 1, right = 1;
        while (l < r) {
            int takeLeft = l & 1, takeRight = ~r & 1;
            const std::int64_t left1 = entryOrOne(l, takeLeft);
            const std::int64_t right1 = entryOrOne(r, takeRight);
            l = (l + takeLeft) >> 1;
            r = (r - takeRight) >> 1;
            if (l >= r) {
                left = reduce(left * left1);
                right = reduce(right1 * right);
                break;
            }
            takeLeft = l & 1;
            takeRight = ~r & 1;
            const std::int64_t left2 = entryOrOne(l, takeLeft);
            const std::int64_t right2 = entryOrOne(r, takeRight);
            l = (l + takeLeft) >> 1;
            r = (r - takeRight) >> 1;
            left = reduce(left * (left1 * left2));
            right = reduce((right2 * right1) * right);
        }
        if (l == r)
            left = mergeValues(left, nodes[l]);
        return mergeValues(left, right);
    }

    // Adds value to every position l..r, then recomputes the entries above them.
    void update(int l, int r, int value) {
        l += leafCount;
        r += leafCount;
        for (int i = l; i <= r; ++i)
            addValue(nodes[i], value);
        l >>= 1;
        r >>= 1;
        while (l != 0) {
            mergeRow(l, r);
            l >>= 1;
            r >>= 1;
        }
    }

  private:
    static int reduce(std::int64_t p) { return static_cast<int>(p % MOD); }

    // Entry i when take is 1, the neutral factor 1 when take is 0; the entry is
    // read either way, so there is no branch to mispredict.
    int entryOrOne(int i, int take) const { return 1 + ((nodes[i] - 1) & -take); }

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
        // rounding error of p * kInverse, so the truncated quotient is exact.
        constexpr double kInverse = 1.0 / MOD;
        const int* child = nodes + 2 * from;
        int* parent = nodes + from;
        const int count = to - from + 1;
        for (int k = 0; k < count; ++k) {
            const double p = static_cast<double>(child[2 * k]) * child[2 * k + 1];
            const double q = static_cast<double>(static_cast<int>(p * kInverse));
            parent[k] = static_cast<int>(p - q * MOD);
        }
    }
};
