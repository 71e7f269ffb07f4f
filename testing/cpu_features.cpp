// Prints whether the CPU offers AVX-512 and AVX2, as a kernel chosen at run time sees it: the
// qemu tests check with it that each CPU model offers what its name promises.
#include <cstdio>

int main() {
    __builtin_cpu_init();
    std::printf("avx512f %d, avx2 %d\n", __builtin_cpu_supports("avx512f") != 0,
                __builtin_cpu_supports("avx2") != 0);
    return 0;
}
