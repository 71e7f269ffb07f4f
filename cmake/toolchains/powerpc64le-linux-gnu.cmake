# Cross build for little-endian 64-bit POWER Linux (Debian's ppc64el) with Debian's g++-powerpc64le-linux-gnu:
#   cmake -B build/ppc64el -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/powerpc64le-linux-gnu.cmake
# The programs run there, or here under qemu-ppc64le (package qemu-user).
set(cross_triplet powerpc64le-linux-gnu)
set(cross_processor ppc64le)
set(cross_emulator qemu-ppc64le)
set(cross_architecture ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
