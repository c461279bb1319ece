# `make package` (cpack in the build folder) makes petrica_<version>_amd64.deb:
# the executable, stripped, in /usr/games, everything else under /usr/share
# as cmake/Install.cmake lays it out, and Debian's own files (copyright,
# changelog, manual page). The libraries it needs are worked out from the
# executable by dpkg-shlibdeps; only the font, which no library names, is
# listed by hand. tools/check_package.sh inspects the result.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/app/version.h version_line REGEX "kVersion = \"")
string(REGEX REPLACE ".*kVersion = \"([^\"]+)\".*" "\\1" PETRICA_VERSION "${version_line}")

# Debian's own files, compressed the way Debian wants them (gzip -9n: no
# name or time inside, so the same sources give the same bytes).
set(debian_dir ${CMAKE_BINARY_DIR}/debian)
set(debian_source ${CMAKE_SOURCE_DIR}/content/debian)
file(MAKE_DIRECTORY ${debian_dir})
add_custom_command(OUTPUT ${debian_dir}/changelog.gz ${debian_dir}/petrica.6.gz
  COMMAND gzip -9nc ${debian_source}/changelog > ${debian_dir}/changelog.gz
  COMMAND gzip -9nc ${debian_source}/petrica.6 > ${debian_dir}/petrica.6.gz
  DEPENDS ${debian_source}/changelog ${debian_source}/petrica.6
  COMMENT "Compressing the Debian changelog and the manual page")
add_custom_target(debian_files ALL DEPENDS ${debian_dir}/changelog.gz ${debian_dir}/petrica.6.gz)
install(FILES ${debian_source}/copyright ${debian_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT games EXCLUDE_FROM_ALL)
install(FILES ${debian_dir}/petrica.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT games EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME petrica)
set(CPACK_PACKAGE_VERSION ${PETRICA_VERSION})
set(CPACK_PACKAGE_VENDOR "Petrica developers")
set(CPACK_PACKAGE_CONTACT "Petrica developers <petrica@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The shared files and the package's own, not the plain install's bin/.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};petrica;Unspecified;/"
    "${CMAKE_BINARY_DIR};petrica;games;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-ipaexfont-gothic, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling platform game with 60 stages")
set(CPACK_PACKAGE_DESCRIPTION "Petrica (ペトリカ) is a 2D platform game: run and jump, swim under water
against an air gauge, ride lifts, travel through pipes, bump blocks for
stars and power items and stomp or burn the enemies, through 4 worlds of 5
stages in each of three difficulties, with a boss at the end of every
world. It is played with the keyboard or a game controller, in a window of
any size or full screen.")
include(CPack)
