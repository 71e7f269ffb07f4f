#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "e2e.h"
#include "fiverow_model.h"
#include "model.h"

namespace {

using e2e::Case;

const std::string yes = model::fiverow::five_in_a_line, no = model::fiverow::none;

const e2e::Program fiverow = e2e::program("fiverow");

TEST(Answers, LinesOfFiveInTheFourDirections) {
    e2e::ExpectAnswers(
        fiverow,
        {
            Case{"down a column", "5 1\nx\nx\nx\nx\nx\n", yes},
            Case{"along a row", "1 5\nxxxxx\n", yes},
            Case{"falling diagonal", "5 5\nx....\n.x...\n..x..\n...x.\n....x\n", yes},
            Case{"rising diagonal, seen from the bottom row",
                 "5 5\n....x\n...x.\n..x..\n.x...\nx....\n", yes},
            Case{"a line that does not start at the edge",
                 "7 7\n.......\n.......\n..o....\n...o...\n"
                 "....o..\n.....o.\n......o\n",
                 yes},
            Case{"six in a row", "1 6\nxxxxxx\n", yes},
            Case{"five equal digits", "1 5\n77777\n", yes},
            Case{"bytes outside ASCII are marks", "1 5\n\xff\xff\xff\xff\xff\n", yes},
            Case{"zero bytes are marks", std::string("5 1\n\0\n\0\n\0\n\0\n\0\n", 14), yes},
            Case{"five empty cells", "1 5\n.....\n", no},
            Case{"four in a row", "1 5\nxxxx.\n", no},
            Case{"four down a column", "4 1\nx\nx\nx\nx\n", no},
            Case{"four on a rising diagonal", "4 5\n...x.\n..x..\n.x...\nx....\n", no},
            Case{"one cell differs", "1 5\nxxoxx\n", no},
            Case{"alternating marks", "2 10\nxoxoxoxoxo\noxoxoxoxox\n", no},
            Case{"letter case differs", "1 5\nxxXxx\n", no},
            Case{"too small for any line", "4 4\nxxxx\nxxxx\nxxxx\nxxxx\n", no},
        });
}

TEST(Answers, OnlyColumnsBelowM) {
    e2e::ExpectAnswers(fiverow,
                       {
                           Case{"a row of five with M = 4", "1 4\nxxxxx\n", no},
                           Case{"a row that starts at column 1 with M = 5", "1 5\n.xxxxx\n", no},
                           Case{"the same with M = 6", "1 6\n.xxxxx\n", yes},
                           Case{"a column beyond M", "5 3\n...x\n...x\n...x\n...x\n...x\n", no},
                           Case{"a diagonal that leaves the examined columns",
                                "5 4\nx....\n.x...\n..x..\n...x.\n....x\n", no},
                           Case{"M = 0 still reads the rows", "5 0\nx\nx\nx\nx\nx\n", no},
                           Case{"M negative", "5 -7\nx\nx\nx\nx\nx\n", no},
                           Case{"M = 0 sets no row length", "2 0\na\nb\n", no},
                       });
}

TEST(Answers, RowsAreWords) {
    auto times = [](int count, const std::string& text) {
        std::string all;
        for (int k = 0; k < count; ++k)
            all += text;
        return all;
    };
    e2e::ExpectAnswers(
        fiverow,
        {
            Case{"short words after the N-th row, read many at a time",
                 "20 5\n" + times(20, "xo.ox\n") + times(40, "a\n"), yes},
            Case{"a short word after the N-th row in the same line",
                 "20 3\n" + times(10, "o.o x.x ") + "x .", no},
            Case{"no rows", "0 5\n", no},
            Case{"no rows and nothing after the counts", "0 0", no},
            Case{"no rows, then anything", "0 5 -x", no},
            Case{"carriage returns before line breaks", "5 1\r\nx\r\nx\r\nx\r\nx\r\nx\r\n", yes},
            Case{"all rows on one line", "5 1 x x x x x", yes},
            Case{"no final line break", "1 5\nxxxxx", yes},
            Case{"rows after the N-th are not read", "1 5\n.....\nxxxxx\n", no},
            Case{"a count ends at its first non-digit", "1 5xxxxx\n", yes},
        });
}

TEST(BadInput, CountsAndRows) {
    e2e::ExpectRefusals(
        fiverow,
        {
            Case{"empty input", "", "N: expected an integer, found the end of the input"},
            Case{"no M", "5\n", "M: expected an integer, found the end of the input"},
            Case{"N is a word", "x 5\n", "N: expected an integer, found \"x\""},
            Case{"N too large", "2147483648 1\n", "N: 2147483648 does not fit in 32 bits"},
            Case{"N negative", "-1 5\n", "N = -1 is outside 0..2147483647"},
            Case{"N negative before a missing M", "-2147483648",
                 "N = -2147483648 is outside 0..2147483647"},
            Case{"no rows at all", "2 3\n", "row 1: expected a row, found the end of the input"},
            Case{"fewer than N rows", "3 3\nabc\nabc\n",
                 "row 3: expected a row, found the end of the input"},
            Case{"a count far beyond the rows", "2147483647 1\nx\n",
                 "row 2: expected a row, found the end of the input"},
            Case{"a row shorter than M", "2 3\nabc\nab\n", "row 2: length = 2 is below 3"},
            Case{"a short row after a line of five", "3 5\nxxxxx\nooooo\nab\n",
                 "row 3: length = 2 is below 5"},
            Case{"a short first row", "1 2147483647\nx\n", "row 1: length = 1 is below 2147483647"},
        });
}

// An input file of more than 4 GiB, sparse: its first rows as they are, then zero bytes, which
// are marks. Sizes past 32 bits open and read on every machine; the first row's check refuses
// the input after a few hundred KiB are read.
TEST(BadInput, AFileOfMoreThan4GiB) {
    e2e::ScratchDir dir;
    dir.write("tic-tac-toe.in", "42945 100008\n" + std::string(100008, 'X') + "\nabc\n");
    std::filesystem::resize_file(dir.path() / "tic-tac-toe.in", 4300000000);
    EXPECT_TRUE(e2e::FailsWith(fiverow.run_in(dir),
                               "fiverow: tic-tac-toe.in: row 2: length = 3 is below 100008\n"));
}

// A long first row that ends just before one of the read buffer's edges (256 and 512 KiB), then
// short rows, fewer than N: the rows after the refill are read up to the input's end, not to
// where the buffer ended before.
TEST(BadInput, FewerRowsAfterTheReadEdge) {
    auto input = [](int n, std::size_t row_end, int rows) {
        std::string text = std::to_string(n) + " 5\n";
        text += std::string(row_end - text.size(), '.') + "\n";
        for (int i = 1; i < rows; ++i)
            text += "o....\n";
        return text;
    };
    e2e::ExpectRefusals(
        fiverow, {
                     Case{"5000 rows promised, 1000 there", input(5000, 262114, 1000),
                          "row 1001: expected a row, found the end of the input"},
                     Case{"442 rows promised, 182 there", input(442, 262114, 182),
                          "row 183: expected a row, found the end of the input"},
                     Case{"the first row ends 1 byte before 512 KiB", input(1000, 524287, 400),
                          "row 401: expected a row, found the end of the input"},
                     Case{"the first row ends 16 bytes before 512 KiB", input(1000, 524272, 60),
                          "row 61: expected a row, found the end of the input"},
                 });
}

TEST(FileFailures, AreReported) {
    e2e::ExpectFileFailures(fiverow, "1 5\nxxxxx\n");
}

// Small random boards over few marks, so that lines are neither rare nor certain.
TEST(MatchesModel, SmallRandomBoards) {
    std::mt19937 rng(5150);
    const char* const spaces[] = {"\n", " ", "\r\n", "\t", "\n\n  "};
    auto pick = [&](int limit) { return static_cast<int>(rng() % static_cast<unsigned>(limit)); };
    int lines = 0;
    for (int round = 0; round < 300; ++round) {
        const int n = pick(12);
        const int m = pick(13) - 1;
        const char* const palettes[] = {".xxx", ".x", ".xo", "..xoX"};
        const std::string marks = palettes[pick(4)];
        std::vector<std::string> rows(static_cast<size_t>(n));
        std::string input = std::to_string(n) + (pick(2) ? " " : "\n") + std::to_string(m);
        for (std::string& row : rows) {
            const int length = std::max(m, 1) + (pick(4) == 0 ? pick(4) : 0);
            for (int j = 0; j < length; ++j)
                row += marks[static_cast<size_t>(pick(static_cast<int>(marks.size())))];
            input += spaces[pick(5)] + row;
        }
        if (pick(2))
            input += "\n";
        const std::string answer = model::of("fiverow").reference(input).output;
        lines += answer == yes;
        SCOPED_TRACE(input);
        ASSERT_TRUE(e2e::Answers(fiverow.run(input), answer));
    }
    EXPECT_GT(lines, 60) << "too few boards with a line";
    EXPECT_LT(lines, 240) << "too few boards without one";
}

// A board of more than 2 MiB with no line of five: '.' wherever (i + 2j) mod 5 = 0 breaks
// every line in every direction. One line of 'z' is then placed near the end, in each direction
// in turn, so that rows cross the ends of the program's read blocks.
TEST(Answers, OneLineInALargeBoard) {
    const int n = 1600;
    const int m = 1500;
    std::mt19937 rng(99);
    std::vector<std::string> rows(n, std::string(m, 'x'));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            rows[i][j] = (i + 2 * j) % 5 == 0 ? '.' : rng() % 2 ? 'x' : 'o';
    auto board = [&](const std::vector<std::string>& s, const std::string& gap) {
        std::string input = std::to_string(n) + " " + std::to_string(m) + "\n";
        for (const std::string& row : s)
            input += row + gap;
        return input;
    };
    EXPECT_TRUE(e2e::Answers(fiverow.run(board(rows, "\n")), no));

    const struct {
        const char* name;
        int di, dj;
    } directions[] = {{"down", 1, 0}, {"down-right", 1, 1}, {"right", 0, 1}, {"up-right", -1, 1}};
    for (const auto& d : directions) {
        SCOPED_TRACE(d.name);
        std::vector<std::string> s = rows;
        const int i0 = d.di < 0 ? n - 1 : n - 5;
        for (int k = 0; k < 5; ++k)
            s[static_cast<std::size_t>(i0 + k * d.di)][static_cast<std::size_t>(m - 5 + k * d.dj)] =
                'z';
        EXPECT_TRUE(e2e::Answers(fiverow.run(board(s, "\n")), yes));
        EXPECT_TRUE(e2e::Answers(fiverow.run(board(s, "\r\n" + std::string(700, ' '))), yes));
        // Only four of the five within the examined columns.
        std::string fewer = board(s, "\n");
        fewer.replace(fewer.find(' '), std::to_string(m).size() + 1, " " + std::to_string(m - 1));
        EXPECT_TRUE(e2e::Answers(fiverow.run(fewer), d.dj == 0 ? yes : no));
    }
}

// Rows longer than the program's read block, and whitespace runs longer than it.
TEST(Answers, RowsLongerThanAReadBlock) {
    const std::string wide = std::string(3000000, '.') + "yyyyy";
    const std::string wide_m = std::to_string(wide.size());
    EXPECT_TRUE(e2e::Answers(fiverow.run("1 " + wide_m + "\n" + wide + "\n"), yes));
    EXPECT_TRUE(e2e::Answers(fiverow.run("1 3000004\n" + wide + "\n"), no));
    EXPECT_TRUE(e2e::Answers(fiverow.run("5 1\nq" + std::string(3000000, '\n') + "q\nq\nq" +
                                         std::string(2000000, ' ') + "q"),
                             yes));
    EXPECT_TRUE(e2e::FailsWith(
        fiverow.run("2 " + wide_m + "\n" + wide + "\n" + wide.substr(1)),
        "fiverow: tic-tac-toe.in: row 2: length = 3000004 is below " + wide_m + "\n"));
}

// The board keeps the examined columns of each row: rows far longer than M past 2 MiB, and a
// first row longer than the rest. The cells of the examined columns lie in every row, so a row
// moved or cut on the way shows.
TEST(Answers, BoardsThatOutgrowTheirFirstRoom) {
    auto input = [](const std::vector<std::string>& rows) {
        std::string text = std::to_string(rows.size()) + " 5\n";
        for (const std::string& row : rows)
            text += row + "\n";
        return text;
    };
    const std::string tail(1000000, 'y');  // five 'y's in a row, but beyond column 4
    const std::vector<std::string> longer_rows = {"x....", ".x..." + tail, "..x.." + tail,
                                                  "...x." + tail, "....x" + tail};
    EXPECT_TRUE(e2e::Answers(fiverow.run(input(longer_rows)), yes));
    std::vector<std::string> broken = longer_rows;
    broken[4][4] = 'o';
    EXPECT_TRUE(e2e::Answers(fiverow.run(input(broken)), no));
    broken[4][4] = 'X';
    EXPECT_TRUE(e2e::Answers(fiverow.run(input(broken)), no));

    const std::vector<std::string> longer_first = {std::string("x....") + std::string(3000000, 'z'),
                                                   "x....", "x....", "x....", "x...."};
    EXPECT_TRUE(e2e::Answers(fiverow.run(input(longer_first)), yes));
    broken = longer_first;
    broken[4] = "o....";
    EXPECT_TRUE(e2e::Answers(fiverow.run(input(broken)), no));
}

// Narrow boards of many short rows, the rows a few bytes longer than M now and then, over several
// read blocks, each without a line and with one line at its bottom right, against the model.
TEST(MatchesModel, NarrowBoards) {
    std::mt19937 rng(8);
    for (const std::size_t m : {1u, 4u, 5u, 8u, 9u}) {
        const std::size_t n = 1200000 / (m + 2);
        std::vector<std::string> rows(n);
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < m; ++j)
                rows[i] += (i + 2 * j) % 5 == 0 ? '.' : rng() % 2 ? 'x' : 'o';
            if (rng() % 8 == 0)
                rows[i] += "zzzzz";
        }
        for (const bool line : {false, true}) {
            std::string input = std::to_string(n) + " " + std::to_string(m) + "\n";
            if (line)
                for (std::size_t k = 0; k < 5; ++k)
                    rows[n - 5 + k][m - 1] = 'q';
            for (const std::string& row : rows)
                input += row + (rng() % 16 == 0 ? " \n" : "\n");
            SCOPED_TRACE("M = " + std::to_string(m) + (line ? ", a line" : ", no line"));
            EXPECT_TRUE(
                e2e::Answers(fiverow.run(input), model::of("fiverow").reference(input).output));
            EXPECT_EQ(model::of("fiverow").reference(input).output, line ? yes : no);
        }
    }
}

// Rows of mixed lengths in stretches, so that the program's reading switches between short rows
// taken many at a time and rows taken one at a time: rows of exactly M bytes, a few bytes
// longer, and 16 to 80 bytes longer, over several read buffers, with every kind of whitespace
// between them and now and then a run longer than a row. Each board is checked without a line,
// with one line at a random place, with that line broken by one cell, and with one row cut
// short of M, against the model.
TEST(MatchesModel, ShortRowsOfMixedLengths) {
    std::mt19937 rng(1616);
    auto pick = [&](std::size_t lo, std::size_t hi) { return lo + rng() % (hi - lo + 1); };
    const std::string gaps[] = {"\n", " ", "\r\n", " \t\v\f\r\n", std::string(70, ' ')};
    for (const std::size_t m : {1u, 3u, 5u, 8u, 9u, 12u, 16u, 17u}) {
        std::vector<std::string> rows;
        std::vector<std::string> after;  // the whitespace after each row
        for (std::size_t bytes = 0; bytes < 700000;) {
            const std::size_t kind = pick(0, 2), stretch = pick(1, 40);
            for (std::size_t k = 0; k < stretch; ++k) {
                const std::size_t i = rows.size();
                std::string row;
                for (std::size_t j = 0; j < m; ++j)
                    row += (i + 2 * j) % 5 == 0 ? '.' : rng() % 2 ? 'x' : 'o';
                row += std::string(kind == 0 ? 0 : kind == 1 ? pick(1, 15) : pick(16, 80), 'q');
                after.push_back(gaps[rng() % 64 == 0 ? 4 : pick(0, 3)]);
                bytes += row.size() + after.back().size();
                rows.push_back(std::move(row));
            }
        }
        auto input = [&](const std::vector<std::string>& board) {
            std::string text = std::to_string(board.size()) + " " + std::to_string(m) + "\n";
            for (std::size_t i = 0; i < board.size(); ++i)
                text += board[i] + after[i];
            return text;
        };
        // The model's answer, which the program must give too.
        auto expect_model = [&](const std::vector<std::string>& board, const char* what) {
            SCOPED_TRACE("M = " + std::to_string(m) + ", " + what);
            const std::string text = input(board);
            const std::string answer = model::of("fiverow").reference(text).output;
            EXPECT_TRUE(e2e::Answers(fiverow.run(text), answer));
            return answer;
        };
        EXPECT_EQ(expect_model(rows, "no line"), no);

        // A line down a column where M < 5, else in any of the four directions, centred on
        // (i0, j0).
        const int directions[][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}};
        const auto [di, dj] = directions[m < 5 ? 0 : pick(0, 3)];
        const std::size_t i0 = pick(4, rows.size() - 5), j0 = dj == 0 ? pick(0, m - 1) : 2;
        std::vector<std::string> lined = rows;
        for (int k = -2; k <= 2; ++k)
            lined[static_cast<std::size_t>(static_cast<long>(i0) + k * di)]
                 [static_cast<std::size_t>(static_cast<long>(j0) + k * dj)] = 'z';
        EXPECT_EQ(expect_model(lined, "a line"), yes);
        lined[i0][j0] = 'Z';
        EXPECT_EQ(expect_model(lined, "a broken line"), no);

        if (m > 1) {
            std::vector<std::string> cut = rows;
            const std::size_t i = pick(0, rows.size() - 1);
            cut[i].resize(m - 1);
            SCOPED_TRACE("M = " + std::to_string(m) + ", row " + std::to_string(i + 1) + " cut");
            EXPECT_EQ(model::of("fiverow").reference(input(cut)).kind, model::Verdict::Error);
            EXPECT_TRUE(e2e::FailsWith(fiverow.run(input(cut)),
                                       "fiverow: tic-tac-toe.in: row " + std::to_string(i + 1) +
                                           ": length = " + std::to_string(m - 1) + " is below " +
                                           std::to_string(m) + "\n"));
        }
    }
}

// A long first row whose end falls at each of the bytes around the read buffer's edges (256 and
// 512 KiB), then rows of 5 to 7 bytes, and the input ending a few hundred rows later: whole, with
// a line in its last rows, and cut short of N rows. The rows after the long one start just
// before the edge, so the buffer is refilled as they are read, with fewer bytes than it held.
TEST(MatchesModel, ShortRowsAfterALongRowAtTheReadEdge) {
    std::mt19937 rng(262144);
    for (const std::size_t edge : {std::size_t{1} << 18, std::size_t{1} << 19}) {
        for (std::size_t before = 0; before <= 90; ++before) {
            const std::size_t rows = 2 + rng() % 600;
            std::vector<std::string> board(rows);
            for (std::size_t i = 1; i < rows; ++i) {
                for (std::size_t j = 0; j < 5; ++j)
                    board[i] += (i + 2 * j) % 5 == 0 ? '.' : rng() % 2 ? 'x' : 'o';
                board[i] += std::string(rng() % 3, 'q');
            }
            auto input = [&](std::size_t n, const std::vector<std::string>& b) {
                std::string text = std::to_string(n) + " 5\n";
                text += std::string(edge - before - text.size(), '.') + "\n";
                for (std::size_t i = 1; i < b.size(); ++i)
                    text += b[i] + (rng() % 8 == 0 ? "\r\n" : "\n");
                return text;
            };
            SCOPED_TRACE("the first row ends " + std::to_string(before) + " bytes before " +
                         std::to_string(edge) + ", " + std::to_string(rows) + " rows");
            const std::string whole = input(rows, board);
            EXPECT_TRUE(
                e2e::Answers(fiverow.run(whole), model::of("fiverow").reference(whole).output));
            if (rows > 5) {
                std::vector<std::string> lined = board;
                for (std::size_t k = 1; k <= 5; ++k)
                    lined[rows - k][4] = 'z';
                const std::string text = input(rows, lined);
                EXPECT_EQ(model::of("fiverow").reference(text).output, yes);
                EXPECT_TRUE(e2e::Answers(fiverow.run(text), yes));
            }
            const std::size_t n = rows + 1 + rng() % 5000;
            const std::string cut = input(n, board);
            EXPECT_EQ(model::of("fiverow").reference(cut).kind, model::Verdict::Error);
            EXPECT_TRUE(e2e::FailsWith(fiverow.run(cut), "fiverow: tic-tac-toe.in: row " +
                                                             std::to_string(rows + 1) +
                                                             ": expected a row, found the end "
                                                             "of the input\n"));
        }
    }
}

// Boards far larger than the program keeps at once, each with one line of five at a random
// place in a random direction, or that line broken by one cell, against the model: narrow rows
// (many rows each time the kept rows are checked and dropped) and rows of tens of KiB, which
// arrive in pieces, rows being dropped between two pieces of a row.
TEST(MatchesModel, LinesWhereverTheBoardIsCut) {
    std::mt19937 rng(4004);
    const struct {
        std::size_t n, m, longer;
    } shapes[] = {{120000, 7, 0}, {200000, 3, 2}, {60, 40000, 50000}};
    for (const auto& shape : shapes) {
        std::vector<std::string> rows(shape.n);
        for (std::size_t i = 0; i < shape.n; ++i) {
            for (std::size_t j = 0; j < shape.m; ++j)
                rows[i] += (i + 2 * j) % 5 == 0 ? '.' : rng() % 2 ? 'x' : 'o';
            rows[i] += std::string(shape.longer == 0 ? 0 : rng() % shape.longer, 'q');
        }
        for (int round = 0; round < 12; ++round) {
            const int directions[][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}};
            const auto [di, dj] = directions[shape.m < 5 ? 0 : rng() % 4];
            const std::size_t i0 = 2 + rng() % (shape.n - 4);
            // Every other one in the first five columns, which a row in pieces holds first.
            const std::size_t columns =
                round % 2 == 0 ? std::min<std::size_t>(shape.m, 5) : shape.m;
            const std::size_t j0 = dj == 0 ? rng() % columns : 2 + rng() % (columns - 4);
            std::vector<std::string> lined = rows;
            for (int k = -2; k <= 2; ++k)
                lined[static_cast<std::size_t>(static_cast<long>(i0) + k * di)]
                     [static_cast<std::size_t>(static_cast<long>(j0) + k * dj)] = 'z';
            if (round % 3 == 2)
                lined[i0][j0] = 'Z';
            std::string input = std::to_string(shape.n) + " " + std::to_string(shape.m) + "\n";
            for (const std::string& row : lined)
                input += row + "\n";
            SCOPED_TRACE("M = " + std::to_string(shape.m) + ", centre " + std::to_string(i0) +
                         ", " + std::to_string(j0) + ", direction " + std::to_string(di) + ", " +
                         std::to_string(dj));
            const std::string answer = model::of("fiverow").reference(input).output;
            EXPECT_EQ(answer, round % 3 == 2 ? no : yes);
            EXPECT_TRUE(e2e::Answers(fiverow.run(input), answer));
        }
    }

    // Rows of 70 to 80 KB, the line down the first columns from each row in turn, so that it
    // crosses every row held in pieces while rows are dropped.
    const std::size_t n = 60, m = 70000;
    std::vector<std::string> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j)
            rows[i] += (i + 2 * j) % 5 == 0 ? '.' : rng() % 2 ? 'x' : 'o';
        rows[i] += std::string(rng() % 10000, 'q');
    }
    for (std::size_t i0 = 0; i0 + 5 <= n; ++i0) {
        std::vector<std::string> lined = rows;
        const std::size_t j0 = rng() % 4;
        for (std::size_t k = 0; k < 5; ++k)
            lined[i0 + k][j0] = 'z';
        std::string input = std::to_string(n) + " " + std::to_string(m) + "\n";
        for (const std::string& row : lined)
            input += row + "\n";
        SCOPED_TRACE("a line down column " + std::to_string(j0) + " from row " +
                     std::to_string(i0));
        EXPECT_TRUE(e2e::Answers(fiverow.run(input), yes));
    }
}

}  // namespace
