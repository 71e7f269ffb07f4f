# What a package of the programs holds beside them: a manual page for each (add_program makes
# them, package_pages() installs them), the licence as a Debian copyright file, the changelog as
# a Debian changelog and, in the Debian package where the programs are static, the lintian
# override that says why.
# Then the settings of cpack. The target `docs` makes the files that are built; `examples`
# depends on it, so that the preset that builds only `examples` can install them too.

include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

set(PACKAGE_MAINTAINER "The batch-programs developers <batch-programs@example.org>" CACHE STRING
    "The package's maintainer, \"Name <address>\"")
if(NOT PACKAGE_MAINTAINER MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+[.][^<>@ .]+>$")
    message(FATAL_ERROR "PACKAGE_MAINTAINER \"${PACKAGE_MAINTAINER}\" is not \"Name <address>\"")
endif()

set(package_dir ${PROJECT_BINARY_DIR}/package)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

# copyright: the licence in Debian's machine-readable format, its text indented by one space and
# a blank line standing as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*)$")
    message(FATAL_ERROR "LICENSE does not open with \"MIT License\" and its copyright line")
endif()
set(copyright_holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
file(CONFIGURE OUTPUT ${package_dir}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${copyright_holder}
License: Expat
 ${licence_text}
")

# The changelog, and the date of this version's entry, which the manual pages carry.
changelog_entries(${PROJECT_SOURCE_DIR}/CHANGELOG.md versions dates)
list(FIND versions ${PROJECT_VERSION} entry)
if(entry EQUAL -1)
    message(WARNING "CHANGELOG.md has no entry of ${PROJECT_VERSION}: the test changelog fails")
    string(TIMESTAMP release_date "%Y-%m-%d" UTC)
else()
    list(GET dates ${entry} release_date)
endif()
changelog_debian(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_NAME} "${PACKAGE_MAINTAINER}" debian)
file(CONFIGURE OUTPUT ${package_dir}/changelog CONTENT "${debian}")

# Gzipped as Debian wants them (no name or time stored), where gzip is found.
find_program(GZIP gzip)
if(NOT GZIP)
    message(STATUS "No gzip: the manual pages and the changelog are installed uncompressed")
endif()
set(docs "")
set(changelog ${package_dir}/changelog)
if(GZIP)
    add_custom_command(OUTPUT ${changelog}.gz
        COMMAND ${GZIP} -9 -n -f -k ${changelog}
        DEPENDS ${changelog} VERBATIM)
    set(changelog ${changelog}.gz)
    list(APPEND docs ${changelog})
endif()

# On Windows the licence and the changelog as they stand, LICENSE.txt and CHANGELOG.md.
if(WIN32)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME LICENSE.txt)
    install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
    install(FILES ${package_dir}/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# What the tests man.PROGRAM check a page with: each of groff, mandoc, man and whatis that is found.
if(BUILD_TESTING)
    set(man_checkers "")
    foreach(tool IN ITEMS groff mandoc man whatis)
        find_program(${tool}_program ${tool})
        if(${tool}_program)
            list(APPEND man_checkers "${tool}=${${tool}_program}")
        else()
            message(STATUS "No ${tool}: the tests man.* do not check the manual pages with it")
        endif()
    endforeach()
    string(REPLACE ";" "," man_checkers "${man_checkers}")
    add_test(NAME changelog COMMAND ${CMAKE_COMMAND}
        -D CHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
        -D VERSION=${PROJECT_VERSION}
        -P ${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
endif()

# On Windows the manual pages are HTML (mandoc -T html) beside the README.
if(WIN32)
    find_program(MANDOC mandoc)
    if(NOT MANDOC)
        message(STATUS "No mandoc: the manual pages are installed as roff, not HTML")
    endif()
endif()

# After the table of programs: installs the manual pages add_program listed, and makes them with
# the rest in the target `docs`.
function(package_pages)
    get_property(pages GLOBAL PROPERTY man_pages)
    if(WIN32 AND MANDOC)
        set(roff_pages ${pages})
        list(TRANSFORM roff_pages REPLACE "[.]gz$" "")
        set(pages "")
        foreach(roff IN LISTS roff_pages)
            string(REGEX REPLACE "[.]1$" ".html" html ${roff})
            add_custom_command(OUTPUT ${html}
                COMMAND ${MANDOC} -T html -W warning,stop ${roff} > ${html}
                DEPENDS ${roff} VERBATIM)
            list(APPEND pages ${html})
        endforeach()
        install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    elseif(WIN32)
        install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    else()
        install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    add_custom_target(docs ALL DEPENDS ${pages} ${docs})
    add_dependencies(examples docs)
endfunction()

# The examples, beside the README. On Windows each expected output as a program writes it there,
# its lines ending in CRLF.
function(package_examples)
    set(destination ${CMAKE_INSTALL_DOCDIR}/examples)
    if(NOT WIN32)
        install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${destination})
        return()
    endif()
    get_property(program_files GLOBAL PROPERTY program_files)
    foreach(entry IN LISTS program_files)
        string(REPLACE " " ";" entry "${entry}")
        list(GET entry 0 name)
        list(GET entry 1 input)
        list(GET entry 2 output)
        set(example ${PROJECT_SOURCE_DIR}/examples/${name})
        file(READ ${example}/${output} text)
        string(REPLACE "\n" "\r\n" text "${text}")
        file(WRITE ${package_dir}/examples/${name}/${output} "${text}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${example}/${output})
        install(FILES ${example}/${input} ${package_dir}/examples/${name}/${output}
            DESTINATION ${destination}/${name})
    endforeach()
endfunction()

if(STATIC_PROGRAMS AND NOT WIN32)
    file(CONFIGURE OUTPUT ${package_dir}/lintian-overrides CONTENT
"# The programs, and run-case, which run-cases starts for each case, are linked statically on
# purpose: a small case's run takes most of its time loading the C++ runtime when linked
# dynamically, and none of it static.
${PROJECT_NAME}: statically-linked-binary [usr/bin/*]
${PROJECT_NAME}: statically-linked-binary [usr/${CMAKE_INSTALL_LIBEXECDIR}/${PROJECT_NAME}/run-case]
")
    # In the Debian package alone (cmake/LintianOverride.cmake), not in an install or a tarball.
    set(CPACK_LINTIAN_OVERRIDE ${package_dir}/lintian-overrides)
    # Bytes of a program's machine code that lintian reads as a misspelt word, "WORD CORRECTION
    # PROGRAM" each: overridden in the package whose program holds them
    # (cmake/LintianOverride.cmake).
    set(CPACK_LINTIAN_CODE_WORDS "TGhE The troopprod" "TGhE The fiverow")
endif()

# cpack -G TGZ or cpack -G DEB in a build folder.
if(PROJECT_IS_TOP_LEVEL)
    set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
    set(CPACK_PACKAGE_CONTACT "${PACKAGE_MAINTAINER}")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
    set(CPACK_PACKAGE_DESCRIPTION [[
Eight independent command-line programs, each solving one fixed task. A
program takes no arguments: it reads one case from an input file of fixed
name in its working directory, writes one answer to an output file beside
it and exits. Bad input, a missing file and a failed write get one line on
standard error naming the program, the file and what is wrong, and exit
status 1.

The programs: troopprod (range products modulo 1000003 under range
increments), palwindow (the longest window of a word that is a palindrome
after k deletions), greedtour (the shortest greedy nearest-neighbour walk),
digitmod (a modular formula), fiverow (five in a row on a board), hoopscore
(the leader of a log of running scores), crownpick (the claimants with the
largest product) and gapflip (the parity of the gaps in a list). Each has a
manual page and an example.]])
    set(CPACK_GENERATOR TGZ)
    if(WIN32)
        set(CPACK_GENERATOR ZIP)
    endif()
    set(CPACK_STRIP_FILES ON)
    # Two builds of one commit give equal packages: the time of every file is the commit's
    # (cmake/CPackRun.cmake), a folder's permissions do not follow the umask, and a tarball or a
    # ZIP lists its files in the order of their names (cmake/ArchiveOrder.cmake).
    find_program(GIT git)
    set(CPACK_GIT ${GIT})
    set(CPACK_REPOSITORY ${PROJECT_SOURCE_DIR})
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackRun.cmake)
    set(CPACK_CMAKE ${CMAKE_COMMAND})
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ArchiveOrder.cmake)
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    # Depends: nothing where the programs are static (run-cases uses what is Essential, and awk,
    # which lintian holds needs no Depends), else the libraries dpkg-shlibdeps finds.
    if(NOT STATIC_PROGRAMS)
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/LintianOverride.cmake)
    include(CPack)
endif()
