# Run by cpack once a package's files are staged: into the Debian package alone, the lintian
# override CPACK_LINTIAN_OVERRIDE (set where the programs are static), where lintian looks for it,
# with each of CPACK_LINTIAN_CODE_WORDS whose program holds the word.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_LINTIAN_OVERRIDE)
    set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
    file(READ ${CPACK_LINTIAN_OVERRIDE} overrides)
    foreach(entry IN LISTS CPACK_LINTIAN_CODE_WORDS)
        string(REPLACE " " ";" entry "${entry}")
        list(GET entry 0 word)
        list(GET entry 1 correction)
        list(GET entry 2 program)
        file(STRINGS ${root}/bin/${program} found REGEX "${word}" LIMIT_COUNT 1)
        if(found)
            string(APPEND overrides "# ${word} is bytes of ${program}'s machine code, not a word.
${CPACK_PACKAGE_NAME}: spelling-error-in-binary ${word} ${correction} [usr/bin/${program}]
")
        endif()
    endforeach()
    # With the permissions of the rest, whatever the umask.
    file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
    file(CHMOD ${root}/share/lintian ${root}/share/lintian/overrides PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    file(WRITE ${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME} "${overrides}")
    file(CHMOD ${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME} PERMISSIONS
        OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
