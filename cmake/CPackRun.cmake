# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE).

# The package and every file in it take the time SOURCE_DATE_EPOCH, by default the last commit's
# (CPACK_GIT log in CPACK_REPOSITORY), or else the time CHANGELOG.md was last changed, so that two
# builds of one commit give equal packages.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(time "")
    if(CPACK_GIT)
        execute_process(COMMAND ${CPACK_GIT} log -1 --format=%ct
            WORKING_DIRECTORY ${CPACK_REPOSITORY}
            OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT time MATCHES "^[0-9]+$")
        file(TIMESTAMP ${CPACK_REPOSITORY}/CHANGELOG.md time "%s" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${time})
endif()

# A Debian package without Depends has it empty on purpose (cmake/Package.cmake): the status line
# of CPackDeb that says the package has none is not shown.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_PACKAGE_DEPENDS
   AND NOT CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    set(CMAKE_MESSAGE_LOG_LEVEL NOTICE)
endif()
