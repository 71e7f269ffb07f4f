// digitmod, the straightforward rendering used as the benchmark baseline.
#include <cstdio>

// Prints, modulo mod, the n-th smallest number ending in 6 that triples when that 6 moves to the
// front: 10 * y + 6 with y = 6 * (10^K - 3) / 29.
const int mod = 1000000007;

int bin(int a, long long e) {
    if (e == 0) {
        return 1;
    }
    int v = bin(a, e / 2);
    v = (long long)v * v % mod;
    if (e % 2 == 1) {
        v = (long long)v * a % mod;
    }
    return v;
}

int main() {
    freopen("number.in", "r", stdin);
    freopen("number.out", "w", stdout);
    int n;
    scanf("%d", &n);
    int r = 1, t = 0;
    while (r != 3) {
        r = r * 10 % 29;
        ++t;
    }
    // 10^28 leaves 1 modulo 29, so every such K keeps 10^K - 3 divisible by 29.
    long long K = ((long long)n - 1) * 28 + t;
    int c = bin(10, K);
    c = (c + 1000000004) % mod;
    c = 6LL * c % mod;
    // mod is prime, so the power mod - 2 inverts 29.
    int g = bin(29, 1000000005);
    c = (long long)c * g % mod;
    c = (10LL * c + 6) % mod;
    printf("%d\n", c);
    fflush(stdout);
    return 0;
}
