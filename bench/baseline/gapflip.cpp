// gapflip, the straightforward rendering used as the benchmark baseline.
#include <cstdio>

// Sums the free places before each value, v - prev - 1, counting from 1 for the first, and prints
// the winner by parity: 1 3 gives 0 + 1, "First".
int main() {
    freopen("suffixgame.in", "r", stdin);
    freopen("suffixgame.out", "w", stdout);
    int n;
    scanf("%d", &n);
    long long total = 0;
    int prev = 0;
    for (int i = 0; i < n; ++i) {
        int v;
        scanf("%d", &v);
        if (i == 0) {
            total += (long long)v - 1;
        } else {
            total += (long long)v - prev - 1;
        }
        prev = v;
    }
    printf((total & 1) != 0 ? "First\n" : "Second\n");
    return 0;
}
