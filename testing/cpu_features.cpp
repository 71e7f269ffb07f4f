// The CPU probe: answers, as a kernel chosen at run time sees it, for every CPU feature that the
// programs' kernel tables name.
//
//   cpu_features                       one line per feature: "avx2 1"
//   cpu_features --first NAME:FEATURES...
//                                      the NAME of the first kernel whose FEATURES (split by
//                                      spaces) this CPU all offers, as a program picks it
//
// Exit status 2 for a feature it does not know. The qemu tests check with it that each CPU
// model offers what its name promises, and bench/run asks it which kernel each program runs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const features[] = {"avx2", "fma", "avx512f", "avx512dq", "avx512bw"};

// 1 or 0 for a feature of the list above, -1 for any other name.
int offers(const std::string& feature) {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (feature == "avx2")
        return __builtin_cpu_supports("avx2") != 0;
    if (feature == "fma")
        return __builtin_cpu_supports("fma") != 0;
    if (feature == "avx512f")
        return __builtin_cpu_supports("avx512f") != 0;
    if (feature == "avx512dq")
        return __builtin_cpu_supports("avx512dq") != 0;
    if (feature == "avx512bw")
        return __builtin_cpu_supports("avx512bw") != 0;
#else
    for (const char* known : features)
        if (feature == known)
            return 0;
#endif
    return -1;
}

// Whether the CPU offers every feature of `list`; exits with status 2 at an unknown one.
bool offers_all(const std::string& list) {
    bool all = true;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find(' ', at);
        if (end == std::string::npos)
            end = list.size();
        const std::string feature = list.substr(at, end - at);
        at = end + 1;
        if (feature.empty())
            continue;
        const int offered = offers(feature);
        if (offered < 0) {
            std::fprintf(stderr, "cpu_features: unknown feature \"%s\"\n", feature.c_str());
            std::exit(2);
        }
        all = all && offered == 1;
    }
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        for (const char* feature : features)
            std::printf("%s %d\n", feature, offers(feature));
        return 0;
    }
    if (std::strcmp(argv[1], "--first") != 0) {
        std::fprintf(stderr, "usage: cpu_features [--first NAME:FEATURES...]\n");
        return 2;
    }
    const char* first = nullptr;
    for (int i = 2; i < argc; ++i) {
        const std::string kernel = argv[i];
        const std::size_t colon = kernel.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "cpu_features: \"%s\" is no NAME:FEATURES\n", argv[i]);
            return 2;
        }
        // Every kernel's features are checked, so that an unknown name is found wherever it is.
        if (offers_all(kernel.substr(colon + 1)) && first == nullptr)
            first = argv[i];
    }
    if (first == nullptr) {
        std::fprintf(stderr, "cpu_features: this CPU runs none of the kernels\n");
        return 1;
    }
    std::printf("%.*s\n", static_cast<int>(std::strchr(first, ':') - first), first);
    return 0;
}
