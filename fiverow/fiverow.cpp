// fiverow: whether five equal marks stand in a line on a board
// fiverow reads a board of N rows and M columns and answers whether five equal marks stand next
//   to each other in a line: down a column, along a row or along either diagonal. A cell is one
//   byte: "." is an empty cell and any other byte a mark, two marks being equal when their bytes
//   are ("X" and "x" differ). Only the first M bytes of a row belong to the board.
// Reads: "tic-tac-toe.in": N and M, then the N rows, top row first, each a word: a run of bytes
//   that are not whitespace, so the rows may stand on one line or on several. Nothing after the
//   N-th row is read.
// Writes: "tic-tac-toe.out": "Yes" or "No", then a line break; "No" when N is 0 or M is 0 or less
//   (the N rows are still read).
// Bad input: N or M missing or not a 32-bit integer, a negative N, fewer than N rows, or (when M
//   is above 0) a row shorter than M bytes:
//     $ echo 3 5 XXXXX OO > tic-tac-toe.in
//     $ fiverow
//     fiverow: tic-tac-toe.in: row 2: length = 2 is below 5
// Limits: N and M up to 2147483647, and as many rows as memory holds: the board is kept whole.
// Cost: the input streams through one 256 KiB buffer; the rows' first M cells are kept in one
//   block (in 2 MiB pages where the system gives them), each followed by 4 empty cells when M
//   is 5 or more, so memory is at most 1.5 times the input's bytes; time is linear in the input,
//   the scan making at most 16 byte comparisons a cell.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

const char* const program = "fiverow";
const char* const input_name = "tic-tac-toe.in";
const char* const input_mode = "rt";
const char* const output_name = "tic-tac-toe.out";
const char* const output_mode = "wt";

// The answers.
const char* const five_in_a_line = "Yes\n";
const char* const none = "No\n";

// ---- block: interface ----
// Reading the input and reporting, defined after main. An item of the input as a message names
// it: "n", "value 4", "request 3: l".
struct Item {
    const char* name;
    std::int64_t index = 0;  // 0: none
    const char* field = nullptr;
};
// Exit status 1 after "PROGRAM: INPUT: ITEM: WHAT" on standard error; answers written stay.
[[noreturn]] void fail(const Item& item, const std::string& what);
std::string answer;  // what is still to be written to the output file
std::FILE* open_files();
void write_or_fail();  // writes what `answer` holds
void finish();         // writes the rest and closes the output file
bool is_space(int c);  // the whitespace that "%d" and "%s" skip: space, \t, \n, \v, \f, \r
bool is_digit(int c);
std::string shown(std::string_view token);  // a token as a message shows it

// The input file as "%d" and "%s" read it.
class Reader {
  public:
    static constexpr std::ptrdiff_t ahead = 64;
    explicit Reader(std::FILE* file);
    int peek();  // the next byte, or EOF at the end of the input
    void advance() { ++pos_; }
    bool skipSpace();  // false when the input ends first
    std::int32_t readInt(const Item& item);
    const char* look();  // the bytes buffered from here: `ahead` or more, or all that is left

    // ---- block: interface: cursor ----
    // For a program that parses in the buffer itself: where the buffered bytes end, whether the
    // input ends there, and the move to a byte within them.
    const char* end() const { return end_; }
    bool ended() const { return eof_; }
    void skipTo(const char* p) { pos_ = p; }

    // ---- block: interface: reader state ----
  private:
    std::int32_t readIntSlowly(const Item& item);
    bool topUp();
    std::FILE* file_;
    std::unique_ptr<char[]> buf_;
    char* fill_;  // where each read from the file lands
    const char* pos_;
    char* end_;
    bool eof_ = false;
};

// ---- block: interface: outside ----
// fail() with "ITEM = VALUE is outside LO..HI", or "is below LO" / "is above HI" where hi is
// INT64_MAX / lo is INT64_MIN.
[[noreturn]] void fail_outside(const Item& item, std::int64_t value, std::int64_t lo,
                               std::int64_t hi);

// ---- end of block ----

// ---- addition: rows eight or 64 bytes at a time (fiverow-random: 2.4x the time byte by byte) ----
constexpr std::uint64_t ones = 0x0101010101010101;

// Whether one of the eight bytes of `x` is below 0x21, as every whitespace byte is.
bool has_low_byte(std::uint64_t x) {
    return ((x - ones * 0x21) & ~x & (ones * 0x80)) != 0;
}

// The first whitespace byte from `p` on; the line break after the buffered data stops the search
// there at the latest, and the room after it makes the last eight-byte load safe.
const char* word_end(const char* p) {
    for (;; p += 8) {
        std::uint64_t x;
        std::memcpy(&x, p, 8);
        while (!has_low_byte(x)) {
            p += 8;
            std::memcpy(&x, p, 8);
        }
        for (int k = 0; k < 8; ++k)
            if (is_space(p[k]))
                return p + k;
    }
}

// Eight bytes from `p`, the first in the lowest byte, on either byte order.
std::uint64_t load_little(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    x = __builtin_bswap64(x);
#endif
    return x;
}

// Bit k set where p[k] is whitespace, for k < 64: is_space() on eight bytes at once.
std::uint64_t space_bits(const char* p) {
    constexpr std::uint64_t high = ones * 0x80;
    std::uint64_t bits = 0;
    for (int w = 0; w < 8; ++w) {
        const std::uint64_t x = load_little(p + 8 * w);
        const std::uint64_t low = x & ~high;  // each byte's low 7 bits: no carry between bytes
        const std::uint64_t from_tab = low + ones * (0x80 - '\t');  // high bit: low >= '\t'
        const std::uint64_t past_cr = low + ones * (0x80 - '\r' - 1);
        const std::uint64_t not_blank = (low ^ ones * ' ') + ones * 0x7f;
        const std::uint64_t space = ~x & high & ((from_tab & ~past_cr) | ~not_blank);
        bits |= (((space >> 7) * 0x0102040810204080) >> 56) << (8 * w);  // byte k to bit k
    }
    return bits;
}

// Asks the system to back the whole pages of a block of 2 MiB or more with 2 MiB pages: a 16 MB
// board then takes 250 page faults, not 3900 (fiverow-random: 2.1x). Only a hint: declined, the
// block keeps small pages.
void hint_huge_pages([[maybe_unused]] char* data, [[maybe_unused]] std::size_t size) {
#if defined(MADV_HUGEPAGE)
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (size >= std::size_t{1} << 21 && begin < end)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// The rows in one block, allocated without being written, so that its pages are first touched
// after the hint.
struct Board {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

// Gives the board at least `size` bytes, doubling it at least; its first `kept` bytes stay.
void grow(Board& board, std::size_t size, std::size_t kept) {
    Board bigger{std::unique_ptr<char[]>(new char[std::max(size, 2 * board.size)]),
                 std::max(size, 2 * board.size)};
    hint_huge_pages(bigger.data.get(), bigger.size);
    if (kept > 0)
        std::memcpy(bigger.data.get(), board.data.get(), kept);
    board = std::move(bigger);
}

// Reads a row, the next whitespace-delimited word, and puts its first `keep` bytes (all of it
// when shorter) at board[at], growing the board where it must: the row's length, 0 at the end.
std::size_t read_row(Reader& in, Board& board, std::size_t at, std::size_t keep) {
    if (!in.skipSpace())
        return 0;
    std::size_t length = 0;
    for (;;) {
        const char* const p = in.look();
        const char* const stop = word_end(p);
        const std::size_t got = static_cast<std::size_t>(stop - p);
        const std::size_t to = at + std::min(length, keep);
        const std::size_t kept = std::min(got, keep - std::min(keep, length));
        if (board.size < to + kept)
            grow(board, to + kept, to);
        if (kept > 0)
            std::memcpy(board.data.get() + to, p, kept);
        length += got;
        in.skipTo(stop);
        if (stop != in.end() || in.ended())
            return length;
    }
}

// Fails unless row i, counted from 0, is `cols` bytes long or longer.
void check_length(std::int32_t i, std::size_t length, std::size_t cols) {
    if (length < cols)
        fail_outside({"row", i + 1, "length"}, static_cast<std::int64_t>(length),
                     static_cast<std::int64_t>(cols), INT64_MAX);
}

// The bytes past the board's last row that the copy of a row of 16 cells or fewer may write.
constexpr std::size_t slack = 16;

// Where reading stands: the next byte, the bytes of the board filled, the next row.
struct Place {
    const char* p;
    std::size_t filled;
    std::int32_t i;
};

// Reads rows of at most 16 kept cells 64 bytes at a time, from masks of where rows start and end
// (fiverow-narrow: 0.4x the time of one row at a time): from `at`, which is at whitespace or a
// row's start, the rows that end in each block, up to row n - 1, each `stride` bytes after the
// last on the board, with "...." after its `cols` cells. Stops before a block that does not lie
// whole before `end` with 16 bytes after it or that starts with a row of 64 bytes or more, and
// after one in which fewer than 4 rows end: rows of 16 bytes or more are faster one at a time.
// This and copy_rows() are kept out of line: inlined, they take the registers of the loop that
// reads rows one at a time (rows of 32 bytes: 1.2x the instructions).
[[gnu::noinline]] Place copy_short_rows(Place at, const char* end, std::int32_t n, Board& board,
                                        std::size_t cols, std::size_t stride) {
    const char* p = at.p;
    std::int32_t i = at.i;
    while (i < n && end - p >= 64 + 16) {
        const std::uint64_t space = space_bits(p);
        std::uint64_t starts = ~space & (space << 1 | 1);
        std::uint64_t ends = space & ~space << 1;  // the byte after a row
        // Each row ending in the block takes two of its bytes: 32 rows at most.
        const std::size_t most = static_cast<std::size_t>(std::min(n - i, 32)) * stride + slack;
        if (board.size < at.filled + most)
            grow(board, at.filled + most, at.filled);
        char* row = board.data.get() + at.filled;
        const int ended = __builtin_popcountll(ends);
        const auto last =
            static_cast<std::int32_t>(std::min<std::int64_t>(n, std::int64_t{i} + ended));
        for (; i < last; ++i) {
            const auto from = static_cast<std::size_t>(__builtin_ctzll(starts));
            const auto to = static_cast<std::size_t>(__builtin_ctzll(ends));
            starts &= starts - 1;
            ends &= ends - 1;
            // The padding is written even where there is none: the next row's cells then
            // overwrite it, or it lies in the slack.
            std::memcpy(row, p + from, 16);
            std::memcpy(row + cols, "....", 4);
            check_length(i, to - from, cols);
            row += stride;
        }
        at.filled = static_cast<std::size_t>(row - board.data.get());
        // On to the row that goes on past the block, if any.
        const auto done = starts == 0 ? 64 : static_cast<std::size_t>(__builtin_ctzll(starts));
        p += done;
        if (done == 0 || ended < 4)
            break;
    }
    return {p, at.filled, i};
}

// Reads the rows from `at` on, up to row n - 1, that lie whole before `end`, onto the board
// `stride` bytes apart, each row's first `cols` bytes and "...." after them where the stride
// leaves room: by copy_short_rows() while they come short and `cols` is 16 or less, else one at
// a time, each with one copy of 8 or 16 bytes where `cols` is 16 or less (its loads stay in the
// room after the buffer's data). Stops at the row that may go on past `end`.
[[gnu::noinline]] Place copy_rows(Place at, const char* end, std::int32_t n, Board& board,
                                  std::size_t cols, std::size_t stride) {
    const char* p = at.p;
    std::size_t filled = at.filled;
    std::int32_t i = at.i;
    // Short rows read one at a time since the last long one, and how many call for
    // copy_short_rows(): 4, doubled up to 64 each time it reads fewer than 4 rows, so that rows
    // that turn long each time it is called cost it little.
    std::int32_t short_run = 4;
    std::int32_t wanted = 4;
    while (i < n) {
        if (cols <= 16 && short_run >= wanted) {
            const Place next = copy_short_rows({p, filled, i}, end, n, board, cols, stride);
            wanted = next.i - i < 4 ? std::min(2 * wanted, 64) : 4;
            p = next.p;
            filled = next.filled;
            i = next.i;
            short_run = 0;
            if (i == n)
                break;
        }
        if (board.size < filled + stride + slack)
            grow(board, filled + stride + slack, filled);
        while (p != end && is_space(*p))
            ++p;
        const char* const stop = p == end ? end : word_end(p);
        if (stop == end)
            break;
        const std::size_t length = static_cast<std::size_t>(stop - p);
        check_length(i, length, cols);
        char* const row = board.data.get() + filled;
        if (cols <= 8)
            std::memcpy(row, p, 8);
        else if (cols <= 16)
            std::memcpy(row, p, 16);
        else
            std::memcpy(row, p, std::min(length, cols));
        if (stride != cols)
            std::memcpy(row + cols, "....", 4);
        filled += stride;
        ++i;
        short_run = length < 16 ? short_run + 1 : 0;
        p = stop;
    }
    return {p, filled, i};
}

// Whether, for some j < len, a0[j] is a mark and a1[j], a2[j], a3[j] and a4[j] all equal it.
// Each cell is compared with the start cell a0[j]; the loop has no early exit so that it runs
// over whole vectors.
bool five(const char* a0, const char* a1, const char* a2, const char* a3, const char* a4,
          std::size_t len) {
    unsigned char hit = 0;
    for (std::size_t j = 0; j < len; ++j) {
        const char c = a0[j];
        hit |= static_cast<unsigned char>((c != '.') & (c == a1[j]) & (c == a2[j]) & (c == a3[j]) &
                                          (c == a4[j]));
    }
    return hit != 0;
}

// Size of the input file in bytes, or 0 when it cannot be told (a pipe, say).
std::uint64_t input_size() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(input_name, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}

}  // namespace

int main() {
    Reader in(open_files());
    const std::int32_t n = in.readInt({"N"});
    if (n < 0)
        fail_outside({"N"}, n, 0, INT32_MAX);
    const std::int32_t m = in.readInt({"M"});

    // The rows' first M cells, one row after another, each followed by `pad` empty cells where
    // lines run along rows: a line that would go on past column M - 1 meets them and fails, so
    // each check is one loop over the whole board. Once the first row is in, room for N rows is
    // reserved, but never more than the file holds, so a count larger than the input costs
    // nothing.
    const std::size_t cols = m > 0 ? static_cast<std::size_t>(m) : 0;
    const std::size_t pad = cols > 4 ? 4 : 0;  // a line's length less one
    const std::size_t stride = cols + pad;
    const std::uint64_t size = input_size();
    Board board;             // row i from board.data[i * stride]
    std::size_t filled = 0;  // the bytes of the rows read
    // Row i's checks, then its padding.
    auto close_row = [&](std::int32_t i, std::size_t length) {
        if (length == 0)
            fail({"row", std::int64_t{i} + 1}, "expected a row, found the end of the input");
        check_length(i, length, cols);
        if (pad != 0)
            std::memcpy(board.data.get() + filled + cols, "....", 4);
        filled += stride;
    };
    if (n > 0) {
        const std::size_t length = read_row(in, board, 0, cols);
        const std::uint64_t rows = static_cast<std::uint64_t>(n);
        const std::uint64_t fit = size / (cols + 1) + 1;  // rows the file can hold
        const std::size_t room = static_cast<std::size_t>(std::min(rows, fit) * stride) + slack;
        if (length >= cols && board.size < room)  // a row too short fails first
            grow(board, room, cols);
        close_row(0, length);
    }
    for (std::int32_t i = 1; i < n;) {
        // The rows that lie whole in the buffer, then the one that may go on past it. look()
        // may refill the buffer and so move its end: end() is read after it.
        const char* const p = in.look();
        const Place at = copy_rows({p, filled, i}, in.end(), n, board, cols, stride);
        filled = at.filled;
        i = at.i;
        in.skipTo(at.p);
        if (i < n) {
            close_row(i, read_row(in, board, filled, cols));
            ++i;
        }
    }
    if (pad != 0) {  // what the last rows' checks read past them
        if (board.size < filled + pad)
            grow(board, filled + pad, filled);
        std::memcpy(board.data.get() + filled, "....", 4);
    }

    // Every line of five is seen from one end: a column or a falling diagonal from its top cell,
    // a row or a rising diagonal from its left cell. The board is scanned in blocks of cells,
    // each check over the block's cells where it applies, so that the rows it reads stay in
    // cache; the scan ends at the block where a line is found.
    bool found = false;
    const std::size_t rows = static_cast<std::size_t>(n);
    const char* const b = board.data.get();
    const std::size_t cells = rows * stride;
    const std::size_t down_end = rows > 4 ? (rows - 4) * stride : 0;  // the cells with i + 4 < N
    const std::size_t up_from = 4 * stride;                           // the cells with i >= 4
    const std::size_t s = stride;
    constexpr std::size_t block = std::size_t{1} << 16;
    for (std::size_t from = 0; from < cells && !found; from += block) {
        const std::size_t to = std::min(cells, from + block);
        if (from < down_end) {
            const std::size_t len = std::min(to, down_end) - from;
            const char* r = b + from;
            found = found || five(r, r + s, r + 2 * s, r + 3 * s, r + 4 * s, len);
            if (pad > 0)
                found = found ||
                        five(r, r + s + 1, r + 2 * (s + 1), r + 3 * (s + 1), r + 4 * (s + 1), len);
        }
        if (pad > 0) {
            const char* r = b + from;
            found = found || five(r, r + 1, r + 2, r + 3, r + 4, to - from);
            const std::size_t up = std::max(from, up_from);
            if (up < to) {
                r = b + up;
                found = found || five(r, r - s + 1, r - 2 * (s - 1), r - 3 * (s - 1),
                                      r - 4 * (s - 1), to - up);
            }
        }
    }

    answer = found ? five_in_a_line : none;
    finish();
    return 0;
}

namespace {

// ---- block: report ----
std::FILE* output;  // the output file, once open

// Writes what `answer` holds and empties it; false on a failed write, with errno set.
bool write_answer() {
    const bool written = std::fwrite(answer.data(), 1, answer.size(), output) == answer.size();
    answer.clear();
    return written;
}

// The one way out of a run that cannot answer: what was answered stays in the output file, and
// "PROGRAM: FILE: WHAT" goes to standard error as one line. An answer still held that cannot be
// written then is named on the same line, "...; OUTPUT: cannot write: REASON"; a failed write
// that is itself the error has emptied `answer`, so it is named once.
[[noreturn]] void fail_file(const char* file, const std::string& what) {
    std::string line = what;
    if (output != nullptr && !answer.empty() && !write_answer())
        line += std::string("; ") + output_name + ": cannot write: " + std::strerror(errno);
    std::fprintf(stderr, "%s: %s: %s\n", program, file, line.c_str());
    std::exit(1);
}

// ---- block: items ----
std::string describe(const Item& item) {
    std::string text = item.name;
    if (item.index != 0)
        text += " " + std::to_string(item.index);
    if (item.field != nullptr)
        text += std::string(": ") + item.field;
    return text;
}

void fail(const Item& item, const std::string& what) {
    fail_file(input_name, describe(item) + ": " + what);
}

// ---- block: outside ----
void fail_outside(const Item& item, std::int64_t value, std::int64_t lo, std::int64_t hi) {
    std::string range;
    if (hi == INT64_MAX)
        range = "is below " + std::to_string(lo);
    else if (lo == INT64_MIN)
        range = "is above " + std::to_string(hi);
    else
        range = "is outside " + std::to_string(lo) + ".." + std::to_string(hi);
    fail_file(input_name, describe(item) + " = " + std::to_string(value) + " " + range);
}

// ---- block: quoting ----
constexpr std::size_t shown_bytes = 40;

// Printable ASCII as it is, but \" and \\ for a quote and a backslash; any other byte as \xHH;
// "..." after the first shown_bytes bytes.
std::string shown(std::string_view token) {
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < token.size() && i < shown_bytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            text += static_cast<char>(c);
        } else {
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 15];
        }
    }
    if (token.size() > shown_bytes)
        text += "...";
    return text;
}

// ---- block: bytes ----
bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// ---- block: reader ----
// The members called for every token are inline, as they would be if defined in the class, so
// that the compiler inlines them at each of a program's calls.
constexpr std::size_t chunk = std::size_t{1} << 18;  // one read from the file
constexpr std::size_t room = 8;                      // on either side of the buffered data

Reader::Reader(std::FILE* file)
    : file_(file), buf_(new char[room + ahead + 63 + chunk + 1 + room]) {
    char* const p = buf_.get() + room + ahead;
    fill_ = p + (-reinterpret_cast<std::uintptr_t>(p) & 63);
    pos_ = end_ = fill_;
    *end_ = '\n';
}

inline int Reader::peek() {
    if (pos_ == end_ && !topUp())
        return EOF;
    return static_cast<unsigned char>(*pos_);
}

inline bool Reader::skipSpace() {
    for (;;) {
        while (pos_ != end_ && is_space(*pos_))
            ++pos_;
        if (pos_ != end_)
            return true;
        if (!topUp())
            return false;
    }
}

// Whitespace, an optional sign, decimal digits; or fail(item, ...) when something else stands
// there or the value does not fit in 32 bits. A token that lies whole in the buffer is parsed
// there; readIntSlowly() takes the rest.
inline std::int32_t Reader::readInt(const Item& item) {
    const char* p = look();
    while (p != end_ && is_space(*p))
        ++p;
    const bool negative = *p == '-';
    const char* const digits = p + (*p == '-' || *p == '+');
    std::uint32_t magnitude = 0;
    const auto [stop, error] = std::from_chars(digits, end_, magnitude);
    if (error == std::errc() && magnitude <= 0x7fffffffu + negative && (stop != end_ || eof_)) {
        pos_ = stop;
        return static_cast<std::int32_t>(negative ? -std::int64_t{magnitude} : magnitude);
    }
    pos_ = p;
    return readIntSlowly(item);
}

inline const char* Reader::look() {
    if (end_ - pos_ < ahead && !eof_)
        topUp();
    return pos_;
}

// readInt() byte by byte: a token that may go on past the buffer, one that is no integer or does
// not fit.
std::int32_t Reader::readIntSlowly(const Item& item) {
    if (!skipSpace())
        fail(item, "expected an integer, found the end of the input");
    std::string token;  // its first bytes, for a message
    int c = peek();
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        token += static_cast<char>(c);
        advance();
        c = peek();
    }
    if (!is_digit(c)) {
        for (; c != EOF && !is_space(c) && token.size() <= shown_bytes; advance(), c = peek())
            token += static_cast<char>(c);
        std::string what = "expected an integer, found \"" + shown(token) + "\"";
        if (token.compare(0, 3, "\xef\xbb\xbf") == 0)
            what += " (a UTF-8 byte-order mark)";
        fail(item, what);
    }
    std::uint64_t magnitude = 0;  // stops growing past 2^31, which no 32-bit value reaches
    for (; is_digit(c); advance(), c = peek()) {
        if (token.size() <= shown_bytes)
            token += static_cast<char>(c);
        if (magnitude <= 0x80000000u)
            magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    if (magnitude > 0x7fffffffu + negative)
        fail(item, shown(token) + " does not fit in 32 bits");
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

// Moves the unread bytes (fewer than `ahead`) to just before fill_ and reads on from the file
// there; false when no byte came.
bool Reader::topUp() {
    if (eof_)
        return false;
    const std::size_t kept = static_cast<std::size_t>(end_ - pos_);
    char* const start = fill_ - kept;
    std::memmove(start, pos_, kept);
    const std::size_t got = std::fread(fill_, 1, chunk, file_);
    if (got < chunk) {
        if (std::ferror(file_))
            fail_file(input_name, std::string("cannot read: ") + std::strerror(errno));
        eof_ = true;
    }
    pos_ = start;
    end_ = fill_ + got;
    *end_ = '\n';
    return got != 0;
}

// ---- block: files ----
std::FILE* open_files() {
    std::FILE* input = std::fopen(input_name, input_mode);
    if (input == nullptr)
        fail_file(input_name, std::string("cannot open: ") + std::strerror(errno));
#if defined(_WIN32)
    // The input's bytes as they are: text mode would end it at a 0x1A byte.
    _setmode(_fileno(input), _O_BINARY);
#endif
    output = std::fopen(output_name, output_mode);
    if (output == nullptr)
        fail_file(output_name, std::string("cannot create: ") + std::strerror(errno));
    std::setvbuf(input, nullptr, _IONBF, 0);
    std::setvbuf(output, nullptr, _IONBF, 0);
    return input;
}

void write_or_fail() {
    if (!write_answer())
        fail_file(output_name, std::string("cannot write: ") + std::strerror(errno));
}

void finish() {
    write_or_fail();
    std::FILE* const file = output;
    output = nullptr;
    if (std::fclose(file) != 0)
        fail_file(output_name, std::string("cannot write: ") + std::strerror(errno));
}

// ---- end of block ----

}  // namespace
