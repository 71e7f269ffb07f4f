// gapflip: First or Second by the parity of the gaps a list leaves
// gapflip reads a list of integers and adds up the gaps it leaves: the first value less 1, then
//   for each later value its difference from the one before, less 1. For increasing values a gap
//   counts the integers strictly between two neighbours (and the first gap those from 1 up to the
//   first value); values out of order give negative gaps, which count too. The answer is "First"
//   when the total is odd and "Second" when it is even.
// Reads: "suffixgame.in": the count n, then n integers; an n of 0 or less means no value. Nothing
//   after the n-th value is read.
// Writes: "suffixgame.out": "First" or "Second", then a line break (a total of -1 is odd).
// Bad input: a missing count, fewer values than the count, or a number that is not a 32-bit
//   integer:
//     $ echo 4 1 2 5 > suffixgame.in
//     $ gapflip
//     gapflip: suffixgame.in: value 4: expected an integer, found the end of the input
// Limits: n up to 2147483647; the total is exact for any list.
// Method: the total is added up in 64 bits; odd is a remainder modulo 2 other than 0, so -1 is
//   odd.
// Cost: time linear in the input, which streams through one 256 KiB buffer; constant memory.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* const program = "gapflip";
const char* const input_name = "suffixgame.in";
const char* const input_mode = "r";
const char* const output_name = "suffixgame.out";
const char* const output_mode = "w";

// The answers.
const char* const odd_total = "First\n";
const char* const even_total = "Second\n";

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

// ---- end of block ----

// ---- addition: values eight digits at a time (gapflip-rising: 1.6x the time with readInt) ----
constexpr std::uint64_t ones = 0x0101010101010101;

// Eight bytes from p, the first in the lowest byte.
std::uint64_t load8(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    x = __builtin_bswap64(x);
#endif
    return x;
}

// Whether all eight bytes of `x` are decimal digits.
bool eight_are_digits(std::uint64_t x) {
    const std::uint64_t high = x & (ones * 0xf0);
    const std::uint64_t low = ((x + ones * 0x06) & (ones * 0xf0)) >> 4;
    return (high | low) == ones * 0x33;
}

// The number written by the eight digits of `x`, the first digit in the lowest byte.
std::uint64_t eight_digits(std::uint64_t x) {
    x -= ones * '0';
    x = (x * 10 + (x >> 8)) & 0x00ff00ff00ff00ff;
    x = (x * 100 + (x >> 16)) & 0x0000ffff0000ffff;
    return (x * 10000 + (x >> 32)) & 0xffffffff;
}

// The number written by the `count` (1 to 10) digits that end just before `end`; the eight
// bytes before `end` must be readable.
std::uint64_t digits_value(const char* end, std::size_t count) {
    std::uint64_t x = load8(end - 8);
    if (count >= 8) {
        const std::uint64_t head = count == 8 ? 0
                                   : count == 9
                                       ? std::uint64_t(end[-9] - '0')
                                       : std::uint64_t((end[-10] - '0') * 10 + (end[-9] - '0'));
        return head * 100000000 + eight_digits(x);
    }
    const std::uint64_t keep = ~std::uint64_t{0} << (8 * (8 - count));  // the digits' bytes
    x = (x & keep) | (ones * '0' & ~keep);  // the bytes before them become zeros
    return eight_digits(x);
}

// Value `index` as readInt() reads it: a sign and up to 10 digits after any leading zeros that
// the buffer holds whole are parsed here, anything else by readInt().
std::int32_t read_value(Reader& in, std::int64_t index) {
    const char* p = in.look();
    // The one separator of the usual case first, then any more (gapflip-rising: 1.08x).
    if (is_space(*p) && p != in.end())
        ++p;
    while (p != in.end() && is_space(*p))
        ++p;
    const bool negative = *p == '-';
    p += *p == '-' || *p == '+';
    // Leading zeros stepped over, eight at a time, then one by one, keeping the last digit
    // (gapflip-zeros: 0.36x the time of the second parse by readInt()).
    while (load8(p) == ones * '0' && is_digit(p[8]))
        p += 8;
    while (*p == '0' && is_digit(p[1]))
        ++p;
    const char* const digits = p;
    if (eight_are_digits(load8(p)))
        p += 8;
    while (is_digit(*p))
        ++p;
    const std::size_t count = static_cast<std::size_t>(p - digits);
    if (count == 0 || count > 10 || (p == in.end() && !in.ended()))
        return in.readInt({"value", index});
    const std::uint64_t magnitude = digits_value(p, count);
    if (magnitude > 0x7fffffffu + std::uint64_t{negative})
        return in.readInt({"value", index});
    in.skipTo(p);
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

}  // namespace

int main() {
    Reader in(open_files());
    const std::int32_t n = in.readInt({"n"});
    // After the k-th value v the total is v - k exactly, so it stays within 2^32 of zero and
    // never overflows its 64 bits.
    std::int64_t total = 0;
    std::int32_t previous = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t v = read_value(in, std::int64_t{i} + 1);
        if (i == 0)
            total += std::int64_t{v} - 1;
        else
            total += std::int64_t{v} - previous - 1;
        previous = v;
    }
    answer = total % 2 != 0 ? odd_total : even_total;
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
