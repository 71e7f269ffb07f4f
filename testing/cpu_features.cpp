// The CPU probe as the programs' kernels see it: the block's pieces "interface: cpu" and "cpu",
// and the one reader of the rows of a kernel table.
//
//   cpu_features                    one line per feature that a kernel may name: "avx2 1"
//   cpu_features --kernel SOURCE... for each SOURCE, the NAME of the first row of its kernel table
//                                   whose FEATURES this CPU all offers, as the program picks it
//
// A row of a kernel table is a line {"NAME", "FEATURES", ...}, as the block's piece "interface:
// cpu" says. Exit status 1 when no row of a source runs, 2 for a source that cannot be read or
// holds no row, or a row that names an unknown feature. The qemu tests check with it that each
// CPU model offers what its name promises, the kernel-choice tests that a program picks what it
// picks, and bench/run asks it which kernel each program runs.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

// ---- block: interface: cpu ----
// The CPU features a kernel chosen at run time may need, as __builtin_cpu_supports names them. A
// row of a table of kernels is {"NAME", "FEATURES", ...}: FEATURES are the names it needs, split
// by spaces ("avx2 fma"); the table is constexpr, so that a name not listed here does not
// compile. Inline, so that a header may hold the pieces "interface: cpu" and "cpu".
namespace cpu {
constexpr const char* names[] = {"avx2", "fma", "avx512f", "avx512dq", "avx512bw"};
constexpr unsigned unknown = ~0u;

// The features that `list` names, as bits in the order of `names`; `unknown` when it names
// another.
constexpr unsigned parse(const char* list) {
    unsigned bits = 0;
    for (const char* at = list; *at != '\0';) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        unsigned bit = unknown;
        for (unsigned i = 0; i < std::size(names) && bit == unknown; ++i) {
            const char* a = at;
            const char* b = names[i];
            while (*b != '\0' && *a == *b) {
                ++a;
                ++b;
            }
            if (*b == '\0' && (*a == ' ' || *a == '\0'))
                bit = 1u << i;
        }
        if (bit == unknown)
            return unknown;
        bits |= bit;
        while (*at != ' ' && *at != '\0')
            ++at;
    }
    return bits;
}

// What a kernel needs: the names and their bits. An unknown name throws, which a constant
// expression cannot.
struct Features {
    const char* list;
    unsigned bits;
    constexpr Features(const char* named) : list(named), bits(parse(named)) {
        if (bits == unknown)
            throw "unknown CPU feature";
    }
};

inline unsigned offered();  // the features this CPU offers, as bits in the order of `names`

inline bool runs(const Features& needed) {
    return (offered() & needed.bits) == needed.bits;
}

// The first row of `table` (fastest first, each with its `features`) that this CPU runs; the
// last row needs none, so that every CPU runs it.
template <class Kernel, std::size_t count>
const Kernel& first(const Kernel (&table)[count]) {
    for (const Kernel& kernel : table)
        if (runs(kernel.features))
            return kernel;
    return table[count - 1];
}
}  // namespace cpu

// ---- end of block ----

namespace {

// Whether `text` is made of the bytes of `allowed` alone, and not empty unless `empty` says so.
bool made_of(const std::string& text, const char* allowed, bool empty) {
    return (empty || !text.empty()) && text.find_first_not_of(allowed) == std::string::npos;
}

// The NAME and FEATURES of a line that is a row {"NAME", "FEATURES", ...}; false for another.
bool row_of(const std::string& line, std::string& name, std::string& features) {
    const std::size_t open = line.find_first_not_of(' ');
    if (open == std::string::npos || line.compare(open, 2, "{\"") != 0)
        return false;
    const std::size_t name_end = line.find('"', open + 2);
    if (name_end == std::string::npos || line.compare(name_end, 4, "\", \"") != 0)
        return false;
    const std::size_t features_end = line.find('"', name_end + 4);
    if (features_end == std::string::npos || line.compare(features_end, 2, "\",") != 0)
        return false;
    name = line.substr(open + 2, name_end - open - 2);
    features = line.substr(name_end + 4, features_end - name_end - 4);
    return made_of(name, "abcdefghijklmnopqrstuvwxyz0123456789", false) &&
           made_of(features, "abcdefghijklmnopqrstuvwxyz0123456789 ", true);
}

// The rows of the kernel table in `source` and the first that this CPU runs, or exits as above.
std::string kernel_of(const char* source) {
    std::ifstream file(source);
    if (!file) {
        std::fprintf(stderr, "cpu_features: cannot read %s\n", source);
        std::exit(2);
    }
    std::string first;
    int rows = 0;
    for (std::string line, name, features; std::getline(file, line);) {
        if (!row_of(line, name, features))
            continue;
        ++rows;
        if (cpu::parse(features.c_str()) == cpu::unknown) {
            std::fprintf(stderr, "cpu_features: %s: unknown feature in \"%s\"\n", source,
                         features.c_str());
            std::exit(2);
        }
        if (first.empty() && cpu::runs(features.c_str()))
            first = name;
    }
    if (rows == 0) {
        std::fprintf(stderr, "cpu_features: %s holds no kernel table\n", source);
        std::exit(2);
    }
    if (first.empty()) {
        std::fprintf(stderr, "cpu_features: this CPU runs none of the kernels of %s\n", source);
        std::exit(1);
    }
    return first;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        for (std::size_t i = 0; i < std::size(cpu::names); ++i)
            std::printf("%s %u\n", cpu::names[i], (cpu::offered() >> i) & 1u);
        return 0;
    }
    if (std::strcmp(argv[1], "--kernel") != 0 || argc == 2) {
        std::fprintf(stderr, "usage: cpu_features [--kernel SOURCE...]\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i)
        std::printf("%s\n", kernel_of(argv[i]).c_str());
    return 0;
}

// ---- block: cpu ----
inline unsigned cpu::offered() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    // In the order of `names`.
    const bool offers[] = {
        __builtin_cpu_supports("avx2") != 0,     __builtin_cpu_supports("fma") != 0,
        __builtin_cpu_supports("avx512f") != 0,  __builtin_cpu_supports("avx512dq") != 0,
        __builtin_cpu_supports("avx512bw") != 0,
    };
    static_assert(std::size(offers) == std::size(names), "a probe for every name");
    unsigned bits = 0;
    for (unsigned i = 0; i < std::size(names); ++i)
        bits |= offers[i] ? 1u << i : 0u;
    return bits;
#else
    return 0;  // kernels of their own are x86-64's alone
#endif
}

// ---- end of block ----
