// crownpick: claimants with the largest product of their two integers
// crownpick knows three claimants, Joffrey, Robb and Stannis, in that order, and reads two
//   integers for each. It names the claimants whose product of their two integers is the largest
//   of 0 and the three products.
// Reads: "kings.in": six integers: the first of each claimant's two, for Joffrey, Robb and
//   Stannis, then the second of each in the same order; nothing after the sixth is read.
// Writes: "kings.out": those names in that order, separated by single spaces, then a line break;
//   when all three products are negative nobody reaches 0 and the line is empty.
// Bad input: fewer than six integers, or one that is not a 32-bit integer:
//     $ echo 1 2 3 4 5 > kings.in
//     $ crownpick
//     crownpick: kings.in: value 6: expected an integer, found the end of the input
// Limits: none beyond the range of each integer: the products are exact for all of them.
// Method: the products are formed in 64 bits, so that none wraps.
// Cost: time linear in the bytes read up to the sixth integer (whitespace and leading zeros
//   included), then a constant; memory constant, the read buffer.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* const program = "crownpick";
const char* const input_name = "kings.in";
const char* const input_mode = "r";
const char* const output_name = "kings.out";
const char* const output_mode = "w";

// The claimants, in table order.
const char* const claimants[3] = {"Joffrey", "Robb", "Stannis"};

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

}  // namespace

int main() {
    Reader in(open_files());
    std::int32_t first[3];
    std::int32_t second[3];
    for (int i = 0; i < 3; ++i)
        first[i] = in.readInt({"value", i + 1});
    for (int i = 0; i < 3; ++i)
        second[i] = in.readInt({"value", i + 4});

    std::int64_t best = 0;
    for (int i = 0; i < 3; ++i)
        best = std::max(best, std::int64_t{first[i]} * second[i]);
    std::vector<std::string> winners;
    for (int i = 0; i < 3; ++i)
        if (std::int64_t{first[i]} * second[i] == best)
            winners.push_back(claimants[i]);

    for (std::size_t p = 0; p + 1 < winners.size(); ++p)
        answer += winners[p] + " ";
    if (!winners.empty())
        answer += winners.back();
    answer += '\n';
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
