# Run by cpack once a package is made (CPACK_POST_BUILD_SCRIPTS): a tarball or a ZIP is packed
# again from the staged files, in the order of their names, for cpack lists them in the order
# the file system gives. cmake -E tar, as cpack, gives every file the time SOURCE_DATE_EPOCH
# (cmake/CPackRun.cmake). A Debian package is in that order already.
if(CPACK_GENERATOR STREQUAL "TGZ")
    set(format paxr)
    set(compression z)
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    set(format zip)
    set(compression "")
else()
    return()
endif()
get_filename_component(top ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${top} ${CPACK_TEMPORARY_DIRECTORY}/*)
# A ZIP holds local times: UTC's, wherever it is made.
set(ENV{TZ} UTC)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND ${CPACK_CMAKE} -E tar c${compression}f ${package} --format=${format}
            -- ${files}
        WORKING_DIRECTORY ${top} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
