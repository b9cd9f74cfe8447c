# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it.
#
#   bin/                          tabrillo, tabctl, tabrillo-replay, tabrillo-carddb
#   lib/tabrillo/                 the network module the program loads when it needs it
#   share/tabrillo/               card database, border pictures, help, sample decks
#   share/tabrillo/translations/  the program's translations (.qm)
#   share/applications/           desktop entry
#   share/metainfo/               AppStream metadata
#   share/mime/packages/          file types of decks and game records
#   share/icons/hicolor/          scalable icon and PNGs from 16 to 256 px
#   share/man/man1/               manual pages
#   share/man/{de,es,fr}/man1/    their translations
#   share/doc/tabrillo/           copyright and changelog
#   share/lintian/overrides/      why the help file lies outside share/doc

set(TABRILLO_HOMEPAGE "https://tabrillo.org" CACHE STRING "The project's home page, for AppStream and the package")
set(TABRILLO_MAINTAINER "Tabrillo developers <maintainers@tabrillo.org>" CACHE STRING "The package's maintainer")
set(desktop_dir ${PROJECT_SOURCE_DIR}/data/desktop)
set(generated_dir ${CMAKE_BINARY_DIR}/install-files)

install(TARGETS tabrillo tabctl tabrillo-replay tabrillo-carddb
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tabrillo_netlibs LIBRARY DESTINATION lib/tabrillo)

# The files the program reads at start-up, as the build lays them out beside it.
get_property(help_files GLOBAL PROPERTY TABRILLO_HELP_FILES)
set(data_files ${TABRILLO_RUNTIME_DIR}/cardinfo.dat ${help_files})
foreach(i RANGE 5)
    list(APPEND data_files ${TABRILLO_RUNTIME_DIR}/bord${i}.bmp ${TABRILLO_RUNTIME_DIR}/bordint${i}.bmp)
endforeach()
file(GLOB sample_decks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/decks/*.dec)
install(FILES ${data_files} ${sample_decks} DESTINATION ${TABRILLO_INSTALL_DATADIR})
get_property(qm_files GLOBAL PROPERTY TABRILLO_QM_FILES)
install(FILES ${qm_files} DESTINATION ${TABRILLO_INSTALL_DATADIR}/translations)

# Desktop integration.
install(FILES ${desktop_dir}/org.tabrillo.Tabrillo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${desktop_dir}/org.tabrillo.Tabrillo.metainfo.xml.in
    ${generated_dir}/org.tabrillo.Tabrillo.metainfo.xml @ONLY)
install(FILES ${generated_dir}/org.tabrillo.Tabrillo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_dir}/org.tabrillo.Tabrillo.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME org.tabrillo.Tabrillo.xml)
install(DIRECTORY ${TABRILLO_BUILD_ICONDIR}/ DESTINATION ${TABRILLO_INSTALL_ICONDIR})
# A desktop knows the file types only from the MIME database built from share/mime/packages/ (and
# which program opens them from share/applications/mimeinfo.cache). Debian's triggers build them
# for a package; an install into a prefix of its own builds them here. A staging area (DESTDIR, or
# CPack's) is left alone: its caches would end up in the package.
install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
        foreach(tool_and_dir "update-mime-database;mime" "update-desktop-database;applications")
            list(GET tool_and_dir 0 tool)
            list(GET tool_and_dir 1 dir)
            find_program(tool_path ${tool})
            if(tool_path)
                message(STATUS "Updating: ${CMAKE_INSTALL_PREFIX}/share/${dir}")
                execute_process(COMMAND ${tool_path} "${CMAKE_INSTALL_PREFIX}/share/${dir}"
                                RESULT_VARIABLE failed)
                if(failed)
                    message(WARNING "${tool} ${CMAKE_INSTALL_PREFIX}/share/${dir} failed")
                endif()
            else()
                message(STATUS "${tool} is missing: run it on ${CMAKE_INSTALL_PREFIX}/share/${dir}")
            endif()
            unset(tool_path CACHE)
        endforeach()
    endif()
]])

# Manual pages and the changelog, compressed as Debian wants them (no name or time stamp inside,
# so the package is the same on every build).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed)
function(tabrillo_compressed source output)
    add_custom_command(OUTPUT ${output}
        COMMAND sh -c "\"$1\" -9n -c \"$2\" > \"$3\"" sh ${GZIP_PROGRAM} ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    set(compressed ${compressed} ${output} PARENT_SCOPE)
endfunction()
# The English pages in man1/, each translation in LANGUAGE/man1/, where man looks by the locale.
foreach(language "" de/ es/ fr/)
    foreach(page tabrillo tabctl tabrillo-replay tabrillo-carddb)
        set(page_file ${generated_dir}/man/${language}${page}.1)
        configure_file(${PROJECT_SOURCE_DIR}/doc/man/${language}${page}.1 ${page_file} @ONLY)
        tabrillo_compressed(${page_file} ${page_file}.gz)
        install(FILES ${page_file}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}man1)
    endforeach()
endforeach()
tabrillo_compressed(${desktop_dir}/changelog ${generated_dir}/changelog.gz)
add_custom_target(tabrillo_install_files ALL DEPENDS ${compressed})
install(FILES ${desktop_dir}/copyright ${generated_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabrillo)
# Why the package holds what Debian's checker would otherwise question.
install(FILES ${desktop_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME tabrillo)

# The Debian package: `cpack -G DEB` in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabrillo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tabrillo developers")
set(CPACK_PACKAGE_CONTACT ${TABRILLO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "table for a collectible fantasy card game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tabrillo is a shared table on which two people play a collectible fantasy\n"
    "card game against each other, each at their own computer, over TCP or a\n"
    "modem line, or one person plays alone. It keeps every card's place,\n"
    "position and state, the players' life points and the turn, and tells every\n"
    "action in a game log; the players apply the game's rules themselves.\n"
    "\n"
    "The package holds the program with its card database and deck editor, the\n"
    "automation client tabctl, the replay tool and the card database tool.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian keeps "games" for programs in /usr/games; these stay in bin/ like every other install.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TABRILLO_HOMEPAGE})
# Library dependencies as dpkg-shlibdeps finds them in the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Directories the package shares with the system are not its own.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Every time stamp in the package is SOURCE_DATE_EPOCH, by default the date of the changelog's
# latest entry (as Debian's own package builds take it), so two builds give the same bytes.
file(STRINGS ${desktop_dir}/changelog signature REGEX "^ -- .*  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*  " "" changelog_date "${signature}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s
    OUTPUT_VARIABLE TABRILLO_CHANGELOG_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/TabrilloCPackOptions.cmake.in
    ${CMAKE_BINARY_DIR}/TabrilloCPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/TabrilloCPackOptions.cmake)
include(CPack)
