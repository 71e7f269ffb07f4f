// fiverow: reads a board from "tic-tac-toe.in" (opened "rt"): two integers N and M, then N rows
// read as whitespace-delimited words, top row first. Cell (i, j) is byte j of row i; "." is an
// empty cell, any other byte is a mark, compared byte for byte. Writes "Yes" to
// "tic-tac-toe.out" (opened "wt") when five equal marks stand next to each other down a column,
// along a row or along either diagonal within rows 0..N-1 and columns 0..M-1, else "No", then a
// line break. Bytes of a row past column M-1 are never looked at, and input after the N-th row is
// not read. N = 0, or M of 0 or less, gives "No" once the rows are read.
// Bad input is reported as "fiverow: tic-tac-toe.in: ..." with exit status 1: N or M missing or
// not a 32-bit integer, a negative N, fewer than N rows, or (when M > 0) a row shorter than M.
// Cost: the input is streamed through one 1 MiB buffer; the rows are kept as read in one
// contiguous block, so memory is the size of the rows plus one offset per row; time is linear in
// the input, the scan making at most 16 byte comparisons per examined cell.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kInput = "tic-tac-toe.in";
constexpr const char* kOutput = "tic-tac-toe.out";

[[noreturn]] void fail(const char* file, const std::string& what) {
    std::fprintf(stderr, "fiverow: %s: %s\n", file, what.c_str());
    std::exit(1);
}

bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// Streams the input through one fixed buffer.
class Input {
  public:
    explicit Input(std::FILE* file) : file_(file), block_(kChunk + 64) {
        buf_ = block_.data() + (-reinterpret_cast<uintptr_t>(block_.data()) & 63);
    }

    // The next byte, or EOF at the end of the input.
    int peek() {
        if (pos_ == len_ && !fill())
            return EOF;
        return buf_[pos_];
    }
    void next() { ++pos_; }

    // Moves past whitespace; false when the input ends first.
    bool skip_space() {
        for (;;) {
            while (pos_ < len_ && is_space(buf_[pos_]))
                ++pos_;
            if (pos_ < len_)
                return true;
            if (!fill())
                return false;
        }
    }

    // Appends the word that starts here to `out` and returns its length.
    size_t append_word(std::vector<unsigned char>& out) {
        size_t length = 0;
        for (;;) {
            const unsigned char* begin = buf_ + pos_;
            const unsigned char* end = buf_ + len_;
            const unsigned char* stop = word_end(begin, end);
            out.insert(out.end(), begin, stop);
            length += static_cast<size_t>(stop - begin);
            pos_ = static_cast<size_t>(stop - buf_);
            if (stop < end || !fill())
                return length;
        }
    }

  private:
    static constexpr size_t kChunk = size_t{1} << 20;

    // Refills the buffer once everything in it is consumed; false at the end of the input.
    bool fill() {
        pos_ = 0;
        len_ = std::fread(buf_, 1, kChunk, file_);
        if (len_ == 0 && std::ferror(file_))
            fail(kInput, std::string("cannot read: ") + std::strerror(errno));
        return len_ > 0;
    }

    // The first whitespace byte in [p, end), or end. Whitespace bytes are all below 0x21, so
    // eight bytes at a time are first tested for any byte below 0x21.
    static const unsigned char* word_end(const unsigned char* p, const unsigned char* end) {
        constexpr uint64_t kOnes = 0x0101010101010101;
        constexpr uint64_t kHigh = 0x8080808080808080;
        while (end - p >= 8) {
            uint64_t x;
            std::memcpy(&x, p, 8);
            if (((x - kOnes * 0x21) & ~x & kHigh) != 0) {
                for (int k = 0; k < 8; ++k)
                    if (is_space(p[k]))
                        return p + k;
            }
            p += 8;
        }
        while (p < end && !is_space(*p))
            ++p;
        return p;
    }

    std::FILE* file_;
    std::vector<unsigned char> block_;
    // A read lands in a buffer that starts on a 64-byte boundary: the kernel copies up to four
    // times slower to the first bytes past a page, where a large allocation begins.
    unsigned char* buf_;
    size_t pos_ = 0;
    size_t len_ = 0;
};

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

// Reads a 32-bit integer the way "%d" does, or reports what stands in its place.
int32_t read_int(Input& in, const char* item) {
    const std::string name(item);
    if (!in.skip_space())
        fail(kInput, name + ": expected an integer, found the end of the input");
    int c = in.peek();
    std::string text;  // what was read, for a message
    const bool negative = c == '-';
    if (c == '+' || c == '-') {
        text += static_cast<char>(c);
        in.next();
        c = in.peek();
    }
    if (c == EOF || !is_digit(c)) {
        while (c != EOF && !is_space(c) && text.size() <= kShown) {
            text += static_cast<char>(c);
            in.next();
            c = in.peek();
        }
        fail(kInput, name + ": expected an integer, found \"" + shown(text) + "\"");
    }
    int64_t magnitude = 0;  // stops growing once past 2^31, which no 32-bit value reaches
    while (c != EOF && is_digit(c)) {
        if (text.size() <= kShown)
            text += static_cast<char>(c);
        if (magnitude <= (int64_t{1} << 31))
            magnitude = magnitude * 10 + (c - '0');
        in.next();
        c = in.peek();
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        fail(kInput, name + ": " + shown(text) + " does not fit in 32 bits");
    return static_cast<int32_t>(value);
}

// Whether, for some j < len, a0[j] is a mark and a1[j], a2[j], a3[j] and a4[j] all equal it.
// Each cell is compared with the start cell a0[j]; the loop has no early exit so that it runs
// over whole vectors.
bool five(const unsigned char* a0, const unsigned char* a1, const unsigned char* a2,
          const unsigned char* a3, const unsigned char* a4, size_t len) {
    unsigned char hit = 0;
    for (size_t j = 0; j < len; ++j) {
        const unsigned char c = a0[j];
        hit |= static_cast<unsigned char>((c != '.') & (c == a1[j]) & (c == a2[j]) & (c == a3[j]) &
                                          (c == a4[j]));
    }
    return hit != 0;
}

// Size of the input file in bytes, or 0 when it cannot be told (a pipe, say).
uint64_t file_size(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long size = std::ftell(file);
    std::rewind(file);
    return size > 0 ? static_cast<uint64_t>(size) : 0;
}

}  // namespace

int main() {
    std::FILE* input = std::fopen(kInput, "rt");
    if (input == nullptr)
        fail(kInput, std::string("cannot open: ") + std::strerror(errno));
    std::FILE* output = std::fopen(kOutput, "wt");
    if (output == nullptr)
        fail(kOutput, std::string("cannot create: ") + std::strerror(errno));

    const uint64_t input_size = file_size(input);
    Input in(input);
    const int32_t n = read_int(in, "N");
    if (n < 0)
        fail(kInput, "N = " + std::to_string(n) + " is outside 0.." + std::to_string(INT32_MAX));
    const int32_t m = read_int(in, "M");

    // The rows as read, one after another: row i is board[start[i]] onwards. Once the first row
    // is in, room for N rows like it is reserved, but never more than the file holds, so a count
    // larger than the input costs nothing.
    std::vector<unsigned char> board;
    std::vector<size_t> start;
    for (int32_t i = 0; i < n; ++i) {
        const auto row = [i] { return "row " + std::to_string(i + 1) + ": "; };
        if (!in.skip_space())
            fail(kInput, row() + "expected a row, found the end of the input");
        start.push_back(board.size());
        const size_t length = in.append_word(board);
        if (i == 0) {
            const uint64_t per_row = length + 1;
            const uint64_t rows = static_cast<uint64_t>(n);
            board.reserve(
                static_cast<size_t>(per_row > input_size / rows ? input_size : rows * per_row));
            start.reserve(static_cast<size_t>(std::min(rows, input_size / 2 + 1)));
        }
        if (m > 0 && length < static_cast<size_t>(m))
            fail(kInput, row() + "length " + std::to_string(length) +
                             " is less than M = " + std::to_string(m));
    }

    // Every line of five is seen from one end: a column or a falling diagonal from its top cell,
    // a row or a rising diagonal from its left cell. The answer is whether any such line exists,
    // so the scan ends at the first one found.
    bool found = false;
    const size_t rows = static_cast<size_t>(n);
    const size_t cols = m > 0 ? static_cast<size_t>(m) : 0;
    const size_t starts = cols > 4 ? cols - 4 : 0;  // columns j with j + 4 < M
    auto cell = [&](size_t i) { return board.data() + start[i]; };
    for (size_t i = 0; i < rows && cols > 0 && !found; ++i) {
        const unsigned char* r = cell(i);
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

    const char* answer = found ? "Yes\n" : "No\n";
    const size_t size = std::strlen(answer);
    const bool written = std::fwrite(answer, 1, size, output) == size && std::fflush(output) == 0;
    const int error = errno;
    if (std::fclose(output) != 0 || !written)
        fail(kOutput, std::string("cannot write: ") + std::strerror(written ? errno : error));
    std::fclose(input);
    return 0;
}
