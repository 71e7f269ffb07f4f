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
//
// An update's leaf increments and row merges run on kernels chosen once for the
// CPU: on x86-64 AVX-512, AVX2 or the portable loops, elsewhere the portable
// loops alone, each giving the same entries.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

// ---- block: interface: cpu ----
// The CPU features a kernel chosen at run time may need, as __builtin_cpu_supports names them. A
// row of a table of kernels is {"NAME", "FEATURES", ...}: FEATURES are the names it needs, split
// by spaces ("avx2 fma"); the table is constexpr, so that a name not listed here does not
// compile. Inline, so that a header may hold the pieces "interface: cpu" and "cpu".
namespace cpu {
constexpr const char* names[] = {"avx2", "fma", "avx512f", "avx512dq", "avx512bw"};
constexpr unsigned unknown = ~0u;

// The features that `list` names, as bits in the order of `names`; `unknown` when it names
// another.
constexpr unsigned parse(const char* list) {
    unsigned bits = 0;
    for (const char* at = list; *at != '\0';) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        unsigned bit = unknown;
        for (unsigned i = 0; i < std::size(names) && bit == unknown; ++i) {
            const char* a = at;
            const char* b = names[i];
            while (*b != '\0' && *a == *b) {
                ++a;
                ++b;
            }
            if (*b == '\0' && (*a == ' ' || *a == '\0'))
                bit = 1u << i;
        }
        if (bit == unknown)
            return unknown;
        bits |= bit;
        while (*at != ' ' && *at != '\0')
            ++at;
    }
    return bits;
}

// What a kernel needs: the names and their bits. An unknown name throws, which a constant
// expression cannot.
struct Features {
    const char* list;
    unsigned bits;
    constexpr Features(const char* named) : list(named), bits(parse(named)) {
        if (bits == unknown)
            throw "unknown CPU feature";
    }
};

inline unsigned offered();  // the features this CPU offers, as bits in the order of `names`

inline bool runs(const Features& needed) {
    return (offered() & needed.bits) == needed.bits;
}

// The first row of `table` (fastest first, each with its `features`) that this CPU runs; the
// last row needs none, so that every CPU runs it.
template <class Kernel, std::size_t count>
const Kernel& first(const Kernel (&table)[count]) {
    for (const Kernel& kernel : table)
        if (runs(kernel.features))
            return kernel;
    return table[count - 1];
}
}  // namespace cpu

// ---- end of block ----

constexpr int maxn = 100010;
constexpr int MOD = 1000003;
static_assert(2 * 131072 <= 4 * maxn, "nodes holds the 2 * 131072 entries of a full tree");

class SegmentTree {
  public:
    // Aligned to a cache line: the sixteen children of eight parents from an entry that is a
    // multiple of eight are then one line.
    alignas(64) int nodes[4 * maxn];
    int leafCount;

    explicit SegmentTree(const std::vector<int>& a) {
        assert(a.size() <= 131072);
        const int n = static_cast<int>(a.size());
        leafCount = 1;
        while (leafCount < n)
            leafCount *= 2;
        for (int j = 0; j < leafCount; ++j)
            nodes[leafCount + j] = j < n ? a[static_cast<std::size_t>(j)] : 1;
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
        kernels().add(nodes + l, r - l + 1, value);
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
        // Whole groups of eight, which this level of at least sixteen entries holds: an entry
        // whose children did not change merges to its own value.
        from &= ~7;
        to |= 7;
        kernels().merge(nodes + from, nodes + 2 * from, to - from + 1);
    }

  public:
    // The portable loops of the update's kernels, which every set below builds on. A row may have
    // any length and need not be aligned.

    // x[0..count) each gain value, reduced once: one loop, compiled for every target below.
    [[gnu::always_inline]] static void addRowBody(int* x, int count, int value) {
        for (int i = 0; i < count; ++i)
            addValue(x[i], value);
    }

    // parent[k] = mergeValues(child[2k], child[2k + 1]) for k < count, through doubles, which
    // vectorise: p = a * b is exact (|p| < 2^40), and as it is never a nonzero multiple of the
    // prime MOD, p / MOD lies at least 1 / MOD from an integer, far beyond the rounding error
    // of p * inverse (below 2^-32), so its truncation q is the exact quotient. q * MOD < 2^40
    // is exact too, and so is p - q * MOD, fused or not: the remainder, with the sign of p.
    [[gnu::always_inline]] static void mergeRowBody(int* __restrict parent,
                                                    const int* __restrict child, int count) {
        constexpr double inverse = 1.0 / MOD;
        for (int k = 0; k < count; ++k) {
            const double p = static_cast<double>(child[2 * k]) * child[2 * k + 1];
            const double q = static_cast<double>(static_cast<int>(p * inverse));
            parent[k] = static_cast<int>(p - q * MOD);
        }
    }

    // One set of the update's kernels, and the CPU features it needs.
    struct Kernels {
        const char* name;
        cpu::Features features;
        void (*add)(int* x, int count, int value);
        void (*merge)(int* parent, const int* child, int count);
    };

    // Every set, fastest first; the last is the portable loops, which every CPU runs.
    static const Kernels kernelSets[];

    // The first set this CPU runs, chosen once, at the first call.
    static const Kernels& kernels();
};

namespace segment_tree_kernels {

inline void addRowPortable(int* x, int count, int value) {
    SegmentTree::addRowBody(x, count, value);
}
inline void mergeRowPortable(int* parent, const int* child, int count) {
    SegmentTree::mergeRowBody(parent, child, count);
}

}  // namespace segment_tree_kernels

// Everything specific to x86-64 stands below: the vector kernels and the table that offers them.
// Other machines run the portable loops, which GCC vectorises for them at -O3.
#if defined(__x86_64__)
#include <immintrin.h>

namespace segment_tree_kernels {

// ---- addition: AVX-512 leaf increments (troopprod-alternating: 32 -> 20 ms) ----
[[gnu::target("avx512f,avx512dq")]] inline void addRowAvx512(int* x, int count, int value) {
    SegmentTree::addRowBody(x, count, value);
}

// ---- addition: AVX-512 row merge, 8 entries a step (troopprod-alternating: 93 -> 32 ms) ----
// The arithmetic of mergeRowBody, with each pair of children read as one 64-bit lane: its
// two halves multiply into the exact 64-bit product (vpmuldq), which converts to double
// exactly; the quotient is truncated as a double (vrndscalepd) and p - q * MOD is one
// fused step, each exact as argued there.
// (GCC 12 warns on the intrinsics' own placeholder operands, its bug 105593; clang does not.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
[[gnu::target("avx512f,avx512dq")]] inline void mergeRowAvx512(int* parent, const int* child,
                                                               int count) {
    const __m512d inverse = _mm512_set1_pd(1.0 / MOD);
    const __m512d mod = _mm512_set1_pd(MOD);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m512i pairs = _mm512_loadu_si512(child + 2 * k);
        const __m512i products = _mm512_mul_epi32(pairs, _mm512_srli_epi64(pairs, 32));
        const __m512d p = _mm512_cvtepi64_pd(products);
        const __m512d q =
            _mm512_roundscale_pd(_mm512_mul_pd(p, inverse), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256i rest = _mm512_cvttpd_epi32(_mm512_fnmadd_pd(q, mod, p));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(parent + k), rest);
    }
    SegmentTree::mergeRowBody(parent + k, child + 2 * k, count - k);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// ---- addition: AVX2 leaf increments (troopprod-alternating: 51 -> 39 ms) ----
[[gnu::target("avx2,fma")]] inline void addRowAvx2(int* x, int count, int value) {
    SegmentTree::addRowBody(x, count, value);
}

// ---- addition: AVX2 row merge, 4 entries a step (troopprod-alternating: 93 -> 51 ms) ----
// As the AVX-512 merge, but AVX2 converts no 64-bit integer to double: added to the bits
// of the double 2^52 + 2^51, a product |p| < 2^51 gives the bits of 2^52 + 2^51 + p, from
// which subtracting 2^52 + 2^51 leaves p, exactly.
[[gnu::target("avx2,fma")]] inline void mergeRowAvx2(int* parent, const int* child, int count) {
    const __m256d inverse = _mm256_set1_pd(1.0 / MOD);
    const __m256d mod = _mm256_set1_pd(MOD);
    const __m256d magic = _mm256_set1_pd(6755399441055744.0);  // 2^52 + 2^51
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const __m256i pairs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(child + 2 * k));
        const __m256i products = _mm256_mul_epi32(pairs, _mm256_srli_epi64(pairs, 32));
        const __m256d p = _mm256_sub_pd(
            _mm256_castsi256_pd(_mm256_add_epi64(products, _mm256_castpd_si256(magic))), magic);
        const __m256d q =
            _mm256_round_pd(_mm256_mul_pd(p, inverse), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m128i rest = _mm256_cvttpd_epi32(_mm256_fnmadd_pd(q, mod, p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(parent + k), rest);
    }
    SegmentTree::mergeRowBody(parent + k, child + 2 * k, count - k);
}

}  // namespace segment_tree_kernels

inline constexpr SegmentTree::Kernels SegmentTree::kernelSets[] = {
    {"avx512", "avx512f avx512dq", segment_tree_kernels::addRowAvx512,
     segment_tree_kernels::mergeRowAvx512},
    {"avx2", "avx2 fma", segment_tree_kernels::addRowAvx2, segment_tree_kernels::mergeRowAvx2},
    {"portable", "", segment_tree_kernels::addRowPortable, segment_tree_kernels::mergeRowPortable},
};
#else
inline constexpr SegmentTree::Kernels SegmentTree::kernelSets[] = {
    {"portable", "", segment_tree_kernels::addRowPortable, segment_tree_kernels::mergeRowPortable},
};
#endif

inline const SegmentTree::Kernels& SegmentTree::kernels() {
    static const Kernels& chosen = cpu::first(kernelSets);
    return chosen;
}

// ---- block: cpu ----
inline unsigned cpu::offered() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    // In the order of `names`.
    const bool offers[] = {
        __builtin_cpu_supports("avx2") != 0,     __builtin_cpu_supports("fma") != 0,
        __builtin_cpu_supports("avx512f") != 0,  __builtin_cpu_supports("avx512dq") != 0,
        __builtin_cpu_supports("avx512bw") != 0,
    };
    static_assert(std::size(offers) == std::size(names), "a probe for every name");
    unsigned bits = 0;
    for (unsigned i = 0; i < std::size(names); ++i)
        bits |= offers[i] ? 1u << i : 0u;
    return bits;
#else
    return 0;  // kernels of their own are x86-64's alone
#endif
}

// ---- end of block ----
