# What every Linux toolchain file here shares: the one that includes this sets cross_triplet (of
# Debian's g++-TRIPLET), cross_processor, cross_emulator (of Debian's qemu-user) and
# cross_architecture (Debian's name of the machine, for its package).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_processor})
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${cross_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${cross_architecture})
