// The reading and reporting block: the one source of the pieces that every program holds a copy
// of. Not compiled on its own; `sync-block` (testing/sync_block.cpp) writes each piece into every
// source that marks it, and the test testing.Block.* fails where a copy differs.
//
// A program marks a piece with a line "// ---- block: NAME ----"; the piece runs to the next
// marker ("// ---- block: ... ----", "// ---- addition: ... ----" or "// ---- end of block ----"),
// blank lines before that marker not included. The pieces stand in two runs, in the order they
// stand here: the interface above the program's own code, which declares what a program calls,
// and the definitions after main. Each run ends with "// ---- end of block ----". The program
// names itself and its files above the interface (`program`, `input_name`, `input_mode`,
// `output_name`, `output_mode`), includes what the block needs and wraps both runs in an unnamed
// namespace.
//
// The pieces "outside", "words", "little" and "cpu" are held by the programs that use them, each
// with its declaration "interface: outside", "interface: words", "interface: little" or
// "interface: cpu", and "interface: cursor" by the programs that call its members (every one that
// holds "words" does); all the others by every program. A marker may stand indented, inside a
// class. The CPU probe, the two cpu pieces, also stands alone, each piece ended by "// ---- end
// of block ----", in the sources that holders() in testing/pieces.cpp lists.
//
// Why the reader is built as it is:
// - It streams the file through one buffer of 256 KiB, so memory does not grow with the input
//   (a program reads 100 MB in under 1 MB) and the file system's read-ahead keeps up. A build may
//   set another size, READ_BUFFER (CMake's cache variable of that name): with a few dozen bytes
//   (the preset edges) a test's input reaches the buffer's edges and refills every few tokens.
// - Reads land on a 64-byte boundary: the kernel copies up to four times slower to the first bytes
//   of a page, where a large allocation begins.
// - The buffer is not zeroed: a page is touched only where data lands.
// - A line break follows the buffered data, so a scan for whitespace stops at its end without a
//   bound check, and eight bytes of room stand on either side of it, so that eight-byte loads at
//   either end stay inside the buffer.
// - Until the input ends at least `ahead` bytes stay buffered past the current one once look()
//   has topped up, so a usual token lies whole in the buffer and is parsed in place; a buffer
//   smaller than that is topped up by as many reads as it takes.
// - Both files are unbuffered in stdio: the reader and `answer` are their buffers.
// - On Windows the input is read in binary mode, so that the same bytes give the same answer on
//   every machine: in text mode the C runtime would end the input at a 0x1A byte, silently. The
//   reader takes \r for whitespace, so CRLF line ends read as LF ones do. The output stays a text
//   stream, whose lines end in CRLF there. A program includes <fcntl.h> and <io.h> on Windows.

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

// ---- block: interface: words ----
// Appends the next word to `to`, at most `limit` bytes of it; its whole length, 0 at the end.
std::uint64_t read_word(Reader& in, std::string& to, std::size_t limit = SIZE_MAX);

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

// The program's own code and main stand here.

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

// ---- block: words ----
std::uint64_t read_word(Reader& in, std::string& to, std::size_t limit) {
    if (!in.skipSpace())
        return 0;
    std::uint64_t length = 0;  // past 32 bits from a pipe
    for (;;) {
        const char* const start = in.look();
        const char* p = start;
        while (!is_space(*p))  // the line break after the data stops it
            ++p;
        const std::size_t size = static_cast<std::size_t>(p - start);
        if (length < limit)
            to.append(start,
                      static_cast<std::size_t>(size < limit - length ? size : limit - length));
        length += size;
        in.skipTo(p);
        if (p != in.end() || in.peek() == EOF)
            return length;
    }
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
