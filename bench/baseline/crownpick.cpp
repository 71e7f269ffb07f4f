// crownpick, the straightforward rendering used as the benchmark baseline.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

int main() {
    freopen("kings.in", "r", stdin);
    freopen("kings.out", "w", stdout);
    const std::string names[3] = {"Joffrey", "Robb", "Stannis"};
    int a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        scanf("%d", &a[i]);
    }
    for (int i = 0; i < 3; ++i) {
        scanf("%d", &b[i]);
    }
    // The products in 64 bits: two ints can multiply past int.
    long long best = 0;
    for (int i = 0; i < 3; ++i) {
        best = std::max(best, (long long)a[i] * b[i]);
    }
    std::vector<std::string> winners;
    for (int i = 0; i < 3; ++i) {
        if ((long long)a[i] * b[i] == best) {
            winners.push_back(names[i]);
        }
    }
    for (int p = 0; p < (int)winners.size() - 1; ++p) {
        printf("%s ", winners[p].c_str());
    }
    // All three products negative: nobody reaches 0 and the line stays empty.
    if (!winners.empty()) {
        printf("%s", winners.back().c_str());
    }
    printf("\n");
    fflush(stdout);
    return 0;
}
