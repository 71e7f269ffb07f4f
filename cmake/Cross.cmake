# The eight programs built for the other machines, each in cross/MACHINE/ of this build, in
# Release and statically linked: with its toolchain file from cmake/toolchains/, or, for clang,
# with clang++ on this machine. A machine whose compiler or emulator is missing is skipped. The
# tests MACHINE.* run its programs (testing/CMakeLists.txt); the target `packages` packs each
# other machine's build, a Debian package of every Linux one and a ZIP of the Windows one, into
# dist/ here, where cpack -B dist puts this machine's beside them.

# cross_machine(MACHINE COMPILER EMULATOR TESTS PACKAGE [TOOLCHAIN file])
#   TESTS is the set MACHINE.* runs: `full` (every program's end-to-end tests but the random
#   cases against its model, a fifth of its fuzz run and its corpus replay) or `light` (the
#   same without the longest cases, testing/CMakeLists.txt). EMULATOR "-": none, the programs
#   run here. PACKAGE: the cpack generator of the machine's package, "-" for none.
function(cross_machine machine compiler emulator tests package)
    cmake_parse_arguments(PARSE_ARGV 5 arg "" "TOOLCHAIN" "")
    if(NOT arg_TOOLCHAIN AND NOT BUILD_TESTING)
        return()  # a build of this machine's own is there for its tests alone
    endif()
    find_program(CROSS_CXX_${machine} ${compiler})
    set(wrapper "")
    if(NOT emulator STREQUAL "-")
        find_program(EMULATOR_${machine} ${emulator} PATHS /usr/lib/wine)
        set(wrapper ${EMULATOR_${machine}})
    endif()
    if(NOT CROSS_CXX_${machine} OR NOT emulator STREQUAL "-" AND NOT EMULATOR_${machine})
        message(STATUS "No ${compiler} or no ${emulator}: the tests ${machine}.* are skipped")
        return()
    endif()
    # A cross build has the programs alone; one that runs here has its tests too, which the
    # tests MACHINE.* run.
    if(arg_TOOLCHAIN)
        set(compiler_arg -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/${arg_TOOLCHAIN}.cmake)
        set(build_testing OFF)
    else()
        set(compiler_arg -DCMAKE_CXX_COMPILER=${CROSS_CXX_${machine}})
        set(build_testing ${BUILD_TESTING})
    endif()
    set(dir ${PROJECT_BINARY_DIR}/cross/${machine})
    ExternalProject_Add(cross-${machine}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${dir}
        CMAKE_ARGS ${compiler_arg}
            -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=${build_testing} -DCROSS_BUILDS=OFF
            -DSTATIC_PROGRAMS=ON
            -DWARNINGS_AS_ERRORS=${WARNINGS_AS_ERRORS}
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON)
    # Its package, beside this machine's. One at a time (USES_TERMINAL), as cpack stages every
    # Linux machine's package in one folder there.
    if(NOT package STREQUAL "-")
        ExternalProject_Add_Step(cross-${machine} package
            COMMAND ${CMAKE_CPACK_COMMAND} -G ${package} -B ${PROJECT_BINARY_DIR}/dist
            WORKING_DIRECTORY ${dir}
            DEPENDEES build ALWAYS ON EXCLUDE_FROM_MAIN ON USES_TERMINAL ON)
        ExternalProject_Add_StepTargets(cross-${machine} package)
        add_dependencies(packages cross-${machine}-package)
    endif()
    set_property(GLOBAL PROPERTY ${machine}_wrapper ${wrapper})
    set_property(GLOBAL PROPERTY ${machine}_tests ${tests})
    set_property(GLOBAL APPEND PROPERTY cross_machines ${machine})
endfunction()

include(ExternalProject)
# The packages of the other machines, and what this machine's own (cpack here) needs.
add_custom_target(packages)
add_dependencies(packages ${programs} docs)
#             machine   compiler                      emulator       tests  package  toolchain file
cross_machine(aarch64   aarch64-linux-gnu-g++         qemu-aarch64   full   DEB  TOOLCHAIN aarch64-linux-gnu)
cross_machine(armhf     arm-linux-gnueabihf-g++       qemu-arm       light  DEB  TOOLCHAIN arm-linux-gnueabihf)
cross_machine(armel     arm-linux-gnueabi-g++         qemu-arm       light  DEB  TOOLCHAIN arm-linux-gnueabi)
cross_machine(i386      i686-linux-gnu-g++            qemu-i386      full   DEB  TOOLCHAIN i686-linux-gnu)
cross_machine(ppc64el   powerpc64le-linux-gnu-g++     qemu-ppc64le   light  DEB  TOOLCHAIN powerpc64le-linux-gnu)
cross_machine(riscv64   riscv64-linux-gnu-g++         qemu-riscv64   light  DEB  TOOLCHAIN riscv64-linux-gnu)
cross_machine(mips64el  mips64el-linux-gnuabi64-g++   qemu-mips64el  light  DEB  TOOLCHAIN mips64el-linux-gnuabi64)
cross_machine(s390x     s390x-linux-gnu-g++           qemu-s390x     full   DEB  TOOLCHAIN s390x-linux-gnu)
cross_machine(windows   x86_64-w64-mingw32-g++-posix  wine64         full   ZIP  TOOLCHAIN x86_64-w64-mingw32)
cross_machine(clang     clang++                       -              full   -)
