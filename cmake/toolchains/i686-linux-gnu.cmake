# Cross build for 32-bit x86 Linux (Debian's i386) with Debian's g++-i686-linux-gnu:
#   cmake -B build/i386 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-linux-gnu.cmake
# The programs run there, or here under qemu-i386 (package qemu-user).
set(cross_triplet i686-linux-gnu)
set(cross_processor i686)
set(cross_emulator qemu-i386)
set(cross_architecture i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
