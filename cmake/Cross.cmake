# The eight programs built for the other machines, each in cross/MACHINE/ of this build, in
# Release and statically linked: with its toolchain file from cmake/toolchains/, or, for clang,
# with clang++ on this machine. A machine whose compiler or emulator is missing is skipped. The
# tests MACHINE.* run its programs (testing/CMakeLists.txt); the target `packages` packs each
# other machine's build, a Debian package of every Linux one and a ZIP of the Windows one, into
# dist/ here, where cpack -B dist puts this machine's beside them.

# The compiler and the emulator that a toolchain file names.
function(toolchain_tools file compiler_var emulator_var)
    include(${file})
    set(${compiler_var} ${CMAKE_CXX_COMPILER} PARENT_SCOPE)
    set(${emulator_var} ${CMAKE_CROSSCOMPILING_EMULATOR} PARENT_SCOPE)
endfunction()

# cross_machine(MACHINE TESTS PACKAGE {TOOLCHAIN file [EMULATOR name] | COMPILER name})
#   TESTS is the set MACHINE.* runs: `full` (every program's end-to-end tests but the random
#   cases against its model, a fifth of its fuzz run and its corpus replay) or `light` (its
#   bad-input tables and its corpus replay, testing/CMakeLists.txt). PACKAGE: the cpack generator of
#   the machine's package, "-" for none. The compiler and the emulator are the toolchain file's
#   (EMULATOR: another); with COMPILER, the programs run here.
function(cross_machine machine tests package)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "TOOLCHAIN;EMULATOR;COMPILER" "")
    if(NOT arg_TOOLCHAIN AND NOT BUILD_TESTING)
        return()  # a build of this machine's own is there for its tests alone
    endif()
    set(compiler ${arg_COMPILER})
    set(emulator "")
    if(arg_TOOLCHAIN)
        set(toolchain ${PROJECT_SOURCE_DIR}/cmake/toolchains/${arg_TOOLCHAIN}.cmake)
        toolchain_tools(${toolchain} compiler emulator)
        if(arg_EMULATOR)
            set(emulator ${arg_EMULATOR})
        endif()
    endif()
    find_program(CROSS_CXX_${machine} ${compiler})
    set(wrapper "")
    if(emulator)
        find_program(EMULATOR_${machine} ${emulator} PATHS /usr/lib/wine)
        set(wrapper ${EMULATOR_${machine}})
    endif()
    set(missing "")
    if(NOT CROSS_CXX_${machine})
        list(APPEND missing ${compiler})
    endif()
    if(emulator AND NOT EMULATOR_${machine})
        list(APPEND missing ${emulator})
    endif()
    if(missing)
        list(JOIN missing " and no " missing)
        message(STATUS "No ${missing}: the tests ${machine}.* are skipped")
        return()
    endif()
    # A cross build has the programs alone; one that runs here has its tests too, which the
    # tests MACHINE.* run.
    if(arg_TOOLCHAIN)
        set(compiler_arg -DCMAKE_TOOLCHAIN_FILE=${toolchain})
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
            -DSTATIC_PROGRAMS=ON -DWARNINGS_AS_ERRORS=${WARNINGS_AS_ERRORS}
            -DREAD_BUFFER=${READ_BUFFER}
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
if(TARGET run-case)
    add_dependencies(packages run-case)
endif()
#             machine   tests  package  toolchain file, or the compiler
cross_machine(aarch64   full   DEB      TOOLCHAIN aarch64-linux-gnu)
cross_machine(armhf     light  DEB      TOOLCHAIN arm-linux-gnueabihf)
cross_machine(armel     light  DEB      TOOLCHAIN arm-linux-gnueabi)
cross_machine(i386      light  DEB      TOOLCHAIN i686-linux-gnu)
cross_machine(ppc64el   light  DEB      TOOLCHAIN powerpc64le-linux-gnu)
cross_machine(riscv64   light  DEB      TOOLCHAIN riscv64-linux-gnu)
cross_machine(mips64el  light  DEB      TOOLCHAIN mips64el-linux-gnuabi64)
cross_machine(s390x     full   DEB      TOOLCHAIN s390x-linux-gnu)
cross_machine(windows   full   ZIP      TOOLCHAIN x86_64-w64-mingw32 EMULATOR wine64)
cross_machine(clang     full   -        COMPILER clang++)
