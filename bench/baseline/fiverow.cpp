// fiverow, the straightforward rendering used as the benchmark baseline.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Reads an N by M board and prints whether five equal cells other than '.' stand in a row, column
// or diagonal. Each such cell is tried as the start of a line going down, down-right, right and
// up-right. The opposite directions need no check, since a line is met from its other end.
int main() {
    freopen("tic-tac-toe.in", "rt", stdin);
    freopen("tic-tac-toe.out", "wt", stdout);
    int N, M;
    scanf("%d%d", &N, &M);
    std::vector<std::string> a(N);
    for (int i = 0; i < N; ++i) {
        char* row;
        // "%ms" makes scanf allocate the row to fit its length; the caller owns it, hence the free
        // once the string has its copy.
        scanf("%ms", &row);
        a[i] = row;
        free(row);
    }
    bool found = false;
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < M; ++j) {
            if (a[i][j] == '.') {
                continue;
            }
            // The fifth cell must still be on the board: with N = 5 only i = 0 passes.
            if (i + 4 < N) {
                bool same = true;
                for (int k = 1; k <= 4; ++k) {
                    if (a[i + k][j] != a[i][j]) {
                        same = false;
                    }
                }
                found = found || same;
                if (j + 4 < M) {
                    same = true;
                    for (int k = 1; k <= 4; ++k) {
                        if (a[i + k][j + k] != a[i][j]) {
                            same = false;
                        }
                    }
                    found = found || same;
                }
            }
            if (j + 4 < M) {
                bool same = true;
                for (int k = 1; k <= 4; ++k) {
                    if (a[i][j + k] != a[i][j]) {
                        same = false;
                    }
                }
                found = found || same;
                // Up-right climbs four rows, so it can start no higher than row 4.
                if (i - 4 >= 0) {
                    same = true;
                    for (int k = 1; k <= 4; ++k) {
                        if (a[i - k][j + k] != a[i][j]) {
                            same = false;
                        }
                    }
                    found = found || same;
                }
            }
        }
    }
    printf(found ? "Yes\n" : "No\n");
    fflush(stdout);
    return 0;
}
