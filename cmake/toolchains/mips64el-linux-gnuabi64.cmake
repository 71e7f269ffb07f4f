# Cross build for little-endian 64-bit MIPS Linux (Debian's mips64el) with Debian's g++-mips64el-linux-gnuabi64:
#   cmake -B build/mips64el -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mips64el-linux-gnuabi64.cmake
# The programs run there, or here under qemu-mips64el (package qemu-user).
set(cross_triplet mips64el-linux-gnuabi64)
set(cross_processor mips64)
set(cross_emulator qemu-mips64el)
set(cross_architecture mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
