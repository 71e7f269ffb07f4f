# Installs the build in BUILD_DIR (configuration CONFIG) into a fresh PREFIX, then fails unless
# PREFIX/BINDIR holds exactly PROGRAMS (names separated by spaces) and run-cases, PREFIX/MANDIR/man1
# a page of each, PREFIX/DOCDIR the README, the copyright file and the changelog, nothing is
# installed for lintian (the Debian package alone holds its override), and each program, run from
# there on its example installed under PREFIX/DOCDIR/examples/, gives the example's output
# (cmake/RunExample.cmake), as it does under the installed run-cases. Last, cmake/Uninstall.cmake
# must leave PREFIX empty.
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-runs)
unset(ENV{DESTDIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG} --prefix ${PREFIX}
    OUTPUT_VARIABLE log ERROR_VARIABLE log
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

separate_arguments(PROGRAMS)
set(commands ${PROGRAMS} run-cases)
list(SORT commands)
file(GLOB installed RELATIVE ${PREFIX}/${BINDIR} ${PREFIX}/${BINDIR}/*)
list(SORT installed)
if(NOT installed STREQUAL commands)
    message(FATAL_ERROR "${PREFIX}/${BINDIR} holds [${installed}], not [${commands}]")
endif()
file(GLOB_RECURSE lintian ${PREFIX}/*lintian*)
if(lintian)
    message(FATAL_ERROR "installed for lintian, which only the Debian package wants: ${lintian}")
endif()
foreach(doc IN ITEMS README.md copyright changelog)
    if(NOT EXISTS ${PREFIX}/${DOCDIR}/${doc} AND NOT EXISTS ${PREFIX}/${DOCDIR}/${doc}.gz)
        message(FATAL_ERROR "no ${doc} in ${PREFIX}/${DOCDIR}")
    endif()
endforeach()
foreach(program IN LISTS commands)
    if(NOT EXISTS ${PREFIX}/${MANDIR}/man1/${program}.1.gz AND
       NOT EXISTS ${PREFIX}/${MANDIR}/man1/${program}.1)
        message(FATAL_ERROR "no manual page of ${program} in ${PREFIX}/${MANDIR}/man1")
    endif()
endforeach()

foreach(program IN LISTS PROGRAMS)
    set(EXAMPLE ${PREFIX}/${DOCDIR}/examples/${program})
    file(GLOB INPUT RELATIVE ${EXAMPLE} ${EXAMPLE}/*.in)
    file(GLOB OUTPUT RELATIVE ${EXAMPLE} ${EXAMPLE}/*.out)
    if(NOT INPUT OR NOT OUTPUT)
        message(FATAL_ERROR "no example of ${program} installed in ${EXAMPLE}")
    endif()
    set(PROGRAM ${PREFIX}/${BINDIR}/${program})
    set(SCRATCH ${PREFIX}-runs/${program})
    include(${CMAKE_CURRENT_LIST_DIR}/RunExample.cmake)
endforeach()
list(LENGTH PROGRAMS count)
message("${count} programs installed in ${PREFIX}/${BINDIR}, each giving its example's output")
# run-cases from there, with the run-case installed for it, on a copy of the installed examples.
file(COPY ${PREFIX}/${DOCDIR}/examples DESTINATION ${PREFIX}-runs/run-cases)
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND ${PREFIX}/${BINDIR}/run-cases ${program} ${PREFIX}-runs/run-cases/examples
        OUTPUT_VARIABLE printed ERROR_VARIABLE printed RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT printed MATCHES "1 pass, 0 FAIL, 0 TIME, 0 ran\n$")
        message(FATAL_ERROR "the installed run-cases ${program} exited with ${status}:\n${printed}")
    endif()
endforeach()
message("the installed run-cases passes each program's example")

set(MANIFEST ${BUILD_DIR}/install_manifest.txt)
include(${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake)
file(GLOB_RECURSE left LIST_DIRECTORIES true ${PREFIX}/*)
if(left)
    message(FATAL_ERROR "cmake/Uninstall.cmake left in ${PREFIX}: ${left}")
endif()
