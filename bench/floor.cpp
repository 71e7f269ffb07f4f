// The reading floor: streams one input file through a single 1 MiB buffer and
// parses every whitespace-delimited token (an optional sign and digits are
// taken as an integer, any other bytes of the token are stepped over), and
// does nothing else. A program whose work is reading its input cannot be
// faster than this. Prints a checksum of what it parsed, so nothing is
// optimised away.
//
// Usage: bench_floor FILE
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t chunk = 1 << 20;
// Room before the read position for a token cut by the end of a chunk.
constexpr std::size_t front = 4096;
// Program-wide, so that the floor needs nothing of the C++ runtime library and
// its start-up is that of a bare C program. Reads land on a page boundary: on
// this kind of machine the kernel copies several times slower into a
// destination a few bytes past one (where a large malloc block starts).
alignas(4096) unsigned char buf[front + chunk + 1];

// Whitespace as "%d" and "%s" skip it: space, \t, \n, \v, \f, \r.
bool space(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_floor FILE\n");
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "bench_floor: %s: cannot open: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    std::uint64_t sum = 0;
    std::uint64_t tokens = 0;
    std::size_t carried = 0;  // bytes of a token cut by the end of the last chunk
    const unsigned char* tail = nullptr;
    bool eof = false;
    while (!eof) {
        unsigned char* data = buf + front - carried;
        unsigned char* dest = buf + front;
        if (carried > front) {  // a token longer than the room: the read moves up
            data = buf;
            dest = buf + carried;
        }
        if (carried != 0) {
            std::memmove(data, tail, carried);
        }
        const auto room = static_cast<std::size_t>(buf + front + chunk - dest);
        std::size_t got = std::fread(dest, 1, room, in);
        eof = got < room;
        std::size_t len = carried + got;
        // Parse up to the last whitespace byte; the token after it may go on
        // in the next chunk (at the end of the input it is parsed now).
        std::size_t stop = len;
        if (!eof) {
            while (stop > 0 && !space(data[stop - 1])) {
                --stop;
            }
            if (stop == 0) {
                stop = len;  // a token longer than the buffer: parse it in pieces
            }
        }
        if (stop == len) {
            data[len] = ' ';  // sentinel; otherwise data[stop - 1] is whitespace
        }
        const unsigned char* p = data;
        const unsigned char* end = data + stop;
        while (p < end) {
            while (p < end && space(*p)) {
                ++p;
            }
            if (p == end) {
                break;
            }
            ++tokens;
            bool negative = *p == '-';
            if (*p == '-' || *p == '+') {
                ++p;
            }
            std::uint64_t v = 0;
            while (static_cast<unsigned>(*p - '0') < 10) {
                v = v * 10 + static_cast<unsigned>(*p - '0');
                ++p;
            }
            sum += negative ? 0 - v : v;
            while (!space(*p)) {
                ++p;
            }
        }
        carried = len - stop;
        tail = data + stop;
    }
    if (std::ferror(in)) {
        std::fprintf(stderr, "bench_floor: %s: cannot read: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    std::fclose(in);
    std::printf("%llu tokens, checksum %llu\n", static_cast<unsigned long long>(tokens),
                static_cast<unsigned long long>(sum));
    return 0;
}
