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
// Method: after the k-th value v the total is v - k exactly, so the answer is the parity of the
//   last value, which its last digit gives, and of n; odd is a remainder modulo 2 other than 0,
//   so -1 is odd. The values before the last are checked, not converted: on x86-64 CPUs with
//   AVX2 the input is classified 64 bytes at a time (whitespace, digit, sign, other) into bit
//   masks, which give where values start, the bytes that break a value's form and the runs of
//   10 or more significant digits (leading zeros left out): 11 never fit in 32 bits, 10 do when
//   they start with 1 or else when their value, taken only then, does. A block with no fault
//   that does not hold the n-th value is counted and passed; the others, the bytes near the end
//   of the buffer and the input on other CPUs are read value by value, which words the messages.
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
#if defined(__x86_64__)
#include <immintrin.h>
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

// ---- addition: values eight digits at a time (gapflip-rising: 1.6x the time with readInt) ----
constexpr std::uint64_t ones = 0x0101010101010101;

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
    std::uint64_t x = load_little(end - 8);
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
    while (load_little(p) == ones * '0' && is_digit(p[8]))
        p += 8;
    while (*p == '0' && is_digit(p[1]))
        ++p;
    const char* const digits = p;
    if (eight_are_digits(load_little(p)))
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

// ---- addition: values checked in blocks (gapflip-rising: 0.24x the time of reading each) ----
// What a scan of the buffered bytes passed, and where reading value by value goes on.
struct Scan {
    std::int64_t passed;  // values passed, each of the right form and within 32 bits
    const char* resume;   // where the next value starts, or whitespace before it
    std::int64_t more;    // values to read one by one from there before the next scan
};

// The portable loop passes nothing: every value is read.
Scan scan_portable(const char* from, const char*, std::int64_t left) {
    return {0, from, left};
}

// One way to scan, and the CPU features it needs.
struct Kernel {
    const char* name;
    cpu::Features features;
    Scan (*scan)(const char* from, const char* end, std::int64_t left);
};

// Everything specific to x86-64 stands below: the vector kernel and the table that offers it.
#if defined(__x86_64__)
constexpr std::ptrdiff_t block = 64;

// The bytes of a block by their class, as masks: bit i for byte i.
struct Classes {
    std::uint64_t space;  // is_space()
    std::uint64_t digit;
    std::uint64_t sign;  // '+' or '-'
    std::uint64_t zero;  // '0'
    std::uint64_t one;   // '1'
};

[[gnu::target("avx2")]] inline std::uint64_t bits(__m256i m) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(m));
}

// The classes of the 32 bytes from p, in the low half of each mask.
[[gnu::target("avx2")]] inline Classes classify_half(const char* p) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    // Unsigned a <= b as min(a, b) == a.
    const __m256i blank = _mm256_sub_epi8(x, _mm256_set1_epi8('\t'));
    const __m256i digit = _mm256_sub_epi8(x, _mm256_set1_epi8('0'));
    return {
        bits(_mm256_or_si256(
            _mm256_cmpeq_epi8(x, _mm256_set1_epi8(' ')),
            _mm256_cmpeq_epi8(_mm256_min_epu8(blank, _mm256_set1_epi8('\r' - '\t')), blank))),
        bits(_mm256_cmpeq_epi8(_mm256_min_epu8(digit, _mm256_set1_epi8(9)), digit)),
        bits(_mm256_or_si256(_mm256_cmpeq_epi8(x, _mm256_set1_epi8('+')),
                             _mm256_cmpeq_epi8(x, _mm256_set1_epi8('-')))),
        bits(_mm256_cmpeq_epi8(x, _mm256_set1_epi8('0'))),
        bits(_mm256_cmpeq_epi8(x, _mm256_set1_epi8('1'))),
    };
}

// The classes of the 64 bytes from p, 32 at a time.
[[gnu::target("avx2")]] inline Classes classify(const char* p) {
    const Classes low = classify_half(p), high = classify_half(p + 32);
    return {low.space | high.space << 32, low.digit | high.digit << 32, low.sign | high.sign << 32,
            low.zero | high.zero << 32, low.one | high.one << 32};
}

// Where the value that goes on at `p` starts: the digits before it and a sign before them, not
// before `from`.
const char* value_start(const char* from, const char* p) {
    while (p != from && is_digit(p[-1]))
        --p;
    if (p != from && (p[-1] == '+' || p[-1] == '-'))
        --p;
    return p;
}

// Whether a minus sign stands before the digits from p and the zeros before them, not before
// `from`.
bool after_minus(const char* from, const char* p) {
    while (p != from && p[-1] == '0')
        --p;
    return p != from && p[-1] == '-';
}

// The values that start in [from, end), whole blocks of it, up to the first block that holds the
// last of the `left` values still to read or a fault: a byte of no class, a sign without a digit
// after it, or a run of significant digits that passes the 32-bit limit. `from` must not stand
// inside a value: no digit there, and what stands before it is read.
[[gnu::target("avx2")]] Scan scan_avx2(const char* const from, const char* const end,
                                       std::int64_t left) {
    // What the block before left in its top bit, in the lowest.
    std::uint64_t after_digit = 0, after_sign = 0;
    std::uint64_t in_zeros = 0;  // 1: a run of leading zeros goes on
    int tail = 0;                // the significant digits that end the block before
    std::int64_t started = 0;    // values that start in the blocks passed
    const char* at = from;
    for (; end - at >= block; at += block) {
        const Classes c = classify(at);
        const std::uint64_t digit_before = c.digit << 1 | after_digit;
        const std::uint64_t sign_before = c.sign << 1 | after_sign;
        const std::uint64_t starts = c.sign | (c.digit & ~(digit_before | sign_before));
        const std::uint64_t broken = ~(c.space | c.digit | c.sign) | (sign_before & ~c.digit);
        // The zeros that open a run of digits, and the zeros after them: adding the first carries
        // through the rest and leaves them clear (gapflip-zeros: 0.24x the time with each such run
        // read one by one).
        std::uint64_t past_zeros;
        bool zeros_go_on = __builtin_add_overflow(c.zero, c.zero & ~digit_before, &past_zeros);
        zeros_go_on |= __builtin_add_overflow(past_zeros, in_zeros, &past_zeros);
        const std::uint64_t significant = c.digit & ~(c.zero & ~past_zeros);
        // Bit i where the significant digits i-1..i, i-3..i, i-7..i, i-9..i and i-10..i stand;
        // and the run that goes on from the block before into the `head` digits that open this
        // one (a block of 64 digits is counted as 63 of them, which `eleven` holds anyway).
        const std::uint64_t two = significant & significant << 1;
        const std::uint64_t four = two & two << 2;
        const std::uint64_t eight = four & four << 4;
        const std::uint64_t ten = eight & eight << 2;
        const std::uint64_t eleven = ten & ten << 1;
        const int head = __builtin_ctzll(~significant | std::uint64_t{1} << 63);
        const int across = head != 0 ? tail + head : 0;
        std::uint64_t faults = broken | eleven | std::uint64_t{across > 10};
        // A run of exactly 10 fits when it starts with 1 (gapflip-wide: 0.39x the time with each
        // run's value taken), or else when its value does, 2^31 after a minus sign too
        // (gapflip-high: 0.49x the time with -2147483648 read one by one).
        std::uint64_t tens = ten & ~(c.one << 9);
        if (across == 10 && at[head - 10] != '1')
            tens |= std::uint64_t{1} << (head - 1);
        for (; tens != 0; tens &= tens - 1) {
            const int last = __builtin_ctzll(tens);
            const std::uint64_t magnitude = digits_value(at + last + 1, 10);
            const bool minus = magnitude == 0x80000000u && after_minus(from, at + last - 9);
            if (magnitude > 0x7fffffffu + std::uint64_t{minus})
                faults |= std::uint64_t{1} << last;
        }
        const std::int64_t count = __builtin_popcountll(starts);
        if (faults != 0 || started + count >= left) {
            // From the value that goes on into the block, all that start up to the first fault
            // and one more, which reads the fault; or all, where the last value starts here.
            const bool inside = (after_digit | after_sign) != 0;
            const std::uint64_t through = faults ^ (faults - 1);  // all bits when no fault
            return {started - inside, inside ? value_start(from, at) : at,
                    inside + __builtin_popcountll(starts & through) + 1};
        }
        started += count;
        after_digit = c.digit >> 63;
        after_sign = c.sign >> 63;
        in_zeros = zeros_go_on;
        tail = __builtin_clzll(~significant);  // some bit is clear: `eleven` holds no run
    }
    // Fewer than a block's bytes buffered: the value that goes on, or the next, read alone.
    const bool inside = (after_digit | after_sign) != 0;
    return {started - inside, inside ? value_start(from, at) : at, 1};
}

// Every kernel, fastest first; the last is the portable loop, which every CPU runs.
constexpr Kernel kernels[] = {
    {"avx2", "avx2", scan_avx2},
    {"portable", "", scan_portable},
};
#else
constexpr Kernel kernels[] = {
    {"portable", "", scan_portable},
};
#endif

}  // namespace

int main() {
    Reader in(open_files());
    const std::int32_t n = in.readInt({"n"});
    // After the k-th value v the total of the gaps is v - k, so the last value and n give its
    // parity; the values before are checked and counted, in blocks where that can be done.
    const auto scan_of = cpu::first(kernels).scan;
    std::int64_t read = 0;  // values passed or read
    std::int32_t last = 0;
    while (read < n) {
        const char* const from = in.look();
        const Scan passed = scan_of(from, in.end(), n - read);
        read += passed.passed;
        in.skipTo(passed.resume);
        for (std::int64_t i = 0; i < passed.more && read < n; ++i)
            last = read_value(in, ++read);
    }
    const std::int64_t total = n > 0 ? std::int64_t{last} - n : 0;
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
