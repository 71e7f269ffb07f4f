// gapflip: reads from "suffixgame.in" a count n and then n integers, and adds up the gaps they
// leave: the first value less 1, then for each later value the difference from the one before
// it, less 1. Writes "First" to "suffixgame.out" when that total is odd, "Second" when it is even
// (by its lowest bit, so -1 is odd), then a line break. An n of 0 or less reads no value and
// gives "Second"; the values need not increase, and input after the n-th value is not read.
// Bad input is reported as "gapflip: suffixgame.in: n: ..." or "... value K: ..." with exit
// status 1: a missing count, fewer values than the count, or a number that is not a 32-bit
// integer.
// Cost: time linear in the input, which is streamed through one 256 KiB buffer; constant memory.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kInput = "suffixgame.in";
constexpr const char* kOutput = "suffixgame.out";

[[noreturn]] void fail(const char* file, const std::string& what) {
    std::fprintf(stderr, "gapflip: %s: %s\n", file, what.c_str());
    std::exit(1);
}

bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// Longest stretch of input text quoted in a message.
constexpr size_t kShown = 32;

// `text` as it goes into a message: bytes outside printable ASCII as \xHH, cut after kShown.
std::string shown(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kShown)
        out += "...";
    return out;
}

constexpr uint64_t kOnes = 0x0101010101010101;

// Eight bytes from p, the first in the lowest byte whatever the machine's byte order.
uint64_t load8(const unsigned char* p) {
    uint64_t x;
    std::memcpy(&x, p, 8);
    const uint16_t probe = 1;
    unsigned char low;
    std::memcpy(&low, &probe, 1);
    if (low != 1) {
        x = (x & 0x00000000ffffffff) << 32 | (x & 0xffffffff00000000) >> 32;
        x = (x & 0x0000ffff0000ffff) << 16 | (x & 0xffff0000ffff0000) >> 16;
        x = (x & 0x00ff00ff00ff00ff) << 8 | (x & 0xff00ff00ff00ff00) >> 8;
    }
    return x;
}

// Whether all eight bytes of `x` are decimal digits.
bool eight_are_digits(uint64_t x) {
    const uint64_t high = x & (kOnes * 0xf0);
    const uint64_t low = ((x + kOnes * 0x06) & (kOnes * 0xf0)) >> 4;
    return (high | low) == kOnes * 0x33;
}

// The number written by the eight digits of `x`, the first digit in the lowest byte.
uint64_t eight_digits(uint64_t x) {
    x -= kOnes * '0';
    x = (x * 10 + (x >> 8)) & 0x00ff00ff00ff00ff;
    x = (x * 100 + (x >> 16)) & 0x0000ffff0000ffff;
    return (x * 10000 + (x >> 32)) & 0xffffffff;
}

// The number written by the `count` (1 to 10) digits that end just before `end`; the eight
// bytes before `end` must be readable.
uint64_t digits_value(const unsigned char* end, size_t count) {
    uint64_t x = load8(end - 8);
    if (count >= 8) {
        const unsigned char* first = end - count;
        const uint64_t head = count == 8   ? 0
                              : count == 9 ? uint64_t{first[0]} - '0'
                                           : (uint64_t{first[0]} - '0') * 10 + first[1] - '0';
        return head * 100000000 + eight_digits(x);
    }
    const uint64_t keep = ~uint64_t{0} << (8 * (8 - count));  // the digits' bytes
    x = (x & keep) | (kOnes * '0' & ~keep);                   // the bytes before become zeros
    return eight_digits(x);
}

// Reads 32-bit integers the way "%d" does from a file streamed through one buffer. The buffer
// is topped up so that a number normally lies wholly inside it, and a zero byte always follows
// the data, so the common case of up to 10 digits is parsed without bounds checks. Anything
// else (a number that reaches the buffer's end, a long run of whitespace, leading zeros past 10
// digits, a malformed or out-of-range number) is read again byte by byte from where it starts,
// which also words the message.
class Input {
  public:
    explicit Input(std::FILE* file) : file_(file), buf_(kFront + kAhead + 63 + kChunk + kBack) {
        unsigned char* const p = buf_.data() + kFront + kAhead;
        fill_ = p + (-reinterpret_cast<uintptr_t>(p) & 63);
        data_ = fill_;
    }

    // The count, read byte by byte: it comes once.
    int32_t read_count() { return read_slowly(0); }

    // Value `index` (from 1), parsed straight from the buffer where it can be.
    int32_t read_value(int64_t index) {
        if (len_ - pos_ < kAhead && !eof_)
            top_up();
        const unsigned char* const base = data();
        const unsigned char* p = base + pos_;
        while (is_space(*p))
            ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        const unsigned char* const digits = p;
        if (eight_are_digits(load8(p)))
            p += 8;
        while (is_digit(*p))
            ++p;
        const size_t count = static_cast<size_t>(p - digits);
        if (count == 0 || count > 10 || (p == base + len_ && !eof_))
            return read_slowly(index);
        const uint64_t magnitude = digits_value(p, count);
        const uint64_t limit = negative ? uint64_t{1} << 31 : INT32_MAX;
        if (magnitude <= limit) {
            pos_ = static_cast<size_t>(p - base);
            return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                                 : static_cast<int64_t>(magnitude));
        }
        return read_slowly(index);
    }

  private:
    static constexpr size_t kChunk = size_t{1} << 18;  // 256 KiB, which stays in cache
    static constexpr size_t kAhead = 64;  // bytes kept ahead of a number, short of the end
    static constexpr size_t kFront = 8;   // room before the data for an eight-byte load
    static constexpr size_t kBack = 8;    // room after the data for an eight-byte load

    // The data, with at least kFront bytes before them and a zero byte after them.
    unsigned char* data() { return data_; }

    // Moves the unread bytes (fewer than kAhead) to just before fill_ and reads the file from
    // there on. fill_ is on a 64-byte boundary: the kernel copies up to four times slower to
    // the first bytes past a page, where a large allocation begins.
    void top_up() {
        const size_t kept = len_ - pos_;
        unsigned char* const start = fill_ - kept;
        std::memmove(start, data_ + pos_, kept);
        data_ = start;
        const size_t wanted = kChunk - kept;
        const size_t got = std::fread(fill_, 1, wanted, file_);
        if (got < wanted) {
            if (std::ferror(file_))
                fail(kInput, std::string("cannot read: ") + std::strerror(errno));
            eof_ = true;
        }
        pos_ = 0;
        len_ = kept + got;
        data()[len_] = 0;
    }

    // The next byte, or EOF at the end of the input.
    int peek() {
        if (pos_ == len_) {
            if (eof_)
                return EOF;
            top_up();
            if (pos_ == len_)
                return EOF;
        }
        return data()[pos_];
    }
    void next() { ++pos_; }

    // The next integer the way "%d" reads it, or a message naming it as "n" (index 0) or as
    // "value INDEX".
    int32_t read_slowly(int64_t index) {
        const std::string item = index == 0 ? "n" : "value " + std::to_string(index);
        int c = peek();
        while (c != EOF && is_space(c)) {
            next();
            c = peek();
        }
        if (c == EOF)
            fail(kInput, item + ": expected an integer, found the end of the input");
        std::string text;  // what was read, for a message
        const bool negative = c == '-';
        if (c == '+' || c == '-') {
            text += static_cast<char>(c);
            next();
            c = peek();
        }
        if (c == EOF || !is_digit(c)) {
            while (c != EOF && !is_space(c) && text.size() <= kShown) {
                text += static_cast<char>(c);
                next();
                c = peek();
            }
            fail(kInput, item + ": expected an integer, found \"" + shown(text) + "\"");
        }
        int64_t magnitude = 0;  // stops growing once past 2^31, which no 32-bit value reaches
        while (c != EOF && is_digit(c)) {
            if (text.size() <= kShown)
                text += static_cast<char>(c);
            if (magnitude <= (int64_t{1} << 31))
                magnitude = magnitude * 10 + (c - '0');
            next();
            c = peek();
        }
        const int64_t value = negative ? -magnitude : magnitude;
        if (value < INT32_MIN || value > INT32_MAX)
            fail(kInput, item + ": " + shown(text) + " does not fit in 32 bits");
        return static_cast<int32_t>(value);
    }

    std::FILE* file_;
    std::vector<unsigned char> buf_;
    unsigned char* fill_;  // where each read from the file lands
    unsigned char* data_;
    size_t pos_ = 0;
    size_t len_ = 0;
    bool eof_ = false;
};

}  // namespace

int main() {
    std::FILE* input = std::fopen(kInput, "r");
    if (input == nullptr)
        fail(kInput, std::string("cannot open: ") + std::strerror(errno));
    std::FILE* output = std::fopen(kOutput, "w");
    if (output == nullptr)
        fail(kOutput, std::string("cannot create: ") + std::strerror(errno));

    Input in(input);
    const int32_t n = in.read_count();
    // After the k-th value v the total is v - k exactly, so it stays within 2^32 of zero and
    // never overflows its 64 bits.
    int64_t total = 0;
    int32_t previous = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = in.read_value(int64_t{i} + 1);
        if (i == 0)
            total += int64_t{v} - 1;
        else
            total += int64_t{v} - previous - 1;
        previous = v;
    }

    const char* answer = total % 2 != 0 ? "First\n" : "Second\n";
    const size_t size = std::strlen(answer);
    const bool written = std::fwrite(answer, 1, size, output) == size && std::fflush(output) == 0;
    const int error = errno;
    if (std::fclose(output) != 0 || !written)
        fail(kOutput, std::string("cannot write: ") + std::strerror(written ? errno : error));
    std::fclose(input);
    return 0;
}
