# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu:
#   cmake -B build/aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
# The programs run there, or here under qemu-aarch64 (package qemu-user).
set(cross_triplet aarch64-linux-gnu)
set(cross_processor aarch64)
set(cross_emulator qemu-aarch64)
set(cross_architecture arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
