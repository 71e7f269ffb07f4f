# Cross build for big-endian IBM Z Linux with Debian's g++-s390x-linux-gnu:
#   cmake -B build/s390x -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake
# The programs run there, or here under qemu-s390x (package qemu-user).
set(cross_triplet s390x-linux-gnu)
set(cross_processor s390x)
set(cross_emulator qemu-s390x)
set(cross_architecture s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
