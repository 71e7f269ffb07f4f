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
// Cost: the input streams through one 256 KiB buffer; the rows are kept as read in one block (in
//   2 MiB pages where the system gives them), so memory is the size of the rows plus one offset
//   per row; time is linear in the input, the scan making at most 16 byte comparisons a cell.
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

// ---- addition: rows eight bytes at a time (fiverow-random: 2.4x the time byte by byte) ----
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
        if (has_low_byte(x))
            for (int k = 0; k < 8; ++k)
                if (is_space(p[k]))
                    return p + k;
    }
}

// Reads a row, the next whitespace-delimited word, onto `board`: its length, 0 at the end.
std::size_t read_row(Reader& in, std::string& board) {
    if (!in.skipSpace())
        return 0;
    std::size_t length = 0;
    for (;;) {
        const char* const p = in.look();
        const char* const stop = word_end(p);
        board.append(p, static_cast<std::size_t>(stop - p));
        length += static_cast<std::size_t>(stop - p);
        in.skipTo(stop);
        if (stop != in.end() || in.ended())
            return length;
    }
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

    // The rows as read, one after another: row i is board[start[i]] onwards. Once the first row
    // is in, room for N rows like it is reserved, but never more than the file holds, so a count
    // larger than the input costs nothing.
    const std::uint64_t size = input_size();
    std::string board;
    std::vector<std::size_t> start;
    const char* hinted = nullptr;  // the block last given to hint_huge_pages()
    for (std::int32_t i = 0; i < n; ++i) {
        const Item row{"row", std::int64_t{i} + 1};
        start.push_back(board.size());
        const std::size_t length = read_row(in, board);
        if (length == 0)
            fail(row, "expected a row, found the end of the input");
        if (i == 0) {
            const std::uint64_t per_row = length + 1;
            const std::uint64_t rows = static_cast<std::uint64_t>(n);
            board.reserve(static_cast<std::size_t>(per_row > size / rows ? size : rows * per_row));
            start.reserve(static_cast<std::size_t>(std::min(rows, size / 2 + 1)));
        }
        if (board.data() != hinted) {
            hint_huge_pages(board.data(), board.capacity());
            hinted = board.data();
        }
        if (m > 0 && length < static_cast<std::size_t>(m))
            fail_outside({"row", i + 1, "length"}, static_cast<std::int64_t>(length), m, INT64_MAX);
    }

    // Every line of five is seen from one end: a column or a falling diagonal from its top cell,
    // a row or a rising diagonal from its left cell. The answer is whether any such line exists,
    // so the scan ends at the first one found.
    bool found = false;
    const std::size_t rows = static_cast<std::size_t>(n);
    const std::size_t cols = m > 0 ? static_cast<std::size_t>(m) : 0;
    const std::size_t starts = cols > 4 ? cols - 4 : 0;  // columns j with j + 4 < M
    auto cell = [&](std::size_t i) { return board.data() + start[i]; };
    for (std::size_t i = 0; i < rows && cols > 0 && !found; ++i) {
        const char* r = cell(i);
        if (i + 4 < rows) {
            found = found || five(r, cell(i + 1), cell(i + 2), cell(i + 3), cell(i + 4), cols);
            found = found || five(r, cell(i + 1) + 1, cell(i + 2) + 2, cell(i + 3) + 3,
                                  cell(i + 4) + 4, starts);
        }
        found = found || five(r, r + 1, r + 2, r + 3, r + 4, starts);
        if (i >= 4)
            found = found || five(r, cell(i - 1) + 1, cell(i - 2) + 2, cell(i - 3) + 3,
                                  cell(i - 4) + 4, starts);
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
