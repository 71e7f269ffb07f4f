// hoopscore: reads n participant names and a log of m events "a:b name" from "basketball.in",
// credits each event's participant (the first listed name equal to it, byte for byte) with the
// rise (a + b) - (previous a + previous b), the previous score being 0:0 before the first event,
// and writes the first listed participant with the most points to "basketball.out" as
// "NAME POINTS\n". An event count m <= 0 writes the first name and 0.
// Bad input (n below 1, a missing name, event or count, a score without its colon, a number
// that is not a 32-bit integer, an event name not in the list) gets one line on standard error
// and exit status 1, and the output file stays empty.
// Sums and points are 64-bit: a rise is below 2^33 in magnitude, and a participant's points are
// at most ceil(m / 2) <= 2^30 runs of consecutive events, each telescoping to one rise, so they
// stay below 2^63 for every m that fits in 32 bits.
// Time: O(input bytes + m * n): each event scans the name list from its front, 16 entries at a
// time on a 32-bit tag (length and first 8 bytes folded), then on length and the 8-byte head
// word, and only then memcmp on the rest. Memory: O(n + name bytes) and a 1 MiB input buffer.

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const input_name = "basketball.in";
const char* const output_name = "basketball.out";

[[noreturn]] void fail(const char* file, const std::string& what) {
    const std::string line = std::string("hoopscore: ") + file + ": " + what + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::exit(1);  // closes the output file, still empty
}

struct SpaceTable {
    bool is[256] = {};
    constexpr SpaceTable() {
        is[' '] = is['\t'] = is['\n'] = is['\v'] = is['\f'] = is['\r'] = true;
    }
};
constexpr SpaceTable space_table;

inline bool is_space(unsigned char c) {
    return space_table.is[c];
}

// The input item being read, spelled out only when it is reported: "n", "name 3", "event 5: a".
struct Item {
    const char* label;
    std::int64_t index;  // 0: no number
    const char* part;    // nullptr: no part

    std::string str() const {
        std::string s = label;
        if (index != 0)
            s += " " + std::to_string(index);
        if (part != nullptr)
            s += std::string(": ") + part;
        return s;
    }
};

// Quotes a token for a message; bytes outside printable ASCII are written as \xHH and anything
// past 40 bytes as "...", so the message stays one readable line.
std::string quoted(std::string_view text) {
    constexpr std::size_t shown = 40;
    std::string s = "\"";
    for (std::size_t i = 0; i < text.size() && i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x21 || c > 0x7e) {
            static const char digits[] = "0123456789abcdef";
            s += "\\x";
            s += digits[c >> 4];
            s += digits[c & 15];
        } else {
            s += static_cast<char>(c);
        }
    }
    if (text.size() > shown)
        s += "...";
    return s + "\"";
}

// Streams the input in 1 MiB blocks and reads integers ("%d") and words ("%s") from them.
class Reader {
  public:
    static constexpr std::size_t chunk = std::size_t{1} << 20;
    static constexpr std::size_t pad = 8;  // readable bytes past the data, for 8-byte head loads

    explicit Reader(std::FILE* file) : file_(file), buf_(chunk + pad) { p_ = end_ = buf_.data(); }

    // Skips whitespace; false at the end of the input.
    bool skip_space() {
        for (;;) {
            while (p_ < end_ && is_space(*p_))
                ++p_;
            if (p_ < end_)
                return true;
            if (!refill())
                return false;
        }
    }

    // The next byte, or -1 at the end of the input.
    int peek() {
        if (p_ == end_ && !refill())
            return -1;
        return *p_;
    }

    void skip() { ++p_; }  // after peek() gave a byte

    std::int32_t read_int(const Item& item) {
        skip_space();
        char sign = 0;
        const int c = peek();
        if (c == '+' || c == '-') {
            sign = static_cast<char>(c);
            ++p_;
        }
        constexpr std::uint64_t cap = std::uint64_t{1} << 31;
        std::uint64_t v = 0;
        bool any = false;
        carry_.clear();
        const unsigned char* s = p_;
        for (;;) {
            while (p_ < end_ && static_cast<unsigned>(*p_ - '0') < 10) {
                if (v <= cap)
                    v = v * 10 + static_cast<unsigned>(*p_ - '0');
                ++p_;
                any = true;
            }
            if (p_ < end_)
                break;
            keep_digits(s);
            const bool more = refill();
            s = p_;
            if (!more)
                break;
        }
        if (!any) {
            const std::string found = sign != 0    ? quoted(sign + token())
                                      : peek() < 0 ? "the end of the input"
                                                   : quoted(token());
            fail(input_name, item.str() + ": expected an integer, found " + found);
        }
        if (v > (sign == '-' ? cap : cap - 1)) {
            keep_digits(s);
            const std::string text = sign != 0 ? sign + carry_ : carry_;
            fail(input_name, item.str() + ": " + (text.size() > 40 ? quoted(text) : text) +
                                 " does not fit in 32 bits");
        }
        const std::int64_t value =
            sign == '-' ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
        return static_cast<std::int32_t>(value);
    }

    // The word that starts at the current byte (after skip_space() gave true). The view lives until
    // the next read, and at least 8 bytes are readable from its start.
    std::string_view read_word() {
        const unsigned char* s = p_;
        while (p_ < end_ && !is_space(*p_))
            ++p_;
        if (p_ < end_)
            return {reinterpret_cast<const char*>(s), static_cast<std::size_t>(p_ - s)};
        word_.assign(reinterpret_cast<const char*>(s), static_cast<std::size_t>(p_ - s));
        while (refill()) {
            s = p_;
            while (p_ < end_ && !is_space(*p_))
                ++p_;
            word_.append(reinterpret_cast<const char*>(s), static_cast<std::size_t>(p_ - s));
            if (p_ < end_)
                break;
        }
        const std::size_t size = word_.size();
        word_.append(pad, '\0');
        return {word_.data(), size};
    }

    // What stands at the current byte, for a message.
    std::string found() {
        const int c = peek();
        if (c < 0)
            return "the end of the input";
        if (is_space(static_cast<unsigned char>(c)))
            return "whitespace";
        return quoted(token());
    }

  private:
    // Keeps the first 41 digits of a number, from s to the current byte, for its message.
    void keep_digits(const unsigned char* s) {
        const std::size_t room = carry_.size() < 41 ? 41 - carry_.size() : 0;
        const std::size_t size = static_cast<std::size_t>(p_ - s);
        carry_.append(reinterpret_cast<const char*>(s), size < room ? size : room);
    }

    // Up to 41 bytes of the word at the current byte: enough for quoted() to see it is cut.
    std::string token() {
        std::string s;
        for (int c = peek(); c >= 0 && !is_space(static_cast<unsigned char>(c)) && s.size() <= 40;
             c = peek()) {
            s += static_cast<char>(c);
            ++p_;
        }
        return s;
    }

    bool refill() {
        if (eof_)
            return false;
        const std::size_t got = std::fread(buf_.data(), 1, chunk, file_);
        if (got < chunk) {
            if (std::ferror(file_))
                fail(input_name, std::string("cannot read: ") + std::strerror(errno));
            eof_ = true;
        }
        p_ = buf_.data();
        end_ = p_ + got;
        return got > 0;
    }

    std::FILE* file_;
    std::vector<unsigned char> buf_;
    const unsigned char* p_;
    const unsigned char* end_;
    bool eof_ = false;
    std::string carry_;  // the first digits of a number that crosses a block boundary
    std::string word_;   // a word that crosses a block boundary
};

// head(s, len): the first min(len, 8) bytes at s as one word, the rest zero; 8 bytes at s must
// be readable.
struct HeadMasks {
    std::uint64_t mask[9];
    HeadMasks() {
        for (int len = 0; len <= 8; ++len) {
            unsigned char bytes[8] = {};
            std::memset(bytes, 0xff, static_cast<std::size_t>(len));
            std::memcpy(&mask[len], bytes, 8);
        }
    }
    std::uint64_t head(const char* s, std::size_t len) const {
        std::uint64_t h;
        std::memcpy(&h, s, 8);
        return h & mask[len < 8 ? len : 8];
    }
};

// A name's head word and length folded into 32 bits: equal names have equal tags.
inline std::uint32_t tag_of(std::uint64_t head, std::uint64_t len) {
    return static_cast<std::uint32_t>(head ^ (head >> 32) ^ len);
}

// The scan tests this many tags at a time (one vector compare) before it looks at any entry alone.
constexpr std::size_t group = 16;

// Whether one of the group tags at p is t, with vector compares and no branch.
inline bool any_equal(const std::uint32_t* p, std::uint32_t t) {
    std::uint32_t hit = 0;
#pragma GCC unroll 1  // kept a loop: fully unrolled, it would no longer be vectorised
    for (std::size_t j = 0; j < group; ++j)
        hit |= p[j] == t ? ~0u : 0u;
    return hit != 0;
}

}  // namespace

int main() {
    std::FILE* in = std::fopen(input_name, "rt");
    if (in == nullptr)
        fail(input_name, std::string("cannot open: ") + std::strerror(errno));
    std::FILE* out = std::fopen(output_name, "wt");
    if (out == nullptr)
        fail(output_name, std::string("cannot create: ") + std::strerror(errno));

    Reader input(in);
    const HeadMasks masks;

    const std::int32_t n = input.read_int({"n", 0, nullptr});
    if (n < 1)
        fail(input_name, "n = " + std::to_string(n) + " is outside 1..2147483647");

    // The name list, stored contiguously: name i is names[off[i], off[i] + len[i]), head[i] is
    // its head word and tag[i] its tag. The lists are padded to whole groups with entries that
    // no name equals.
    std::string names;
    std::vector<std::size_t> off;
    std::vector<std::uint64_t> len;
    std::vector<std::uint64_t> head;
    std::vector<std::uint32_t> tag;
    const std::size_t expect = static_cast<std::size_t>(n < 65536 ? n : 65536) + group;
    off.reserve(expect);
    len.reserve(expect);
    head.reserve(expect);
    tag.reserve(expect);
    for (std::int32_t i = 0; i < n; ++i) {
        if (!input.skip_space())
            fail(input_name,
                 "name " + std::to_string(i + 1) + ": expected a name, found the end of the input");
        const std::string_view word = input.read_word();
        off.push_back(names.size());
        len.push_back(word.size());
        head.push_back(masks.head(word.data(), word.size()));
        tag.push_back(tag_of(head.back(), word.size()));
        names += word;
    }
    while (head.size() % group != 0) {
        off.push_back(0);
        len.push_back(UINT64_MAX);
        head.push_back(0);
        tag.push_back(0);
    }
    names.append(Reader::pad, '\0');

    const std::int32_t m = input.read_int({"m", 0, nullptr});
    std::int32_t pa = 0;
    std::int32_t pb = 0;
    std::vector<std::int64_t> points(static_cast<std::size_t>(n), 0);

    const std::size_t count = static_cast<std::size_t>(n);
    for (std::int32_t e = 1; e <= m; ++e) {
        const std::int32_t a = input.read_int({"event", e, "a"});
        if (input.peek() != ':')
            fail(input_name, "event " + std::to_string(e) +
                                 ": expected \":\" directly after a, found " + input.found());
        input.skip();
        const std::int32_t b = input.read_int({"event", e, "b"});
        if (!input.skip_space())
            fail(input_name,
                 "event " + std::to_string(e) + ": expected a name, found the end of the input");
        const std::string_view word = input.read_word();
        const std::uint64_t h = masks.head(word.data(), word.size());
        const std::uint32_t t = tag_of(h, word.size());
        const std::size_t size = word.size();
        // The first entry equal to the word, as a plain scan from the front finds it.
        auto equal = [&](std::size_t i) {
            return head[i] == h && len[i] == size &&
                   (size <= 8 ||
                    std::memcmp(names.data() + off[i] + 8, word.data() + 8, size - 8) == 0);
        };
        const std::uint32_t* const tags = tag.data();
        std::size_t k = 0;
        for (;; k += group) {
            if (k >= count) {
                k = count;
                break;
            }
            if (!any_equal(tags + k, t))
                continue;
            std::size_t j = 0;
            while (j < group && !equal(k + j))
                ++j;
            if (j < group) {
                k += j;
                break;
            }
        }
        if (k == count)
            fail(input_name, "event " + std::to_string(e) + ": name " + quoted(word) +
                                 " is not in the name list");
        points[k] += (std::int64_t{a} + b) - (std::int64_t{pa} + pb);
        pa = a;
        pb = b;
    }

    std::size_t leader = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (points[i] > points[leader])
            leader = i;

    std::string line(names, off[leader], static_cast<std::size_t>(len[leader]));
    char digits[24];
    const auto done = std::to_chars(digits, digits + sizeof digits, points[leader]);
    line += ' ';
    line.append(digits, done.ptr);
    line += '\n';
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size() || std::fclose(out) != 0)
        fail(output_name, std::string("cannot write: ") + std::strerror(errno));
    std::fclose(in);
    return 0;
}
