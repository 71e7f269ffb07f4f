// Micro-benchmarks of SegmentTree's operations at the full capacity of
// 131072 values, on the range shapes of the troopprod workloads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "SegmentTree.h"

namespace {

// A power of two, 2^17: the kernel benchmarks take the leaves as the row starting at nodes +
// capacity and their parents as the row at nodes + capacity / 2.
constexpr int capacity = 131072;

struct Lcg {
    std::uint64_t state;
    // Gives 0 to bound - 1; bound must be above 0. The shift keeps the upper 31 bits, since the
    // low bits of a generator modulo 2^64 repeat with short periods.
    int below(int bound) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(bound));
    }
};

std::vector<int> values() {
    Lcg rng{1};
    std::vector<int> a(capacity);
    for (int& v : a) {
        // The draw is 0 to 2 * MOD - 2, so the values run from -(MOD - 1) to MOD - 1.
        v = rng.below(2 * MOD - 1) - (MOD - 1);
    }
    return a;
}

// Pairs l <= r: uniform over the whole sequence, or of length 1 to maxLen.
std::vector<std::pair<int, int>> ranges(int count, int maxLen) {
    Lcg rng{2};
    std::vector<std::pair<int, int>> out(static_cast<std::size_t>(count));
    for (auto& [l, r] : out) {
        if (maxLen == 0) {
            l = rng.below(capacity);
            r = rng.below(capacity);
            if (l > r) {
                std::swap(l, r);
            }
        } else {
            int len = 1 + rng.below(maxLen);
            // Leaves room for the whole range: with len 1000, l is at most 130072 and r at most
            // 131071, the last index. maxLen must not exceed capacity.
            l = rng.below(capacity - len + 1);
            r = l + len - 1;
        }
    }
    return out;
}

void BM_Construct(benchmark::State& state) {
    const auto a = values();
    auto tree = std::make_unique<SegmentTree>(a);
    for (auto _ : state) {
        // Rebuilds the tree in storage allocated once, so the loop does not time the allocation of
        // the tree object.
        new (tree.get()) SegmentTree(a);
        benchmark::DoNotOptimize(tree->nodes[1]);
    }
    state.SetItemsProcessed(state.iterations() * capacity);
}
BENCHMARK(BM_Construct);

void BM_GetRandomRange(benchmark::State& state) {
    auto tree = std::make_unique<SegmentTree>(values());
    const auto rs = ranges(1 << 16, 0);
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps i round the list without a division, which works only while the number of
        // ranges is a power of two, here 65536.
        const auto& [l, r] = rs[i++ & (rs.size() - 1)];
        benchmark::DoNotOptimize(tree->get(l, r));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetRandomRange);

// Increments of length 1 to maxLen (0: uniform random ranges).
void BM_Update(benchmark::State& state) {
    auto tree = std::make_unique<SegmentTree>(values());
    const auto rs = ranges(1 << 12, static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [l, r] = rs[i++ & (rs.size() - 1)];
        // Increments pile up over the rounds, since the tree is not rebuilt between them.
        tree->update(l, r, 1);
        benchmark::DoNotOptimize(tree->nodes[1]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Update)->Arg(1)->Arg(1000)->Arg(0);

// Each set of update kernels on the leaves of a full tree: the increments over all of them,
// or the merge of their parents' row. The argument indexes SegmentTree::kernelSets.
const SegmentTree::Kernels* kernelSet(benchmark::State& state) {
    const SegmentTree::Kernels& set = SegmentTree::kernelSets[state.range(0)];
    state.SetLabel(set.name);
    // SkipWithError marks the run but does not leave the function, so callers must return on null
    // before they call a kernel.
    if (!cpu::runs(set.features)) {
        state.SkipWithError("this CPU does not run these kernels");
        return nullptr;
    }
    return &set;
}

void BM_AddRow(benchmark::State& state) {
    const SegmentTree::Kernels* set = kernelSet(state);
    if (set == nullptr) {
        return;
    }
    auto tree = std::make_unique<SegmentTree>(values());
    for (auto _ : state) {
        set->add(tree->nodes + capacity, capacity, 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * capacity);
}
BENCHMARK(BM_AddRow)->DenseRange(0, std::size(SegmentTree::kernelSets) - 1);

void BM_MergeRow(benchmark::State& state) {
    const SegmentTree::Kernels* set = kernelSet(state);
    if (set == nullptr) {
        return;
    }
    auto tree = std::make_unique<SegmentTree>(values());
    for (auto _ : state) {
        // The count passed is that of the parents, 65536, not of the 131072 leaves; the items
        // reported below are parents too.
        set->merge(tree->nodes + capacity / 2, tree->nodes + capacity, capacity / 2);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * capacity / 2);
}
BENCHMARK(BM_MergeRow)->DenseRange(0, std::size(SegmentTree::kernelSets) - 1);

}  // namespace

BENCHMARK_MAIN();
