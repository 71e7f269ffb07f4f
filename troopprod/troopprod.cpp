// troopprod: keeps a sequence of integers reduced modulo 1000003 and applies
// requests in input order: type 0 adds 1 to every element of positions l..r
// (1-based, inclusive), any other type writes the product of positions l..r
// modulo 1000003, one line per query (1 when l > r).
//
// Reads "army.in": n, n values, q, then q requests "type l r". Writes
// "army.out". Bad input (n outside 0..131072, a missing or malformed number, a
// position outside 1..n) is reported on standard error as one line
// "troopprod: army.in: ..." with exit status 1; answers written before it stay.
//
// Cost: O(n) to build, O(log n) per query, O(r - l + 1 + log n) per increment.
// Memory: the 1.6 MB tree, the sequence, and 1 MiB buffers for input and output.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SegmentTree.h"

namespace {

const char* const kInput = "army.in";
const char* const kOutput = "army.out";
constexpr int kCapacity = 131072;
constexpr std::size_t kChunk = 1 << 20;
// Bytes kept buffered ahead of a number, so that a usual one never straddles a chunk.
constexpr std::ptrdiff_t kLookahead = 32;
// Bytes of the input buffer past the data: the 0 that ends it, and room to
// read a whole word there.
constexpr std::size_t kSlack = 8;

// The 8 bytes at p, the first in the lowest byte.
std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    return w;
}

// Writes w as the 8 bytes at p, the lowest byte first.
void store8(char* p, std::uint64_t w) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    std::memcpy(p, &w, sizeof w);
}

// Answers, through one buffer straight into the unbuffered output file.
class Writer {
  public:
    std::FILE* file = nullptr;

    // Writes out what is buffered; false on failure, with errno set.
    bool flush() {
        const std::size_t size = static_cast<std::size_t>(pos_ - buf_);
        pos_ = buf_;
        return size == 0 || std::fwrite(buf_, 1, size, file) == size;
    }

    bool roomForLine() const { return pos_ + 16 <= buf_ + sizeof buf_; }

    // v in decimal and a line break. Answers have at most 7 digits: up to 8 are
    // formed at once in one word, with no branch on their count.
    void line(int v) {
        const bool negative = v < 0;
        *pos_ = '-';
        pos_ += negative;
        const std::uint32_t u =
            negative ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
        if (u >= 100000000) {
            lineLong(u);
            return;
        }
        // Four digits in each half, two in each quarter, one in each byte: the
        // first digit ends up in the lowest byte.
        std::uint64_t x = (u / 10000) | static_cast<std::uint64_t>(u % 10000) << 32;
        const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Fu;
        x = hundreds | (x - hundreds * 100) << 16;
        const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000Fu;
        x = tens | (x - tens * 10) << 8;
        // Leading zeros dropped, one digit kept at least.
        const int zeros = __builtin_ctzll(x | 1ull << 56) / 8;
        store8(pos_, (x + 0x3030303030303030u) >> (8 * zeros));
        pos_[8 - zeros] = '\n';
        pos_ += 9 - zeros;
    }

  private:
    void lineLong(std::uint32_t u) {
        char digits[10];
        int len = 0;
        do {
            digits[len++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        while (len > 0)
            *pos_++ = digits[--len];
        *pos_++ = '\n';
    }

    char buf_[kChunk];
    char* pos_ = buf_;
};

Writer out;

[[noreturn]] void report(const std::string& line) {
    std::fputs(("troopprod: " + line + "\n").c_str(), stderr);
    std::exit(1);
}

[[noreturn]] void cannotWrite() {
    report(std::string(kOutput) + ": cannot write: " + std::strerror(errno));
}

// Bad input: keep the answers given so far, then report.
[[noreturn]] void badInput(const std::string& what) {
    if (out.file != nullptr) {
        out.flush();
        std::fclose(out.file);
    }
    report(std::string(kInput) + ": " + what);
}

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Shows input text in a message: quoted, bytes outside printable ASCII escaped,
// long runs cut short.
std::string shown(const char* begin, const char* end) {
    constexpr std::ptrdiff_t kLongest = 40;
    std::string s = "\"";
    for (const char* p = begin; p != end && p - begin < kLongest; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c >= 32 && c < 127) {
            s += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            s += "\\x";
            s += hex[c >> 4];
            s += hex[c & 15];
        }
    }
    if (end - begin > kLongest)
        s += "...";
    return s + "\"";
}

// Names a number of the input in a message: "n", "value 4", "request 3: l".
struct Item {
    const char* name;
    long long index = 0;
    const char* field = nullptr;
};

std::string describe(const Item& item) {
    std::string s = item.name;
    if (item.index != 0)
        s += " " + std::to_string(item.index);
    if (item.field != nullptr)
        s += std::string(": ") + item.field;
    return s;
}

// Integers as "%d" reads them, parsed from the input streamed in chunks. The
// byte after the buffered data is always a 0, which ends any numeral. next()
// is the definition of what is read; peekThree() reads the common shape of a
// request faster and leaves everything else to next().
class Reader {
  public:
    explicit Reader(std::FILE* file) : file_(file), buf_(kChunk + kSlack) {
        pos_ = end_ = buf_.data();
        *end_ = 0;
    }

    int next(const Item& item) {
        while (true) {
            while (isSpace(*pos_))
                ++pos_;
            if (end_ - pos_ >= kLookahead || eof_)
                break;
            refill();
        }
        // A usual numeral lies whole in the buffer here.
        const char* p = pos_;
        const bool negative = *p == '-';
        if (*p == '+' || *p == '-')
            ++p;
        const char* digits = p;
        // Up to seven digits at once: the run of leading digits of an 8-byte
        // word (a mark in the last byte stops it there), placed after zeros and
        // summed up pairwise; longer numerals go on one digit at a time.
        const std::uint64_t word = load8(p);
        const std::uint64_t high = 0xF0F0F0F0F0F0F0F0u;
        const std::uint64_t marks =
            ((word & high) | (((word + 0x0606060606060606u) & high) >> 4)) ^ 0x3333333333333333u;
        const int count = __builtin_ctzll(marks | 1ull << 63) / 8;
        std::uint64_t v = 0;
        if (count != 0) {
            v = ((word - 0x3030303030303030u) << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0Fu;
            v = (v * 2561) >> 8;
            v = ((v & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
            v = ((v & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32;
        }
        p += count;
        while (isDigit(*p) && p - digits <= 10) {
            v = v * 10 + static_cast<unsigned>(*p - '0');
            ++p;
        }
        if (p == digits || p - digits > 10 || p == end_)
            return nextUnusual(item);
        const std::int64_t value =
            negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
        if (value < INT32_MIN || value > INT32_MAX)
            tooBig(item, p);
        pos_ += p - pos_;
        return static_cast<int>(value);
    }

    // The usual request, at once: three plain numerals of at most eight digits
    // each, with whitespace around them, within the next 24 bytes. One pass
    // over the three words marks where they start and end, so that no numeral
    // waits for the one before it to be scanned. Reads nothing: true with
    // `after` where reading would go on (see skipTo), false for anything else.
    bool peekThree(int& first, int& second, int& third, const char*& after) const {
        const char* const s = pos_;
        if (end_ - s < kLookahead)
            return false;
        const std::uint32_t nonSpace =
            static_cast<std::uint32_t>(nonSpaceBits(load8(s)) | nonSpaceBits(load8(s + 8)) << 8 |
                                       nonSpaceBits(load8(s + 16)) << 16);
        const std::uint32_t starts = nonSpace & ~(nonSpace << 1);
        const std::uint32_t ends = ~nonSpace & (nonSpace << 1) & 0xFFFFFFu;
        const std::uint32_t starts1 = starts & (starts - 1), ends1 = ends & (ends - 1);
        const std::uint32_t starts2 = starts1 & (starts1 - 1), ends2 = ends1 & (ends1 - 1);
        if (ends2 == 0)
            return false;
        const int end2 = __builtin_ctz(ends2);
        if (!plainNumeral(s + __builtin_ctz(starts), s + __builtin_ctz(ends), first) ||
            !plainNumeral(s + __builtin_ctz(starts1), s + __builtin_ctz(ends1), second) ||
            !plainNumeral(s + __builtin_ctz(starts2), s + end2, third))
            return false;
        after = s + end2 + 1;
        return true;
    }

    // Goes on reading at `after` from peekThree.
    void skipTo(const char* after) { pos_ += after - pos_; }

  private:
    // One bit for each byte of the word, in order, set where it is not whitespace.
    static std::uint64_t nonSpaceBits(std::uint64_t w) {
        const std::uint64_t low = 0x7F7F7F7F7F7F7F7Fu, high = 0x8080808080808080u;
        const std::uint64_t v = w & low;
        // In the high bit of each byte, from its low seven bits: not ' ', at
        // least 9, at least 14. Bytes of 128 and above are never whitespace.
        const std::uint64_t notBlank = ((v ^ 0x2020202020202020u) + low) & high;
        const std::uint64_t from9 = (v + 0x7777777777777777u) & high;
        const std::uint64_t from14 = (v + 0x7272727272727272u) & high;
        const std::uint64_t space = (~notBlank | (from9 & ~from14)) & ~w & high;
        return (((~space & high) >> 7) * 0x0102040810204080u) >> 56;
    }

    // The word start..end as a sign and one to eight digits.
    static bool plainNumeral(const char* start, const char* end, int& value) {
        const bool negative = *start == '-';
        const char* p = start + (*start == '-' || *start == '+');
        const std::ptrdiff_t digits = end - p;
        if (digits < 1 || digits > 8)
            return false;
        const std::uint64_t t = load8(p) - 0x3030303030303030u;
        const std::uint64_t used = ~0ull >> (64 - 8 * digits);
        if ((((t + 0x7676767676767676u) | t) & 0x8080808080808080u & used) != 0)
            return false;
        std::uint64_t v = (t << (64 - 8 * digits)) & 0x0F0F0F0F0F0F0F0Fu;
        v = (v * 2561) >> 8;
        v = ((v & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
        v = ((v & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32;
        value = negative ? -static_cast<int>(v) : static_cast<int>(v);
        return true;
    }

    // Not an integer, leading zeros, too many digits, or the end of the buffer.
    int nextUnusual(const Item& item) {
        if (pos_ == end_)
            badInput(describe(item) + ": expected an integer, found the end of the input");
        const char* p = pos_;
        if (*p == '+' || *p == '-')
            ++p;
        while (true) {
            while (isDigit(*p))
                ++p;
            if (p != end_ || eof_)
                break;
            // The numeral goes on in the next chunk: keep it whole in the buffer.
            const std::ptrdiff_t seen = p - pos_;
            refill();
            p = pos_ + seen;
        }
        return parse(item, p);
    }

    // The numeral runs from pos_ to end, where a byte that is not a digit follows.
    int parse(const Item& item, const char* end) {
        const char* p = pos_;
        const bool negative = *p == '-';
        if (*p == '+' || *p == '-')
            ++p;
        if (p == end)
            notAnInteger(item);
        while (p + 1 != end && *p == '0')
            ++p;
        if (end - p > 10)
            tooBig(item, end);
        std::int64_t v = 0;
        for (; p != end; ++p)
            v = v * 10 + (*p - '0');
        if (negative)
            v = -v;
        if (v < INT32_MIN || v > INT32_MAX)
            tooBig(item, end);
        pos_ += end - pos_;
        return static_cast<int>(v);
    }

    [[noreturn]] void notAnInteger(const Item& item) {
        // Shows the word that stands here, far enough to quote it.
        std::ptrdiff_t seen = 0;
        while (true) {
            while (pos_ + seen != end_ && !isSpace(pos_[seen]))
                ++seen;
            if (pos_ + seen != end_ || eof_ || seen > 40)
                break;
            refill();
        }
        badInput(describe(item) + ": expected an integer, found " + shown(pos_, pos_ + seen));
    }

    [[noreturn]] void tooBig(const Item& item, const char* end) {
        const std::string numeral = shown(pos_, end);
        badInput(describe(item) + ": " + numeral.substr(1, numeral.size() - 2) +
                 " does not fit in 32 bits");
    }

    // Moves the unread bytes to the front and reads more after them; false at
    // the end of the input. The buffer grows only for a numeral longer than it.
    bool refill() {
        if (eof_)
            return false;
        const std::size_t kept = static_cast<std::size_t>(end_ - pos_);
        std::memmove(buf_.data(), pos_, kept);
        if (buf_.size() - kSlack - kept < kChunk / 2)
            buf_.resize(2 * buf_.size());
        char* data = buf_.data();
        const std::size_t got = std::fread(data + kept, 1, buf_.size() - kSlack - kept, file_);
        if (got == 0 && std::ferror(file_))
            badInput(std::string("cannot read: ") + std::strerror(errno));
        eof_ = got == 0;
        pos_ = data;
        end_ = data + kept + got;
        *end_ = 0;
        return !eof_;
    }

    std::FILE* file_;
    std::vector<char> buf_;
    char* pos_;
    char* end_;
    bool eof_ = false;
};

std::string outside(const Item& item, int v, int lo, int hi) {
    return describe(item) + " = " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
           std::to_string(hi);
}

}  // namespace

int main() {
    std::FILE* input = std::fopen(kInput, "r");
    if (input == nullptr)
        report(std::string(kInput) + ": cannot open: " + std::strerror(errno));
    out.file = std::fopen(kOutput, "w");
    if (out.file == nullptr)
        report(std::string(kOutput) + ": cannot create: " + std::strerror(errno));
    std::setvbuf(out.file, nullptr, _IONBF, 0);
    static Reader in(input);

    const int n = in.next({"n"});
    if (n < 0 || n > kCapacity)
        badInput(outside({"n"}, n, 0, kCapacity));
    std::vector<int> a(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        a[static_cast<std::size_t>(i)] = in.next({"value", i + 1LL}) % MOD;
    static SegmentTree tree(a);

    const int q = in.next({"q"});
    // Requests are taken in runs read the quick way and already checked, then
    // applied in order; running the queries of a run back to back lets one
    // overlap the next. A request that does not read the quick way, or is out
    // of range, is read on its own the ordinary way, which reports it.
    struct Request {
        int type, l, r;
    };
    constexpr int kRun = 32;
    Request run[kRun];
    for (int k = 0; k < q;) {
        int count = 0;
        Request next;
        const char* after;
        while (count < kRun && count < q - k && in.peekThree(next.type, next.l, next.r, after) &&
               next.l >= 1 && next.l <= n && next.r >= 1 && next.r <= n) {
            in.skipTo(after);
            run[count++] = next;
        }
        if (count == 0) {
            const long long request = k + 1LL;
            next.type = in.next({"request", request, "type"});
            next.l = in.next({"request", request, "l"});
            next.r = in.next({"request", request, "r"});
            if (next.l < 1 || next.l > n)
                badInput(outside({"request", request, "l"}, next.l, 1, n));
            if (next.r < 1 || next.r > n)
                badInput(outside({"request", request, "r"}, next.r, 1, n));
            run[count++] = next;
        }
        for (int j = 0; j < count; ++j) {
            if (run[j].type == 0) {
                tree.update(run[j].l - 1, run[j].r - 1, 1);
            } else {
                if (!out.roomForLine() && !out.flush())
                    cannotWrite();
                out.line(tree.get(run[j].l - 1, run[j].r - 1));
            }
        }
        k += count;
    }
    if (!out.flush() || std::fclose(out.file) != 0)
        cannotWrite();
    std::fclose(input);
    return 0;
}
