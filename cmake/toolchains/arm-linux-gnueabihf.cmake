# Cross build for 32-bit ARM Linux with hardware floating point (Debian's armhf) with Debian's g++-arm-linux-gnueabihf:
#   cmake -B build/armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake
# The programs run there, or here under qemu-arm (package qemu-user).
set(cross_triplet arm-linux-gnueabihf)
set(cross_processor armv7l)
set(cross_emulator qemu-arm)
set(cross_architecture armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
