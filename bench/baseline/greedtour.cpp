// greedtour, the straightforward rendering used as the benchmark baseline.
#include <cstdio>

// Tries every point as the start of a greedy walk that goes on to the nearest unvisited point, and
// prints the smallest sum of squared step lengths. The walk does not return to its start. make_dst
// must run before the first dfs, and used must be cleared before each walk.
int n;
int x[500], y[500];
long long dst[500][500];
int used[500];

void make_dst() {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            int dx = x[i] - x[j];
            int dy = y[i] - y[j];
            dst[i][j] = dx * dx + dy * dy;
        }
    }
}

long long dfs(int v) {
    used[v] = 1;
    int best = -1;
    for (int i = 0; i < n; ++i) {
        if (used[i] != 0) {
            continue;
        }
        // Strict comparison: among equally near points the lowest index wins, which can change the
        // rest of the walk.
        if (best == -1 || dst[v][i] < dst[v][best]) {
            best = i;
        }
    }
    if (best == -1) {
        return 0;
    }
    return dst[v][best] + dfs(best);
}

int main() {
    freopen("problem.in", "r", stdin);
    freopen("problem.out", "w", stdout);
    scanf("%d", &n);
    for (int i = 0; i < n; ++i) {
        scanf("%d%d", &x[i], &y[i]);
    }
    make_dst();
    long long ans = 1000000000000000000LL;
    for (int s = 0; s < n; ++s) {
        for (int i = 0; i < n; ++i) {
            used[i] = 0;
        }
        long long t = dfs(s);
        if (t < ans) {
            ans = t;
        }
    }
    printf("%lld", ans);
    return 0;
}
