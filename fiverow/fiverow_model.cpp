// What fiverow answers: "Yes" when five equal cells other than '.' stand in a line down a column,
// along a row or along either diagonal within the first M columns, else "No".
#include "fiverow_model.h"

#include "model.h"

#include <algorithm>

namespace model {
namespace {
// Reads and checks all N rows before looking for a line, so a short or absent row is an error even
// when earlier rows already hold five equal cells. Only N is refused when negative; with M zero or
// below the rows are still read, no column is scanned and the answer is "No".
Verdict reference(const std::string& in) {
    Reader r(in);
    MODEL_READ_INT(r, rows, "N", {});
    MODEL_READ_INT(r, cols, "M", {});
    if (rows < 0)
        return error("N = " + num(rows) + " is negative");
    std::vector<std::string> b;
    for (std::int32_t i = 0; i < rows; ++i) {
        auto w = r.word();
        if (!w)
            return error("row " + num(i + 1) + ": the end of the input");
        // Without the test for cols > 0, M = -1 would turn into a huge size_t and every row would
        // count as too short.
        if (cols > 0 && w->size() < static_cast<std::size_t>(cols))
            return error("row " + num(i + 1) + " is shorter than M");
        b.push_back(std::move(*w));
    }
    auto at = [&](std::int64_t i, std::int64_t j) {
        return b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    };
    bool found = false;
    for (std::int64_t i = 0; i < rows; ++i) {
        for (std::int64_t j = 0; j < cols; ++j) {
            const char c = at(i, j);
            if (c == '.')
                continue;
            // Compares the four cells after (i, j) with c and checks no bounds itself, so each
            // call must first make sure that the fourth step stays on the board.
            auto line = [&](int di, int dj) {
                for (int k = 1; k <= 4; ++k)
                    if (at(i + di * k, j + dj * k) != c)
                        return false;
                return true;
            };
            if (i + 4 < rows) {
                found = found || line(1, 0);
                if (j + 4 < cols)
                    found = found || line(1, 1);
            }
            // Four directions are enough, since a line read backwards is the same line. A rising
            // diagonal is found from its lower left end, hence i - 4 >= 0: on five rows only i = 4
            // qualifies.
            if (j + 4 < cols) {
                found = found || line(0, 1);
                if (i - 4 >= 0)
                    found = found || line(-1, 1);
            }
        }
    }
    return answer(found ? fiverow::five_in_a_line : fiverow::none);
}

bool form(const std::string& out) {
    return out == fiverow::five_in_a_line || out == fiverow::none;
}

std::string generate(Rng& rng) {
    const long long rows = between(rng, 0, 9), cols = between(rng, -1, 9);
    const long long marks = between(rng, 1, 3);
    std::string s = num(rows) + " " + num(cols) + "\n";
    const std::string alphabet = ".xoX1";
    for (long long i = 0; i < rows; ++i) {
        const long long len =
            std::max(0LL, cols) + (between(rng, 0, 4) == 0 ? between(rng, 0, 3) : 0);
        std::string row;
        for (long long j = 0; j < len; ++j)
            row += alphabet[static_cast<std::size_t>(between(rng, 0, marks))];
        // An empty row would vanish between the separators, and the next word would be read in its
        // place.
        if (row.empty())
            row = "x";
        s += row + (between(rng, 0, 5) == 0 ? " " : "\n");
    }
    return s;
}

std::string long_board() {
    std::string s = "700 700\n";
    Rng rng(700);
    for (int i = 0; i < 700; ++i) {
        // One step down, down-right, right or up-right changes i + 2j by 1, 3, 2 or 1. None is a
        // multiple of 5, so any five cells in a line meet every remainder once and include a '.',
        // which keeps the answer "No".
        for (int j = 0; j < 700; ++j)
            s += (i + 2 * j) % 5 == 0 ? '.' : between(rng, 0, 1) ? 'x' : 'o';
        s += '\n';
    }
    return s;
}

}  // namespace

const Model& fiverow_model() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Model model = [] {
        Model m;
        m.name = "fiverow";
        m.seeds = {"5 1\nx\nx\nx\nx\nx\n",
                   "1 5\nxxxxx\n",
                   "1 4\nxxxxx\n",
                   "5 5\nx....\n.x...\n..x..\n...x.\n....x\n",
                   "5 5\n....x\n...x.\n..x..\n.x...\nx....\n",
                   "0 3\n",
                   "2 0\nab\ncd\n",
                   "4 4\nxxxx\nxxxx\nxxxx\nxxxx\n",
                   "6 6\n......\n.oooo.\n.o..o.\n......\n......\n......\n",
                   long_board()};
        m.vocabulary = {"5",     "4",     "6",     "0",     "-1",    ".",     "x",   "X",   "o",
                        "xxxxx", "xxxx.", ".....", "x.x.x", "XXXXx", "11111", "5 5", "1 5", "5 1"};
        m.generate = generate;
        m.form = form;
        m.reference = reference;
        m.integer_slot = {"1 ", "\nxxxxx\n", "M", "fiverow: tic-tac-toe.in: row 1: "};
        // One row of the word's length.
        m.word_around = [](const std::string& word) {
            // M is the word's own length, so the row is never too short and all its cells are
            // examined: "xxxxx" is preceded by "1 5\n".
            return std::pair<std::string, std::string>(
                "1 " + num(static_cast<long long>(word.size())) + "\n", "\n");
        };
        return m;
    }();
    return model;
}

}  // namespace model
