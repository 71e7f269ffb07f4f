// hoopscore, the straightforward rendering used as the benchmark baseline.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Credits each event's rise in the combined score to the player it names, then prints the player
// with the most points and that total.
int main() {
    freopen("basketball.in", "rt", stdin);
    freopen("basketball.out", "wt", stdout);
    int n;
    scanf("%d", &n);
    std::vector<std::string> names(n);
    for (int i = 0; i < n; ++i) {
        char* word;
        scanf("%ms", &word);
        names[i] = word;
        free(word);
    }
    int m;
    scanf("%d", &m);
    int pa = 0, pb = 0;
    std::vector<int> points(n);
    for (int e = 0; e < m; ++e) {
        int a, b;
        char* word;
        scanf("%d:%d%ms", &a, &b, &word);
        std::string name = word;
        free(word);
        int k = 0;
        // The scan has no end check: it relies on every event naming a listed player.
        while (names[k] != name) {
            ++k;
        }
        // From 2:0 to 2:3 the player gets 5 - 2 = 3.
        points[k] += (a + b) - (pa + pb);
        pa = a;
        pb = b;
    }
    int leader = 0;
    for (int i = 1; i < n; ++i) {
        // On a tie the player listed first stays leader.
        if (points[i] > points[leader]) {
            leader = i;
        }
    }
    printf("%s %d\n", names[leader].c_str(), points[leader]);
    return 0;
}
