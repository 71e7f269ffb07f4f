# Cross build for 64-bit RISC-V Linux with Debian's g++-riscv64-linux-gnu:
#   cmake -B build/riscv64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/riscv64-linux-gnu.cmake
# The programs run there, or here under qemu-riscv64 (package qemu-user).
set(cross_triplet riscv64-linux-gnu)
set(cross_processor riscv64)
set(cross_emulator qemu-riscv64)
set(cross_architecture riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
