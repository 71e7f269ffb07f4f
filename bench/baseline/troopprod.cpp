// troopprod, the straightforward rendering used as the benchmark baseline.
#include <cstdio>
#include <vector>

// Answers range products modulo MOD and adds 1 to ranges, using a segment tree stored as an array:
// node i has children 2 * i and 2 * i + 1, and the leaves start at leafCount. Every inner node
// must equal the product of its children before get runs, so update rebuilds the ancestors of what
// it changed.
const int maxn = 100010;
const int MOD = 1000003;

class SegmentTree {
  public:
    explicit SegmentTree(const std::vector<int>& a) {
        int n = a.size();
        leafCount = 1;
        while (leafCount < n) {
            leafCount *= 2;
        }
        for (int j = 0; j < leafCount; ++j) {
            // Padding leaves hold 1, which leaves any product unchanged.
            nodes[leafCount + j] = j < n ? a[j] : 1;
        }
        for (int i = leafCount - 1; i >= 1; --i) {
            nodes[i] = mergeValues(nodes[2 * i], nodes[2 * i + 1]);
        }
    }

    // Climbs from both ends of the inclusive range, taking a node when its parent would reach
    // outside. With leafCount 4, get(0, 2) starts at nodes 4 and 6, takes 6, then meets at node 2,
    // which covers the first two values.
    int get(int l, int r) {
        l += leafCount;
        r += leafCount;
        int left = 1;
        int right = 1;
        while (l < r) {
            if (l % 2 == 1) {
                left = mergeValues(left, nodes[l]);
                ++l;
            }
            if (r % 2 == 0) {
                right = mergeValues(nodes[r], right);
                --r;
            }
            l >>= 1;
            r >>= 1;
        }
        if (l == r) {
            left = mergeValues(left, nodes[l]);
        }
        return mergeValues(left, right);
    }

    // Changes each leaf in the range itself, with no deferred additions, so the cost grows with
    // the range length.
    void update(int l, int r, int value) {
        l += leafCount;
        r += leafCount;
        for (int i = l; i <= r; ++i) {
            addValue(nodes[i], value);
        }
        l >>= 1;
        r >>= 1;
        // Each pass rebuilds one level from the one below it; l reaches 0 just after the root,
        // node 1.
        while (l != 0) {
            for (int i = l; i <= r; ++i) {
                nodes[i] = mergeValues(nodes[2 * i], nodes[2 * i + 1]);
            }
            l >>= 1;
            r >>= 1;
        }
    }

  private:
    int mergeValues(const int& a, const int& b) { return (long long)a * b % MOD; }

    // One subtraction is enough because x starts below MOD and value is at most MOD.
    void addValue(int& x, int value) {
        x += value;
        if (x >= MOD) {
            x -= MOD;
        }
    }

    int nodes[4 * maxn];
    int leafCount;
};

int main() {
    freopen("army.in", "r", stdin);
    freopen("army.out", "w", stdout);
    int n;
    scanf("%d", &n);
    std::vector<int> a(n);
    for (int i = 0; i < n; ++i) {
        scanf("%d", &a[i]);
        a[i] %= MOD;
    }
    SegmentTree tree(a);
    int q;
    scanf("%d", &q);
    for (int i = 0; i < q; ++i) {
        int type, l, r;
        scanf("%d%d%d", &type, &l, &r);
        // Requests count positions from 1, the tree from 0.
        --l;
        --r;
        if (type == 0) {
            tree.update(l, r, 1);
        } else {
            printf("%d\n", tree.get(l, r));
        }
    }
    return 0;
}
