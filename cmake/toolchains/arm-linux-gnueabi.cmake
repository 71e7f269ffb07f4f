# Cross build for 32-bit ARM Linux with software floating point (Debian's armel) with Debian's g++-arm-linux-gnueabi:
#   cmake -B build/armel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabi.cmake
# The programs run there, or here under qemu-arm (package qemu-user).
set(cross_triplet arm-linux-gnueabi)
set(cross_processor armv5tel)
set(cross_emulator qemu-arm)
set(cross_architecture armel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
