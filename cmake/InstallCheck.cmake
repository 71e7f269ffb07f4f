# Installs the build in BUILD_DIR (configuration CONFIG) into a fresh PREFIX,
# then fails unless PREFIX/BINDIR holds exactly the programs whose examples
# were installed under PREFIX/DOCDIR/examples/ and each of them, run from
# there, gives its example's output (cmake/RunExample.cmake).
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-runs)
unset(ENV{DESTDIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG} --prefix ${PREFIX}
    OUTPUT_VARIABLE log ERROR_VARIABLE log
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

file(GLOB programs RELATIVE ${PREFIX}/${DOCDIR}/examples ${PREFIX}/${DOCDIR}/examples/*)
file(GLOB installed RELATIVE ${PREFIX}/${BINDIR} ${PREFIX}/${BINDIR}/*)
list(SORT programs)
list(SORT installed)
list(LENGTH programs count)
if(count EQUAL 0 OR NOT programs STREQUAL installed)
    message(FATAL_ERROR "${PREFIX}/${BINDIR} holds [${installed}]; "
        "the examples installed are those of [${programs}]")
endif()
if(NOT EXISTS ${PREFIX}/${DOCDIR}/README.md)
    message(FATAL_ERROR "no README.md in ${PREFIX}/${DOCDIR}")
endif()

foreach(program IN LISTS programs)
    set(EXAMPLE ${PREFIX}/${DOCDIR}/examples/${program})
    file(GLOB INPUT RELATIVE ${EXAMPLE} ${EXAMPLE}/*.in)
    file(GLOB OUTPUT RELATIVE ${EXAMPLE} ${EXAMPLE}/*.out)
    set(PROGRAM ${PREFIX}/${BINDIR}/${program})
    set(SCRATCH ${PREFIX}-runs/${program})
    include(${CMAKE_CURRENT_LIST_DIR}/RunExample.cmake)
endforeach()
message("${count} programs installed in ${PREFIX}/${BINDIR}, each giving its example's output")
