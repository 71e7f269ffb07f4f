// palwindow, the straightforward rendering used as the benchmark baseline.
#include <algorithm>
#include <cstdio>
#include <cstring>

// Finds the longest window of s that becomes a palindrome after at most k deletions, the leftmost
// among equals, and prints its 1-based ends. dp[i][j] holds the fewest deletions for s[i..j].
const int maxn = 5010;
const int INF = 1000000000;

int n, k;
char s[maxn];
int dp[maxn][maxn];

int main() {
    freopen("message.in", "r", stdin);
    freopen("message.out", "w", stdout);
    scanf("%d", &k);
    scanf("%s", s);
    n = strlen(s);
    for (int i = 0; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            dp[i][j] = INF;
        }
    }
    for (int i = 0; i < n; ++i) {
        dp[i][i] = 0;
    }
    // Shorter windows come first, because each entry reads those one and two letters shorter.
    for (int L = 2; L <= n; ++L) {
        for (int i = 0; i <= n - L; ++i) {
            int j = i + L - 1;
            dp[i][j] = std::min(dp[i + 1][j], dp[i][j - 1]) + 1;
            if (s[i] == s[j]) {
                int inner = L == 2 ? 0 : dp[i + 1][j - 1];
                dp[i][j] = std::min(dp[i][j], inner);
            }
        }
    }
    int bs = -1, be = -1;
    for (int L = n; L >= 1 && bs == -1; --L) {
        for (int st = 0; st <= n - L; ++st) {
            if (dp[st][st + L - 1] <= k) {
                bs = st;
                be = st + L - 1;
                break;
            }
        }
    }
    // With no window found, as when k is negative, this prints "0 0".
    printf("%d %d\n", bs + 1, be + 1);
    return 0;
}
