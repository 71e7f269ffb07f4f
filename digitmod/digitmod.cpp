// digitmod: reads one integer n from "number.in" and writes to "number.out" the value
// 6 * (10^(28n) - 1) / 29 modulo the prime 1000000007 (the 28-digit block
// 2068965517241379310344827586 repeated n times), then a line break. For n <= 0 the
// exponent of ten is negative, `bin` gives 1 and the answer is 965517250.
// Input after the integer is not read. An input that holds no integer, or one outside the
// 32-bit signed range, is reported as "digitmod: number.in: n: ..." with exit status 1.
// Cost: two modular powers, at most 37 levels of recursion each; constant memory.
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kInput = "number.in";
constexpr const char* kOutput = "number.out";

constexpr int32_t mod = 1000000007;

// Writes "digitmod: FILE: message" as one line on standard error and exits with status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void fail(const char* file, const char* format, ...) {
    char message[256];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fprintf(stderr, "digitmod: %s: %s\n", file, message);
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

// a to the power e modulo mod for e >= 0; 1 for every e < 0, whose halving reaches 0 without
// ever meeting a remainder of +1.
int32_t bin(int32_t a, int64_t e) {
    if (e == 0)
        return 1;
    int32_t v = bin(a, e / 2);
    v = static_cast<int32_t>(static_cast<int64_t>(v) * v % mod);
    if (e % 2 == 1)
        v = static_cast<int32_t>(static_cast<int64_t>(v) * a % mod);
    return v;
}

}  // namespace

int main() {
    std::FILE* input = std::fopen(kInput, "r");
    if (input == nullptr)
        fail(kInput, "cannot open: %s", std::strerror(errno));
    std::FILE* output = std::fopen(kOutput, "w");
    if (output == nullptr)
        fail(kOutput, "cannot create: %s", std::strerror(errno));

    Input in(input);
    const int32_t n = read_int(in, "n");

    // Smallest t >= 1 with 10^t = 3 modulo 29.
    int32_t r = 1;
    int32_t t = 0;
    while (r != 3) {
        r = r * 10 % 29;
        ++t;
    }
    const int64_t K = (static_cast<int64_t>(n) - 1) * 28 + t;

    int32_t c = bin(10, K);
    c = (c + 1000000004) % mod;  // c - 3; the sum stays below 2^31
    c = static_cast<int32_t>(6 * static_cast<int64_t>(c) % mod);
    const int32_t g = bin(29, 1000000005);  // inverse of 29
    c = static_cast<int32_t>(static_cast<int64_t>(c) * g % mod);
    c = static_cast<int32_t>((10 * static_cast<int64_t>(c) + 6) % mod);

    char line[16];
    const int len = std::snprintf(line, sizeof line, "%d\n", c);
    const bool written =
        std::fwrite(line, 1, static_cast<size_t>(len), output) == static_cast<size_t>(len) &&
        std::fflush(output) == 0;
    const int error = errno;
    if (std::fclose(output) != 0 || !written)
        fail(kOutput, "cannot write: %s", std::strerror(written ? errno : error));
    std::fclose(input);
    return 0;
}
