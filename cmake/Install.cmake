# `cmake --install build [--prefix P]` (or `make install PREFIX=P`) lays the
# game out the way Linux desktops expect:
#   bin/petrica                                   the executable
#   share/petrica/Data/                           pictures, sounds, maps
#   share/petrica/ペトリカ説明書.html             the manual, for the title menu
#   share/petrica/PetricaManual.html              its English page
#   share/doc/petrica/ペトリカ説明書.html         links to the manual's pages
#   share/doc/petrica/PetricaManual.html
#   share/applications/io.github.petrica.Petrica.desktop
#   share/metainfo/io.github.petrica.Petrica.metainfo.xml
#   share/icons/hicolor/NxN/apps/petrica.png
# The installed game finds share/petrica relative to its executable, so the
# tree works wherever it is installed. The manual itself lives beside the
# data: a system may leave share/doc out, and the game must still open it.
#
# The Debian package (cmake/Package.cmake) takes the same tree with the
# executable in games/ instead of bin/: the component `tree` holds what only
# the plain install has, `games` (left out of a plain install) what only the
# package has, and the rest is shared.
set(manual_names ペトリカ説明書.html PetricaManual.html)
set(desktop_id io.github.petrica.Petrica)

install(TARGETS petrica RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tree)
install(TARGETS petrica RUNTIME DESTINATION games COMPONENT games EXCLUDE_FROM_ALL)
install(DIRECTORY ${DATA_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/petrica)
# The shipped packs of stages sit beside Data/, where the game looks for packs/.
install(DIRECTORY ${GAME_DIR}/packs DESTINATION ${CMAKE_INSTALL_DATADIR}/petrica)
foreach(manual_name IN LISTS manual_names)
  install(FILES ${GAME_DIR}/${manual_name} DESTINATION ${CMAKE_INSTALL_DATADIR}/petrica)
  file(RELATIVE_PATH manual_link_target ${CMAKE_INSTALL_FULL_DOCDIR}
       ${CMAKE_INSTALL_FULL_DATADIR}/petrica/${manual_name})
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}/${manual_name}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"${manual_link_target}\" \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link}\")
  ")
endforeach()

# The desktop entry starts the game by its installed path, so it works
# whether or not that folder is on the PATH. The path is known only when
# installing (`--prefix` may change it), so the entry is written then.
function(petrica_install_desktop_entry component bindir)
  install(CODE "
    file(READ \"${CMAKE_SOURCE_DIR}/content/desktop/${desktop_id}.desktop.in\" entry)
    string(REPLACE \"@PETRICA_EXEC@\" \"\${CMAKE_INSTALL_PREFIX}/${bindir}/petrica\" entry \"\${entry}\")
    set(out \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${desktop_id}.desktop\")
    file(WRITE \"\${out}\" \"\${entry}\")
    message(STATUS \"Installing: \${out}\")
  " COMPONENT ${component} ${ARGN})
endfunction()
petrica_install_desktop_entry(tree ${CMAKE_INSTALL_BINDIR})
petrica_install_desktop_entry(games games EXCLUDE_FROM_ALL)

install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/${desktop_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS PETRICA_ICON_SIZES)
  install(FILES ${PETRICA_ICON_DIR}/petrica-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME petrica.png)
endforeach()

include(cmake/Package.cmake)
