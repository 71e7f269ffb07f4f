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
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kInput = "kings.in";
constexpr const char* kOutput = "kings.out";

[[noreturn]] void fail(const char* file, const std::string& what) {
    std::fprintf(stderr, "crownpick: %s: %s\n", file, what.c_str());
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
                    fail(kInput, std::string("cannot read: ") + std::strerror(errno));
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
int32_t read_int(Input& in, const std::string& item) {
    int c = in.peek();
    while (c != EOF && is_space(c)) {
        in.next();
        c = in.peek();
    }
    if (c == EOF)
        fail(kInput, item + ": expected an integer, found the end of the input");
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
        fail(kInput, item + ": expected an integer, found \"" + shown(text) + "\"");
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
        fail(kInput, item + ": " + shown(text) + " does not fit in 32 bits");
    return static_cast<int32_t>(value);
}

}  // namespace

int main() {
    std::FILE* input = std::fopen(kInput, "r");
    if (input == nullptr)
        fail(kInput, std::string("cannot open: ") + std::strerror(errno));
    std::FILE* output = std::fopen(kOutput, "w");
    if (output == nullptr)
        fail(kOutput, std::string("cannot create: ") + std::strerror(errno));

    const char* const names[3] = {"Joffrey", "Robb", "Stannis"};

    Input in(input);
    int32_t first[3];
    int32_t second[3];
    for (int i = 0; i < 3; ++i)
        first[i] = read_int(in, "value " + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
        second[i] = read_int(in, "value " + std::to_string(i + 4));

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
        fail(kOutput, std::string("cannot write: ") + std::strerror(written ? errno : error));
    std::fclose(input);
    return 0;
}
