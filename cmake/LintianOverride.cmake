# Run by cpack once a package's files are staged: into the Debian package alone, the lintian
# override CPACK_LINTIAN_OVERRIDE (set where the programs are static), where lintian looks for it.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_LINTIAN_OVERRIDE)
    set(folder ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${CPACK_LINTIAN_OVERRIDE} ${folder}/${CPACK_PACKAGE_NAME})
endif()
