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
// Limits: N and M up to 2147483647, with five rows of M bytes in memory.
// Cost: the input streams through one 256 KiB buffer; the rows' first M cells, each row followed
//   by 4 empty cells when M is 5 or more, go to a board of 256 KiB, or of up to twice five rows
//   where rows are longer; each time it is full, the lines that end in its rows are checked and
//   all but its last four rows dropped. Time is linear in the input, the checks making at most
//   16 byte comparisons a cell.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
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

// ---- block: interface: little ----
// Eight bytes from `p` as one word, the first in the lowest byte, on either byte order.
std::uint64_t load_little(const char* p);

// ---- block: interface: cpu ----
// The CPU features a kernel chosen at run time may need, as __builtin_cpu_supports names them. A
// row of a table of kernels is {"NAME", "FEATURES", ...}: FEATURES are the names it needs, split
// by spaces ("avx2 fma"); the table is constexpr, so that a name not listed here does not
// compile. Inline, so that a header may hold the pieces "interface: cpu" and "cpu".
namespace cpu {
constexpr const char* names[] = {"avx2", "fma", "avx512f", "avx512dq", "avx512bw"};
constexpr unsigned unknown = ~0u;

// The features that `list` names, as bits in the order of `names`; `unknown` when it names
// another.
constexpr unsigned parse(const char* list) {
    unsigned bits = 0;
    for (const char* at = list; *at != '\0';) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        unsigned bit = unknown;
        for (unsigned i = 0; i < std::size(names) && bit == unknown; ++i) {
            const char* a = at;
            const char* b = names[i];
            while (*b != '\0' && *a == *b) {
                ++a;
                ++b;
            }
            if (*b == '\0' && (*a == ' ' || *a == '\0'))
                bit = 1u << i;
        }
        if (bit == unknown)
            return unknown;
        bits |= bit;
        while (*at != ' ' && *at != '\0')
            ++at;
    }
    return bits;
}

// What a kernel needs: the names and their bits. An unknown name throws, which a constant
// expression cannot.
struct Features {
    const char* list;
    unsigned bits;
    constexpr Features(const char* named) : list(named), bits(parse(named)) {
        if (bits == unknown)
            throw "unknown CPU feature";
    }
};

inline unsigned offered();  // the features this CPU offers, as bits in the order of `names`

inline bool runs(const Features& needed) {
    return (offered() & needed.bits) == needed.bits;
}

// The first row of `table` (fastest first, each with its `features`) that this CPU runs; the
// last row needs none, so that every CPU runs it.
template <class Kernel, std::size_t count>
const Kernel& first(const Kernel (&table)[count]) {
    for (const Kernel& kernel : table)
        if (runs(kernel.features))
            return kernel;
    return table[count - 1];
}
}  // namespace cpu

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

// Bit k set where p[k] is whitespace, for k < 64: is_space() on 16 bytes at once with SSE2,
// which every x86-64 has (fiverow-narrow: 0.81x the time of eight at once), else eight.
#if defined(__SSE2__)
std::uint64_t space_bits(const char* p) {
    std::uint64_t bits = 0;
    for (int w = 0; w < 4; ++w) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * w));
        const __m128i blank = _mm_cmpeq_epi8(x, _mm_set1_epi8(' '));
        const __m128i from_tab = _mm_sub_epi8(x, _mm_set1_epi8('\t'));  // \t..\r: 0..4
        const __m128i control = _mm_cmpeq_epi8(_mm_subs_epu8(from_tab, _mm_set1_epi8('\r' - '\t')),
                                               _mm_setzero_si128());
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(blank, control)));
        bits |= std::uint64_t{mask} << (16 * w);
    }
    return bits;
}
#else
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
#endif

// The widths the board and its copies are made of.
constexpr std::size_t pad = 4;              // empty cells after a row: a line's length less one
constexpr std::size_t copy_width = 16;      // the one copy of a row of at most 16 kept cells
constexpr std::ptrdiff_t block_width = 64;  // the bytes space_bits() classifies at once
constexpr std::size_t kept_rows = 4;        // rows kept when older ones go: a line spans five
constexpr std::size_t window = std::size_t{1} << 18;  // the board's least size in bytes
constexpr int few_rows = 4;  // the rows a block must end for copy_short_rows() to go on

// Whether, for some j < len, a0[j] is a mark and a1[j], a2[j], a3[j] and a4[j] all equal it.
// Each cell is compared with the start cell a0[j]; the loop has no early exit so that it runs
// over whole vectors.
[[gnu::always_inline]] inline bool five(const char* a0, const char* a1, const char* a2,
                                        const char* a3, const char* a4, std::size_t len) {
    unsigned char hit = 0;
    for (std::size_t j = 0; j < len; ++j) {
        const char c = a0[j];
        hit |= static_cast<unsigned char>((c != '.') & (c == a1[j]) & (c == a2[j]) & (c == a3[j]) &
                                          (c == a4[j]));
    }
    return hit != 0;
}

// Rows held on the board, `stride` bytes apart from `b`, with `cols` cells each: the rows
// `from` to `rows` - 1 are those whose lines ending there are to be checked, and `low`, the
// larger of `from` and 4, the first of them with four rows above it.
struct Rows {
    const char* b;
    std::size_t stride, cols, from, low, rows;
};

// Whether a line of five ends in one of the rows to be checked. Every line is seen from one end:
// a column or a falling diagonal from its top cell, a row or a rising diagonal from its left
// cell; each check runs over the cells of the rows from which it sees those lines. One loop,
// compiled for each kernel below; Board::scan() runs the first one the CPU offers.
[[gnu::always_inline]] inline bool lines(const Rows& r) {
    const std::size_t s = r.stride;
    bool hit = false;
    if (r.rows > r.low) {
        const char* const top = r.b + (r.low - 4) * s;
        const std::size_t len = (r.rows - r.low) * s;
        hit = hit || five(top, top + s, top + 2 * s, top + 3 * s, top + 4 * s, len);
        if (r.cols > 4)
            hit = hit || five(top, top + s + 1, top + 2 * (s + 1), top + 3 * (s + 1),
                              top + 4 * (s + 1), len);
    }
    if (r.cols > 4) {
        const char* a = r.b + r.from * s;
        hit = hit || five(a, a + 1, a + 2, a + 3, a + 4, (r.rows - r.from) * s);
        if (r.rows > r.low) {
            a = r.b + r.low * s;
            hit = hit || five(a, a - s + 1, a - 2 * (s - 1), a - 3 * (s - 1), a - 4 * (s - 1),
                              (r.rows - r.low) * s);
        }
    }
    return hit;
}

bool lines_portable(const Rows& r) {
    return lines(r);
}

// One way to check the rows, and the CPU features it needs.
struct Kernel {
    const char* name;
    cpu::Features features;
    bool (*check)(const Rows& r);
};

// Everything specific to x86-64 stands below: the vector kernels and the table that offers them.
// Other machines run the portable loop, which GCC vectorises for them at -O3.
#if defined(__x86_64__)
[[gnu::target("avx512bw")]] bool lines_avx512(const Rows& r) {
    return lines(r);
}
[[gnu::target("avx2")]] bool lines_avx2(const Rows& r) {
    return lines(r);
}

// Every kernel, fastest first; the last is the portable loop, which every CPU runs.
// (fiverow-none: 0.68x the time of SSE2 alone with AVX2, 0.63x with AVX-512BW.)
constexpr Kernel kernels[] = {
    {"avx512bw", "avx512bw", lines_avx512},
    {"avx2", "avx2", lines_avx2},
    {"portable", "", lines_portable},
};
#else
constexpr Kernel kernels[] = {
    {"portable", "", lines_portable},
};
#endif

// Fails unless row i, counted from 0, is `cols` bytes long or longer.
void check_length(std::int32_t i, std::uint64_t length, std::size_t cols) {
    if (length < cols)
        fail_outside({"row", i + 1, "length"}, static_cast<std::int64_t>(length),
                     static_cast<std::int64_t>(cols), INT64_MAX);
}

// Row i's check and its padding, its first `cols` cells at `row`. The padding is written even
// where there is none (M below 5): the next row's cells then overwrite it, or it lies in the
// room after the rows.
inline void close_row(char* row, std::int32_t i, std::uint64_t length, std::size_t cols) {
    check_length(i, length, cols);
    std::memcpy(row + cols, "....", pad);
}

// The last rows read, one after another `stride` bytes apart: each row's first `cols` cells,
// then `pad` empty cells where lines run along rows (M of 5 or more), so that a line that would
// go on past column M - 1 meets them and fails, and each check is one loop over many rows. A
// line of five is checked once its lowest row is in: when the board is full, the checks whose
// lowest row it holds run over it, and all but its last `kept_rows` rows are dropped; the rest
// run after the last row. The board grows only in room(), where its last four rows and the next
// one do not fit.
class Board {
  public:
    explicit Board(std::size_t m)
        : cols(m), stride(m + (m > 4 ? pad : 0)), data_(new char[window]), size_(window) {}

    // Where the next row's cells go, with room for `bytes` of them and `copy_width` more after
    // those (the copy of a short row, the padding): the one place the board grows or drops old
    // rows. The first `written` bytes there, of a row that goes on past the read buffer, stay.
    char* room(std::size_t written, std::size_t bytes) {
        if (size_ - filled_ < bytes + copy_width)
            make_room(written, bytes);
        return data_.get() + filled_;
    }
    // Adds the row of `length` bytes whose first cells stand at room(), row i: its check and its
    // padding.
    void close(std::int32_t i, std::uint64_t length) {
        close_row(data_.get() + filled_, i, length, cols);
        filled_ += stride;
    }
    // Copies the `kept` cells of a row at `p`, in a buffer whose data end at `end`, to `to`: as
    // one copy of `copy_width` bytes where M is no more and they lie in the buffer (the copy
    // writes past the kept cells within the room after them).
    void copy(char* to, const char* p, std::size_t kept, const char* end) const {
        if (cols <= copy_width && end - p >= std::ptrdiff_t{copy_width})
            std::memcpy(to, p, copy_width);
        else
            std::memcpy(to, p, kept);
    }
    // Adds row i, `length` bytes at `p` in a buffer whose data end at `end`.
    void append(std::int32_t i, const char* p, std::size_t length, const char* end) {
        const std::size_t kept = std::min(length, cols);
        char* const row = room(0, kept);
        copy(row, p, kept, end);
        close(i, length);
    }
    // Adds `rows` rows closed by close_row() from room() on.
    void added(std::size_t rows) { filled_ += rows * stride; }
    // Checks the lines whose lowest row is in and not yet checked; `written` bytes of the next
    // row stand after the rows.
    void scan(std::size_t written = 0);
    bool found() const { return found_; }

    const std::size_t cols;
    const std::size_t stride;

  private:
    void make_room(std::size_t written, std::size_t bytes);

    std::unique_ptr<char[]> data_;  // allocated without being written
    std::size_t size_;
    std::size_t filled_ = 0;   // the bytes of the rows held
    std::size_t checked_ = 0;  // the rows held whose lines ending there have been checked
    bool found_ = false;
};

// Runs the checks by the kernel chosen once. The checks read up to 4 bytes past the last row, where
// a start cell is padding and the bytes do not count: empty cells are written there after the
// next row's bytes, so that every byte read holds a value.
void Board::scan(std::size_t written) {
    static const auto check = cpu::first(kernels).check;
    const std::size_t rows = stride == 0 ? 0 : filled_ / stride;
    const std::size_t from = checked_;
    checked_ = rows;
    if (found_ || rows == from)
        return;
    std::memcpy(data_.get() + filled_ + written, "....", pad);
    found_ = check({data_.get(), stride, cols, from, std::max(from, kept_rows), rows});
}

// Checks the rows held and drops all but the last `kept_rows`, where more are held, then grows
// the board, doubling it at least, where that leaves too little room. Sizes are reckoned in 64
// bits: on a 32-bit machine five long rows may not fit in memory, which new then reports.
void Board::make_room(std::size_t written, std::size_t bytes) {
    const std::size_t rows = stride == 0 ? 0 : filled_ / stride;
    if (rows > kept_rows) {
        scan(written);
        const std::size_t dropped = (rows - kept_rows) * stride;
        std::memmove(data_.get(), data_.get() + dropped, filled_ - dropped + written);
        filled_ -= dropped;
        checked_ = kept_rows;
    }
    const std::uint64_t need = std::uint64_t{filled_} + bytes + copy_width;
    if (need <= size_)
        return;
    const std::uint64_t most = PTRDIFF_MAX;
    if (need > most)
        throw std::bad_alloc();
    const auto size =
        static_cast<std::size_t>(std::min(std::max(need, 2 * std::uint64_t{size_}), most));
    std::unique_ptr<char[]> bigger(new char[size]);
    std::memcpy(bigger.get(), data_.get(), filled_ + written);
    data_ = std::move(bigger);
    size_ = size;
}

// Reads row i, the next whitespace-delimited word, onto the board, in pieces where it goes on
// past the read buffer.
void read_row(Reader& in, Board& board, std::int32_t i) {
    if (!in.skipSpace())
        fail({"row", std::int64_t{i} + 1}, "expected a row, found the end of the input");
    std::uint64_t length = 0;  // past 32 bits on a 32-bit machine
    for (;;) {
        const char* const p = in.look();
        const char* const end = in.end();
        const char* const stop = word_end(p);
        const auto got = static_cast<std::size_t>(stop - p);
        const auto to = static_cast<std::size_t>(std::min<std::uint64_t>(length, board.cols));
        const std::size_t kept = std::min(got, board.cols - to);
        char* const row = board.room(to, to + kept);
        board.copy(row + to, p, kept, end);
        length += got;
        in.skipTo(stop);
        if (stop != end || in.ended())
            break;
    }
    board.close(i, length);
}

// Fails at the first row of a block that is shorter than M, the one that ends at the lowest bit
// of `short_ends`, where it is one of the rows up to n - 1: `starts` and `ends` are the block's
// masks, its first row is row i.
[[gnu::cold, gnu::noinline]] void check_short_row(std::int32_t i, std::int32_t n,
                                                  std::uint64_t starts, std::uint64_t ends,
                                                  std::uint64_t short_ends, std::size_t cols) {
    const int end = __builtin_ctzll(short_ends);
    const std::uint64_t before = (std::uint64_t{1} << end) - 1;
    const std::int64_t row = std::int64_t{i} + __builtin_popcountll(ends & before);
    const int start = 63 - __builtin_clzll(starts & before);
    if (row < n)
        check_length(static_cast<std::int32_t>(row), static_cast<std::uint64_t>(end - start), cols);
}

// Where reading stands: the next byte and the next row.
struct Place {
    const char* p;
    std::int32_t i;
};

// Reads rows of at most `copy_width` kept cells `block_width` bytes at a time, from masks of
// where rows start and end (fiverow-narrow: 0.4x the time of one row at a time): from `at`,
// which is at whitespace or a row's start, the rows that end in each block, up to row n - 1.
// Stops before a block that does not lie whole before `end` with `copy_width` bytes after it
// (the copy of its last row) or that starts with a row that goes on past it, and after a block
// in which fewer than `few_rows` rows end: rows that long are faster one at a time. This and
// read_rows() are kept out of line: inlined, they take the registers of the loop that reads rows
// one at a time (rows of 32 bytes: 1.2x the instructions).
[[gnu::noinline]] Place copy_short_rows(Place at, const char* end, std::int32_t n, Board& board) {
    const char* p = at.p;
    std::int32_t i = at.i;
    const std::size_t cols = board.cols;  // in registers: the rows' stores may alias the board
    const std::size_t stride = board.stride;
    while (i < n && end - p >= block_width + std::ptrdiff_t{copy_width}) {
        const std::uint64_t space = space_bits(p);
        std::uint64_t starts = ~space & (space << 1 | 1);
        const std::uint64_t ends = space & ~space << 1;  // the byte after a row
        // Each row ending in the block takes two of its bytes: 32 rows at most.
        const auto most = static_cast<std::size_t>(std::min(n - i, 32));
        char* row = board.room(0, most * stride);
        const std::int32_t first = i;
        // A row shorter than M ends fewer than M bytes after its start: the rows are checked
        // once a block (fiverow-narrow: 0.8x the time of checking each row).
        std::uint64_t short_ends = 0;
        for (std::size_t k = 1; k < cols; ++k)
            short_ends |= starts << k & ends;
        if (short_ends != 0)
            check_short_row(i, n, starts, ends, short_ends, cols);
        const auto last = static_cast<std::int32_t>(
            std::min<std::int64_t>(n, std::int64_t{i} + __builtin_popcountll(ends)));
        for (; i < last; ++i) {
            const auto from = static_cast<unsigned>(__builtin_ctzll(starts));
            starts &= starts - 1;
            std::memcpy(row, p + from, copy_width);
            std::memcpy(row + cols, "....", pad);  // as close_row() pads
            row += stride;
        }
        board.added(static_cast<std::size_t>(i - first));
        // On to the row that goes on past the block, if any.
        const auto done = starts == 0 ? block_width : __builtin_ctzll(starts);
        p += done;
        if (done == 0 || i - first < few_rows)
            break;
    }
    return {p, i};
}

// When rows go to copy_short_rows(): after `wanted` rows of fewer than `copy_width` bytes in a
// row read one at a time, and at once at the start (both are `few_rows` there). `wanted` is
// doubled up to `most_wanted` each time copy_short_rows() reads fewer than `few_rows` rows and
// goes back to `few_rows` when it reads more, so that rows that turn long each time it is tried
// cost it little.
struct Pace {
    static constexpr std::int32_t most_wanted = 64;
    std::int32_t short_run = few_rows;
    std::int32_t wanted = few_rows;
};

// Reads the rows from `at` on, up to row n - 1, that lie whole before `end`, the end of the
// buffered data: by copy_short_rows() while they come short and M is `copy_width` or less,
// else one at a time. Stops at the first row that does not end before `end`.
[[gnu::noinline]] Place read_rows(Place at, const char* end, std::int32_t n, Board& board,
                                  Pace& pace) {
    const char* p = at.p;
    std::int32_t i = at.i;
    while (i < n) {
        if (board.cols <= copy_width && pace.short_run >= pace.wanted) {
            const Place next = copy_short_rows({p, i}, end, n, board);
            pace.wanted =
                next.i - i < few_rows ? std::min(2 * pace.wanted, Pace::most_wanted) : few_rows;
            pace.short_run = 0;
            p = next.p;
            i = next.i;
            if (i == n)
                break;
        }
        while (p != end && is_space(*p))
            ++p;
        const char* const stop = word_end(p);  // `end` where p is there
        if (stop == end)
            break;
        const auto length = static_cast<std::size_t>(stop - p);
        board.append(i, p, length, end);
        ++i;
        pace.short_run = length < copy_width ? pace.short_run + 1 : 0;
        p = stop;
    }
    return {p, i};
}

}  // namespace

int main() {
    Reader in(open_files());
    const std::int32_t n = in.readInt({"N"});
    if (n < 0)
        fail_outside({"N"}, n, 0, INT32_MAX);
    const std::int32_t m = in.readInt({"M"});

    Board board(m > 0 ? static_cast<std::size_t>(m) : 0);
    Pace pace;
    for (std::int32_t i = 0; i < n;) {
        // The rows that lie whole in the buffer, then the one that may go on past it. look()
        // may refill the buffer and so move its end: end() is read after it.
        const char* const p = in.look();
        const Place at = read_rows({p, i}, in.end(), n, board, pace);
        in.skipTo(at.p);
        i = at.i;
        if (i < n) {
            read_row(in, board, i);
            ++i;
        }
    }
    board.scan();

    answer = board.found() ? five_in_a_line : none;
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
#if defined(READ_BUFFER)
constexpr std::size_t chunk = READ_BUFFER;  // one read from the file
#else
constexpr std::size_t chunk = std::size_t{1} << 18;
#endif
static_assert(chunk >= 1, "a read takes one byte at least");
// The most bytes a top-up lands from fill_ on: one read, or the reads that bring `ahead` bytes,
// the last of them begun fewer than `ahead` bytes after fill_.
constexpr std::size_t landed =
    chunk >= std::size_t{Reader::ahead} ? chunk : std::size_t{Reader::ahead} - 1 + chunk;
// On either side of the buffered data; an eight-byte load at either end of it needs 8.
constexpr std::size_t room = 8;
static_assert(room >= 8, "an eight-byte load at either end of the data stays in the buffer");

Reader::Reader(std::FILE* file)
    : file_(file), buf_(new char[room + ahead + 63 + landed + 1 + room]) {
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
// there until `ahead` bytes are buffered or the input ends; false when no byte came.
bool Reader::topUp() {
    if (eof_)
        return false;
    const std::size_t kept = static_cast<std::size_t>(end_ - pos_);
    char* const start = fill_ - kept;
    std::memmove(start, pos_, kept);
    pos_ = start;
    end_ = fill_;
    do {
        const std::size_t got = std::fread(end_, 1, chunk, file_);
        end_ += got;
        if (got < chunk) {
            if (std::ferror(file_))
                fail_file(input_name, std::string("cannot read: ") + std::strerror(errno));
            eof_ = true;
        }
    } while (end_ - pos_ < ahead && !eof_);
    *end_ = '\n';
    return end_ != fill_;
}

// ---- block: little ----
// Unused where a program's vector path replaces it on the machine.
[[maybe_unused]] inline std::uint64_t load_little(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    x = __builtin_bswap64(x);
#endif
    return x;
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

// ---- block: cpu ----
inline unsigned cpu::offered() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    // In the order of `names`.
    const bool offers[] = {
        __builtin_cpu_supports("avx2") != 0,     __builtin_cpu_supports("fma") != 0,
        __builtin_cpu_supports("avx512f") != 0,  __builtin_cpu_supports("avx512dq") != 0,
        __builtin_cpu_supports("avx512bw") != 0,
    };
    static_assert(std::size(offers) == std::size(names), "a probe for every name");
    unsigned bits = 0;
    for (unsigned i = 0; i < std::size(names); ++i)
        bits |= offers[i] ? 1u << i : 0u;
    return bits;
#else
    return 0;  // kernels of their own are x86-64's alone
#endif
}

// ---- end of block ----

}  // namespace
