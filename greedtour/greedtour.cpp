// greedtour: shortest greedy nearest-neighbour walk over all starts
// greedtour reads n points of the plane with integer coordinates and walks greedily from each
//   point in turn: every step goes to the nearest point not yet visited, the lowest-numbered among
//   equally near ones, until all are visited. A step counts its squared length, dx * dx + dy * dy,
//   with no square root taken, and the walk does not return to its start. The answer is the
//   length of the shortest of these n walks.
// Reads: "problem.in": the count n, then n points, each its x and then its y. An empty input, or
//   an n of 0 or less, means no point; nothing after the n-th point is read.
// Writes: "problem.out": that length, with no line break after it; 1000000000000000000 (10^18)
//   when there is no point.
// Bad input: n above 500, a coordinate that is missing or not a 32-bit integer, or two points
//   whose squared distance is above 2147483647:
//     $ echo 3 0 0 1 1 2 > problem.in
//     $ greedtour
//     greedtour: problem.in: point 3: y: expected an integer, found the end of the input
// Limits: up to 500 points, no two of them more than 2147483647 apart in squared distance, which
//   holds whenever their coordinates differ by at most 32767 on each axis.
// Cost: O(n^2) to fill the distance table and each row's short list of its nearest points
//   (counting passes, each with narrower buckets, then a sort of the few points they keep, or a
//   selection where too many lie too close together for the buckets to part them), then n walks
//   of n steps. A step takes the first unvisited point of its row's list (at a spot shared by
//   many points, the spot's lowest unvisited point, then the list past the spot), and only when
//   all of those are visited scans the points the walk has not reached (n^3 element steps at
//   worst). Memory: fixed tables of about 2.1 MB (the distances in one 2 MiB huge page where
//   Linux grants it) and a 256 KiB read buffer; recursion depth n.
#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* const program = "greedtour";
const char* const input_name = "problem.in";
const char* const input_mode = "r";
const char* const output_name = "problem.out";
const char* const output_mode = "w";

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

// ---- block: interface: outside ----
// fail() with "ITEM = VALUE is outside LO..HI", or "is below LO" / "is above HI" where hi is
// INT64_MAX / lo is INT64_MIN.
[[noreturn]] void fail_outside(const Item& item, std::int64_t value, std::int64_t lo,
                               std::int64_t hi);

// ---- end of block ----

constexpr int maxn = 500;
constexpr int near_size = 64;               // the nearest points each row keeps in order
constexpr std::int64_t limit = 2147483647;  // the largest squared distance of two points
// The largest difference on one axis whose square is within limit.
constexpr std::uint64_t widest_axis = 46340;
static_assert(widest_axis * widest_axis <= static_cast<std::uint64_t>(limit) &&
              (widest_axis + 1) * (widest_axis + 1) > static_cast<std::uint64_t>(limit));
constexpr std::int64_t no_tour = 1000000000000000000;  // the answer when there are no points

// ---- addition: dst in one huge page (greedtour-wide: 0.79x the time with 4 KiB pages) ----
// Where the system has MADV_HUGEPAGE, the table fills one 2 MiB block of its own, which main
// asks the kernel to back with one huge page instead of 489 pages of 4 KiB, each a page fault at
// its first write.
#if defined(MADV_HUGEPAGE)
constexpr std::size_t huge_page = std::size_t{1} << 21;
#else
constexpr std::size_t huge_page = alignof(std::int64_t);
#endif
struct alignas(huge_page) Table {
    std::int64_t cells[maxn][maxn];
};
Table table;

int n;
std::int32_t x[maxn], y[maxn];
std::int64_t (&dst)[maxn][maxn] = table.cells;
std::int32_t used[maxn];

// ---- addition: short neighbour lists (greedtour-wide: 0.71x the time of ranking whole rows) ----
// near[v] lists the min(n, near_size) points nearest to v in order of order_key, so a step takes
// its first unvisited entry; only when all of them are visited does it scan the points the walk
// has not reached.
std::int16_t near[maxn][near_size];
int unvisited[maxn];  // the points the walk has not reached, in no order
int place[maxn];      // where each of them stands in unvisited
int left;             // how many there are

// ---- addition: coincident points (greedtour-equal: 0.06x the time of a scan at every step) ----
// Points at one spot have equal rows, so any of them not yet visited is the nearest to the
// others, the lowest index first. mates lists the points by spot, each spot's in index order
// from mates_from[p] to mates_end[p], p the spot's lowest index; next_mate[p] steps over those
// the walk has visited.
int spot[maxn];  // the lowest index at each point's spot
int mates[maxn];
int mates_from[maxn], mates_end[maxn], next_mate[maxn];
// A spot's points lead its lists in index order (the least keys), v among them. At a crowded
// spot, of crowd points or more, a step looks them up among the mates instead of scanning its
// list: list_length[v] is 0 there (else the whole list), and past_spot[v] is where the list goes
// on past the spot. A step at any other point scans its list alone.
constexpr int crowd = 16;
int list_length[maxn];
int past_spot[maxn];

// Point i as seen from v: its distance (at most limit) above its index, in the low index_bits, so
// that the least key is the nearest point with the lowest index.
constexpr int index_bits = 9;
static_assert(maxn <= 1 << index_bits);
std::uint64_t order_key(int v, int i) {
    return static_cast<std::uint64_t>(dst[v][i]) << index_bits | static_cast<std::uint64_t>(i);
}
int point_of(std::uint64_t key) {
    return static_cast<int>(key & ((std::uint64_t{1} << index_bits) - 1));
}
std::int64_t distance_of(std::uint64_t key) {
    return static_cast<std::int64_t>(key >> index_bits);
}

// Keeps the keys key(0) to key(size - 1) up to the bucket that holds the listed-th least, of
// 2048 buckets of their distances dist(k) from 0 to the largest, in `kept`, by bucket and in
// their order within each; returns how many, in `shift` the log2 of the buckets' width and in
// `fullest` the most keys that one kept bucket holds.
template <class Distance, class Key>
int keep_nearest(int size, Distance dist, Key key, int listed, std::uint64_t* kept, int& shift,
                 int& fullest) {
    assert(listed <= size);  // else the search for the listed-th runs past count
    constexpr int buckets = 2048;
    std::int64_t top = 0;
    for (int k = 0; k < size; ++k)
        top = std::max(top, dist(k));
    shift = 0;
    if (top == 0) {  // all at distance 0: kept as they stand
        for (int k = 0; k < size; ++k)
            kept[k] = key(k);
        fullest = size;
        return size;
    }
    while ((top >> shift) >= buckets)
        ++shift;
    int count[buckets] = {};
    for (int k = 0; k < size; ++k)
        ++count[dist(k) >> shift];
    int last = 0;
    for (int total = count[0]; total < listed; total += count[++last]) {
    }
    int total = 0;  // count[b] becomes where bucket b starts
    fullest = 0;
    for (int b = 0; b <= last; ++b) {
        fullest = std::max(fullest, count[b]);
        total += std::exchange(count[b], total);
    }
    for (int k = 0; k < size; ++k) {
        const std::int64_t b = dist(k) >> shift;
        if (b <= last)
            kept[count[b]++] = key(k);
    }
    return total;
}

// The most keys of one bucket that list_row sorts without counting them again (greedtour-rim:
// 0.72x the time of sorting buckets of up to 125 keys).
constexpr int sorted_bucket = 32;

// Fills near[v]: a counting pass over the row keeps the points up to the bucket of the last one
// listed. While it keeps more than twice the list, or more than sorted_bucket in one bucket, and
// its buckets are wider than one distance, the kept points are counted again in buckets from 0 to
// the farthest of them, until a pass keeps them all. Where more than twice the list are still
// kept (equal distances, or distances closer together than a bucket is wide), selection narrows
// them to the list (greedtour-cluster: 0.67x the time of selecting at once). The keys left are
// sorted by insertion: kept by bucket, each moves only past those of its own bucket (after a
// selection, past any of the list), so a row costs O(n) for the passes and at most
// (2 * near_size)^2 / 2 moves for the sort. Kept out of line: inlined into main, it moves the
// loops of the walk (greedtour-wide: 1.07x the time).
[[gnu::noinline]] void list_row(int v) {
    static std::uint64_t picked[maxn], narrowed[maxn];
    const int listed = std::min(n, near_size);
    int shift = 0;
    int fullest = 0;
    int size = keep_nearest(
        n, [v](int i) { return dst[v][i]; }, [v](int i) { return order_key(v, i); }, listed, picked,
        shift, fullest);
    while ((size > 2 * near_size || fullest > sorted_bucket) && shift > 0) {
        const int fewer = keep_nearest(
            size, [](int k) { return distance_of(picked[k]); }, [](int k) { return picked[k]; },
            listed, narrowed, shift, fullest);
        std::copy(narrowed, narrowed + fewer, picked);
        if (fewer == size)  // the next pass would count them in the same buckets
            break;
        size = fewer;
    }
    if (size > 2 * near_size) {
        std::nth_element(picked, picked + listed - 1, picked + size);
        size = listed;
    }
    for (int k = 1; k < size; ++k) {
        const std::uint64_t key = picked[k];
        int j = k;
        for (; j > 0 && picked[j - 1] > key; --j)
            picked[j] = picked[j - 1];
        picked[j] = key;
    }
    for (int r = 0; r < listed; ++r)
        near[v][r] = static_cast<std::int16_t>(point_of(picked[r]));
}

// Fills spot, mates, past_spot and list_length from the lists: the first of each, the least key,
// is the lowest index at distance 0.
void find_spots() {
    for (int v = 0; v < n; ++v)
        mates_end[v] = 0;
    for (int v = 0; v < n; ++v)
        ++mates_end[spot[v] = near[v][0]];
    const int listed = std::min(n, near_size);
    for (int v = 0; v < n; ++v) {
        past_spot[v] = std::min(mates_end[spot[v]], listed);
        list_length[v] = mates_end[spot[v]] < crowd ? listed : 0;
    }
    int size = 0;  // mates_end[p] becomes where spot p starts, then where it ends
    for (int p = 0; p < n; ++p)
        mates_from[p] = size, size += std::exchange(mates_end[p], mates_from[p]);
    for (int v = 0; v < n; ++v)
        mates[mates_end[spot[v]]++] = v;
}

// Fills dst from x and y, then the neighbour lists from dst. A pair whose squared distance
// exceeds limit is reported, the first in row order (so i < j: pairs with j < i passed in
// row j).
void make_dst() {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const std::int64_t dx = std::int64_t{x[i]} - x[j];
            const std::int64_t dy = std::int64_t{y[i]} - y[j];
            const std::uint64_t ax = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
            const std::uint64_t ay = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
            // past widest_axis on either axis the one square exceeds the limit; up to it the sum
            // of the two cannot overflow
            if (ax > widest_axis || ay > widest_axis || dx * dx + dy * dy > limit)
                fail({"point", j + 1},
                     "dx = " + std::to_string(-dx) + " and dy = " + std::to_string(-dy) +
                         " from point " + std::to_string(i + 1) +
                         " give a squared distance above " + std::to_string(limit));
            dst[i][j] = dx * dx + dy * dy;
        }
    }
    for (int v = 0; v < n; ++v)
        list_row(v);
    find_spots();
}

// The unvisited point nearest to v, lowest index on ties, or -1 when every point is visited: the
// first unvisited entry of its list; else, where v's spot is crowded, the spot's lowest unvisited
// point or the first unvisited entry past the spot; else the least key of the points the walk has
// not reached.
int nearest(int v) {
    const int length = list_length[v];
    for (int r = 0; r < length; ++r) {
        if (used[near[v][r]] == 0)
            return near[v][r];
    }
    if (left == 0)
        return -1;
    if (length == 0) {
        const int p = spot[v];
        int& k = next_mate[p];
        while (k < mates_end[p] && used[mates[k]] != 0)
            ++k;
        if (k < mates_end[p])
            return mates[k];
        for (int r = past_spot[v]; r < std::min(n, near_size); ++r) {  // the list past the spot
            if (used[near[v][r]] == 0)
                return near[v][r];
        }
    }
    std::uint64_t best = UINT64_MAX;
    for (int u = 0; u < left; ++u)
        best = std::min(best, order_key(v, unvisited[u]));
    return point_of(best);
}

// Marks v visited: it leaves the unvisited points, whose last one takes its place.
void visit(int v) {
    used[v] = 1;
    const int moved = unvisited[--left];
    unvisited[place[v]] = moved;
    place[moved] = place[v];
}

// Length of the greedy walk that goes on from v over the points not yet used.
std::int64_t dfs(int v) {
    visit(v);
    const int next = nearest(v);
    if (next < 0)
        return 0;
    return dst[v][next] + dfs(next);
}

}  // namespace

int main() {
#if defined(MADV_HUGEPAGE)
    // Only advice: where the kernel does not take it, the table has small pages.
    madvise(&table, sizeof table, MADV_HUGEPAGE);
#endif
    Reader in(open_files());
    n = in.skipSpace() ? in.readInt({"n"}) : 0;  // an empty input counts as n = 0
    if (n > maxn)
        fail_outside({"n"}, n, INT64_MIN, maxn);
    for (int i = 0; i < n; ++i) {
        x[i] = in.readInt({"point", i + 1, "x"});
        y[i] = in.readInt({"point", i + 1, "y"});
    }
    make_dst();

    std::int64_t shortest = no_tour;
    for (int s = 0; s < n; ++s) {
        std::fill(used, used + n, 0);
        for (int i = 0; i < n; ++i)
            unvisited[i] = place[i] = i;
        std::copy(mates_from, mates_from + n, next_mate);
        left = n;
        const std::int64_t t = dfs(s);
        if (t < shortest)
            shortest = t;
    }
    answer = std::to_string(shortest);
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
