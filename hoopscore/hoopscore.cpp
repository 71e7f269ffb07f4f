// hoopscore: leader of a log of running scores, and its points
// hoopscore reads the names of the participants and the log of a match. Each event of the log
//   gives the running score after it, two integers "a:b", and the participant credited with it,
//   who gains the rise of the total a + b since the event before (from 0:0 before the first
//   event); a rise may be 0 or negative. The answer is the participant with the most points, the
//   first listed among equals, and those points. Names are compared byte for byte, so case
//   matters; a name listed twice is credited at its first place only.
// Reads: "basketball.in": the count n, then n names, each a word (a run of bytes that are not
//   whitespace), then the count m, then m events, each a score "a:b", the colon directly after a,
//   and a name, directly after the score or after whitespace.
// Writes: "basketball.out": the leader's name, a space and the points, then a line break; an m of
//   0 or less gives the first name and 0.
// Bad input: n below 1, a missing name, count or event, a score without its colon directly after
//   a, a number that is not a 32-bit integer, or an event whose name is not in the list:
//     $ echo 2 red blue 2 2:0 red 3:1 green > basketball.in
//     $ hoopscore
//     hoopscore: basketball.in: event 2: name "green" is not in the name list
// Limits: n and m up to 2147483647, as many names as memory holds; the points are exact for any
//   log.
// Method: sums and points are 64-bit: a rise is below 2^33 in magnitude, and a participant's
//   points are at most ceil(m / 2) <= 2^30 runs of consecutive events, each telescoping to one
//   rise, so they stay below 2^63 for every m that fits in 32 bits.
// Cost: time O(input bytes + m * n): each event scans the name list from its front, 64 16-bit
//   tags (of the length and all the bytes, keyed afresh in every run) a step, and checks the
//   entries whose tag matches on length and first 16 bytes before it compares the rest. Memory
//   O(n + name bytes), and the input streams through a 256 KiB buffer.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* const program = "hoopscore";
const char* const input_name = "basketball.in";
const char* const input_mode = "rt";
const char* const output_name = "basketball.out";
const char* const output_mode = "wt";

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

// ---- end of block ----

// What stands at the reader's current byte, as a message names it.
std::string what_stands_next(Reader& in) {
    const int c = in.peek();
    if (c == EOF)
        return "the end of the input";
    if (is_space(c))
        return "whitespace";
    std::string token;
    read_word(in, token, 64);  // more than a message shows
    return "\"" + shown(token) + "\"";
}

// A name as the scan compares it: its length and its first 16 bytes as two words, zero past
// its end.
struct Key {
    std::size_t length;
    std::uint64_t head[2];
};

// The first min(count, 8) bytes at p as one word, the first in the lowest byte, the rest zero;
// eight bytes at p must be readable.
std::uint64_t word_at(const char* p, std::size_t count) {
    const std::uint64_t x = load_little(p);
    return count >= 8 ? x : x & ((std::uint64_t{1} << (8 * count)) - 1);
}

// The key of the `length` bytes at p; the eight bytes after them must be readable.
Key key_of(const char* p, std::size_t length) {
    return {length, {word_at(p, length), length > 8 ? word_at(p + 8, length - 8) : 0}};
}

// The 128-bit product of a and b, its two halves xor-ed, from the four products of their 32-bit
// halves: mix() where the compiler has no 128-bit integer (32-bit machines).
[[maybe_unused]] std::uint64_t mix_by_halves(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t low_half = 0xffffffff;
    const std::uint64_t a0 = a & low_half, a1 = a >> 32, b0 = b & low_half, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The column of bit 32: below 3 * 2^32, so it does not overflow; above bit 32 it carries.
    const std::uint64_t middle = (p00 >> 32) + (p01 & low_half) + (p10 & low_half);
    const std::uint64_t low = (middle << 32) | (p00 & low_half);
    const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    return low ^ high;
}

// The 128-bit product of a and b, its two halves xor-ed: each bit of either moves most bits of
// the result, the high ones included.
std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    const __uint128_t product = __uint128_t{a} * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
#else
    return mix_by_halves(a, b);
#endif
}

// The words that key the tags, drawn afresh in every run, so that no input can pick names that
// share a tag (hoopscore-tag, whose names share one under the fixed key: 70x the time of
// hoopscore-head with that key, 1.0x keyed). The first two are xor-ed into a name's first two
// words, and the lowest byte of each is a space, which no name's first or ninth byte is; the
// third, odd, is the factor of every later word.
struct Seed {
    std::uint64_t word[3];
};

// The seed from the operating system's random source, or a fixed one where that fails.
Seed draw_seed() {
    Seed seed{{0xa0761d6478bd6420, 0xe7037ed1a0b42820, 0x9e3779b97f4a7c15}};
    try {
        std::random_device source;
        for (std::uint64_t& word : seed.word)
            word = std::uint64_t{source()} << 32 ^ source();
    } catch (const std::exception&) {
        // the fixed words stand
    }
    seed.word[0] = (seed.word[0] & ~std::uint64_t{0xff}) | ' ';
    seed.word[1] = (seed.word[1] & ~std::uint64_t{0xff}) | ' ';
    seed.word[2] |= 1;
    return seed;
}

// Sixteen bits of a name's length and all of its bytes under the run's seed: equal names have
// equal tags, and names that differ anywhere share one about once in 65536, which the check
// after the tag tells apart (eight bits would give a false match every few steps, each a
// mispredicted branch; a tag of the first 8 bytes alone takes 63x the time on hoopscore-prefix,
// whose names share them). The first two words are mixed with each other, each later word into
// the result. No factor is 0: the lowest byte of each of the first two is a space xor-ed with a
// name's first or ninth byte, or with 0. Eight bytes after the name must be readable.
std::uint16_t tag_of(const Key& key, const char* bytes, const Seed& seed) {
    std::uint64_t h =
        mix(key.head[0] ^ seed.word[0], key.head[1] ^ seed.word[1] ^ (key.length << 8));
    for (std::size_t i = 16; i < key.length; i += 8)
        h = mix(h ^ word_at(bytes + i, key.length - i), seed.word[2]);
    return static_cast<std::uint16_t>(h >> 48);
}

// The scan tests this many tags at a time.
constexpr std::size_t step = 64;

// Bit j set where tags[j] is t, for the `step` tags at `tags`.
std::uint64_t matches(const std::uint16_t* tags, std::uint16_t t) {
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(t));
    for (std::size_t j = 0; j < step; j += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tags + j));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tags + j + 8));
        // The sixteen compares packed to a byte each, in order, then one bit each.
        const __m128i hits =
            _mm_packs_epi16(_mm_cmpeq_epi16(low, wanted), _mm_cmpeq_epi16(high, wanted));
        bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hits))} << j;
    }
#else
    for (std::size_t j = 0; j < step; ++j)
        bits |= std::uint64_t{tags[j] == t} << j;
#endif
    return bits;
}

// The name list: the names end to end in one string, and for each entry its key, where its
// bytes start and its tag. Entries past the last name fill the last step; their length is one
// that no name has.
class NameList {
  public:
    explicit NameList(std::size_t expected) {
        entries_.reserve(expected + step);
        tags_.reserve(expected + step);
    }

    // Appends the next word of `in` as a name and returns its length: 0 at the end of the input.
    std::size_t read(Reader& in) {
        const std::size_t start = text_.size();
        // Held whole in text_, so that its length fits.
        const std::size_t length = static_cast<std::size_t>(read_word(in, text_));
        if (length != 0)
            entries_.push_back({{length, {0, 0}}, start});
        return length;
    }

    // Once every name is read: the keys, the tags and the filling entries.
    void seal() {
        count_ = entries_.size();
        text_.append(8, '\0');
        for (Entry& entry : entries_) {
            entry.key = key_of(text_.data() + entry.start, entry.key.length);
            tags_.push_back(tag_of(entry.key, text_.data() + entry.start, seed_));
        }
        while (entries_.size() % step != 0) {
            entries_.push_back({{SIZE_MAX, {0, 0}}, 0});
            tags_.push_back(0);
        }
    }

    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t i) const {
        return {text_.data() + entries_[i].start, entries_[i].key.length};
    }

    // The first index whose name is the one with this key and these bytes (eight readable bytes
    // after them), or size() when there is none. The tags first (hoopscore-log: a length and
    // memcmp test of every entry takes 4.7x the time).
    std::size_t find(const Key& key, const char* bytes) const {
        const std::uint16_t t = tag_of(key, bytes, seed_);
        for (std::size_t k = 0; k < count_; k += step) {
            for (std::uint64_t bits = matches(tags_.data() + k, t); bits != 0; bits &= bits - 1) {
                const std::size_t i = k + static_cast<std::size_t>(__builtin_ctzll(bits));
                if (equal(entries_[i], key, bytes))
                    return i;
            }
        }
        return count_;
    }

  private:
    struct Entry {
        Key key;
        std::size_t start;  // of its bytes in text_
    };

    bool equal(const Entry& entry, const Key& key, const char* bytes) const {
        return entry.key.length == key.length && entry.key.head[0] == key.head[0] &&
               entry.key.head[1] == key.head[1] &&
               (key.length <= 16 ||
                std::memcmp(text_.data() + entry.start + 16, bytes + 16, key.length - 16) == 0);
    }

    const Seed seed_ = draw_seed();
    std::string text_;
    std::vector<Entry> entries_;
    std::vector<std::uint16_t> tags_;
    std::size_t count_ = 0;
};

// An event as read: its score, and its name's bytes (eight readable bytes after them) and key.
struct Event {
    std::int32_t a;
    std::int32_t b;
    const char* name;
    Key key;
};

// Event e, read token by token; `word` keeps its name.
Event read_event(Reader& in, std::int32_t e, std::string& word) {
    const std::int32_t a = in.readInt({"event", e, "a"});
    if (in.peek() != ':')
        fail(Item{"event", e}, "expected \":\" directly after a, found " + what_stands_next(in));
    in.advance();
    const std::int32_t b = in.readInt({"event", e, "b"});
    word.clear();
    const std::size_t length = static_cast<std::size_t>(read_word(in, word));  // held whole
    if (length == 0)
        fail(Item{"event", e}, "expected a name, found the end of the input");
    word.append(8, '\0');
    return {a, b, word.data(), key_of(word.data(), length)};
}

// ---- addition: events parsed in the buffer (hoopscore-log: 1.4x the time with read_event) ----
// Up to nine digits at p as a number; p moves past them.
std::int32_t short_number(const char*& p) {
    const char* const start = p;
    std::int32_t v = 0;
    while (p - start < 9 && is_digit(*p))
        v = v * 10 + (*p++ - '0');
    return v;
}

// Event e as read_event() reads it: one of the usual shape, "digits:digits name" with up to nine
// digits a number, is parsed where it stands when `ahead` bytes are buffered; anything else goes
// to read_event(), with nothing read yet.
Event read_usual_event(Reader& in, std::int32_t e, std::string& word) {
    const char* p = in.look();
    const char* const end = in.end();
    if (end - p >= Reader::ahead) {
        while (p != end && is_space(*p))
            ++p;
        const char* const digits = p;
        const std::int32_t a = short_number(p);
        if (p != digits && *p == ':') {
            const char* const more = ++p;
            const std::int32_t b = short_number(p);
            if (p != more && is_space(*p)) {
                while (p != end && is_space(*p))
                    ++p;
                const char* const name = p;
                while (!is_space(*p))  // the line break after the data stops it
                    ++p;
                if (p != name && (p != end || in.ended())) {
                    in.skipTo(p);
                    return {a, b, name, key_of(name, static_cast<std::size_t>(p - name))};
                }
            }
        }
    }
    return read_event(in, e, word);
}

}  // namespace

int main() {
    Reader in(open_files());
    const std::int32_t n = in.readInt({"n"});
    if (n < 1)
        fail_outside({"n"}, n, 1, INT64_MAX);
    NameList names(static_cast<std::size_t>(n < 65536 ? n : 65536));
    for (std::int32_t i = 1; i <= n; ++i)
        if (names.read(in) == 0)
            fail(Item{"name", i}, "expected a name, found the end of the input");
    names.seal();

    const std::int32_t m = in.readInt({"m"});
    std::int64_t previous = 0;  // a + b of the event before
    std::vector<std::int64_t> points(names.size(), 0);
    std::string word;
    for (std::int32_t e = 1; e <= m; ++e) {
        const Event event = read_usual_event(in, e, word);
        const std::size_t k = names.find(event.key, event.name);
        if (k == names.size())
            fail(Item{"event", e},
                 "name \"" + shown({event.name, event.key.length}) + "\" is not in the name list");
        const std::int64_t sum = std::int64_t{event.a} + event.b;
        points[k] += sum - previous;
        previous = sum;
    }

    std::size_t leader = 0;
    for (std::size_t i = 1; i < names.size(); ++i)
        if (points[i] > points[leader])
            leader = i;
    answer.append(names[leader]);
    answer += ' ';
    answer += std::to_string(points[leader]);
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

// ---- end of block ----

}  // namespace
