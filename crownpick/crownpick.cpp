// crownpick: reads six integers from "kings.in", the first row of three and then the second
// row, one integer of each row for each claimant of the table "Joffrey", "Robb", "Stannis".
// A claimant's product is its two integers multiplied, formed in 64 bits so that no product
// wraps. Writes to "kings.out" the names of the claimants whose product equals the largest of 0
// and the three products, in table order, joined by single spaces, then a line break; when all
// three products are negative nobody reaches 0 and the line is empty. Input after the sixth
// integer is not read. Fewer than six integers, or one that is not a 32-bit integer, is
// reported as "crownpick: kings.in: value N: ..." with exit status 1.
// Cost: constant time and memory.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kInput = "kings.in";
constexpr const char* kOutput = "kings.out";

// Writes "crownpick: FILE: message" as one line on standard error and exits with status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void fail(const char* file, const char* format, ...) {
    char message[256];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fprintf(stderr, "crownpick: %s: %s\n", file, message);
    std::exit(1);
}

// Hands out the input byte by byte, fetching a block from the file only when needed.
class Input {
  public:
    explicit Input(std::FILE* file) : file_(file) {}

    // The next byte, or EOF at the end of the input.
    int peek() {
        if (pos_ == len_) {
            pos_ = 0;
            len_ = std::fread(buf_, 1, sizeof buf_, file_);
            if (len_ == 0) {
                if (std::ferror(file_))
                    fail(kInput, "cannot read: %s", std::strerror(errno));
                return EOF;
            }
        }
        return static_cast<unsigned char>(buf_[pos_]);
    }
    void next() { ++pos_; }

  private:
    std::FILE* file_;
    char buf_[4096];
    size_t pos_ = 0;
    size_t len_ = 0;
};

bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// Longest stretch of input text quoted in a message.
constexpr size_t kShown = 32;

// The start of a bad item as it goes into a message: bytes outside printable ASCII as \xHH,
// cut after kShown bytes.
class Shown {
  public:
    void add(int c) {
        if (len_ <= kShown)
            bytes_[len_++] = static_cast<unsigned char>(c);
    }
    bool full() const { return len_ > kShown; }
    const char* text() {
        static const char hex[] = "0123456789abcdef";
        char* out = text_;
        for (size_t i = 0; i < len_ && i < kShown; ++i) {
            const unsigned char c = bytes_[i];
            if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
                *out++ = '\\';
                *out++ = 'x';
                *out++ = hex[c >> 4];
                *out++ = hex[c & 15];
            } else {
                *out++ = static_cast<char>(c);
            }
        }
        if (len_ > kShown)
            out = std::strcpy(out, "...") + 3;
        *out = '\0';
        return text_;
    }

  private:
    unsigned char bytes_[kShown + 1];
    size_t len_ = 0;
    char text_[4 * kShown + 4];
};

// Reads a 32-bit integer the way "%d" does, or reports what stands in its place.
int32_t read_int(Input& in, const char* item) {
    int c = in.peek();
    while (c != EOF && is_space(c)) {
        in.next();
        c = in.peek();
    }
    if (c == EOF)
        fail(kInput, "%s: expected an integer, found the end of the input", item);
    Shown seen;
    const bool negative = c == '-';
    if (c == '+' || c == '-') {
        seen.add(c);
        in.next();
        c = in.peek();
    }
    if (c == EOF || !is_digit(c)) {
        while (c != EOF && !is_space(c) && !seen.full()) {
            seen.add(c);
            in.next();
            c = in.peek();
        }
        fail(kInput, "%s: expected an integer, found \"%s\"", item, seen.text());
    }
    int64_t magnitude = 0;  // stops growing once past 2^31, which no 32-bit value reaches
    while (c != EOF && is_digit(c)) {
        seen.add(c);
        if (magnitude <= (int64_t{1} << 31))
            magnitude = magnitude * 10 + (c - '0');
        in.next();
        c = in.peek();
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        fail(kInput, "%s: %s does not fit in 32 bits", item, seen.text());
    return static_cast<int32_t>(value);
}

}  // namespace

int main() {
    std::FILE* input = std::fopen(kInput, "r");
    if (input == nullptr)
        fail(kInput, "cannot open: %s", std::strerror(errno));
    std::FILE* output = std::fopen(kOutput, "w");
    if (output == nullptr)
        fail(kOutput, "cannot create: %s", std::strerror(errno));

    const char* const names[3] = {"Joffrey", "Robb", "Stannis"};

    Input in(input);
    int32_t first[3];
    int32_t second[3];
    char item[16];  // values are counted from 1 across both rows
    for (int i = 0; i < 3; ++i) {
        std::snprintf(item, sizeof item, "value %d", i + 1);
        first[i] = read_int(in, item);
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(item, sizeof item, "value %d", i + 4);
        second[i] = read_int(in, item);
    }

    int64_t best = 0;
    for (int i = 0; i < 3; ++i)
        best = std::max(best, static_cast<int64_t>(first[i]) * second[i]);
    std::vector<std::string> winners;
    for (int i = 0; i < 3; ++i)
        if (static_cast<int64_t>(first[i]) * second[i] == best)
            winners.push_back(names[i]);

    std::string line;
    for (size_t p = 0; p + 1 < winners.size(); ++p)
        line += winners[p] + " ";
    if (!winners.empty())
        line += winners.back();
    line += '\n';

    const bool written =
        std::fwrite(line.data(), 1, line.size(), output) == line.size() && std::fflush(output) == 0;
    const int error = errno;
    if (std::fclose(output) != 0 || !written)
        fail(kOutput, "cannot write: %s", std::strerror(written ? errno : error));
    std::fclose(input);
    return 0;
}
