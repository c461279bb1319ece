# `cmake --install build [--prefix P]` (or `make install PREFIX=P`) lays the
# game out the way Linux desktops expect:
#   bin/petrica                                   the executable
#   share/petrica/Data/                           pictures, sounds, maps
#   share/petrica/ペトリカ説明書.html             link to the manual, for the title menu
#   share/doc/petrica/ペトリカ説明書.html         the manual
#   share/applications/io.github.petrica.Petrica.desktop
#   share/metainfo/io.github.petrica.Petrica.metainfo.xml
#   share/icons/hicolor/NxN/apps/petrica.png
# The installed game finds share/petrica relative to its executable, so the
# tree works wherever it is installed.
set(manual_name ペトリカ説明書.html)
set(desktop_id io.github.petrica.Petrica)

install(TARGETS petrica RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${DATA_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/petrica)
install(FILES ${GAME_DIR}/${manual_name} DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(RELATIVE_PATH manual_link_target ${CMAKE_INSTALL_FULL_DATADIR}/petrica
     ${CMAKE_INSTALL_FULL_DOCDIR}/${manual_name})
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/petrica/${manual_name}\")
  file(REMOVE \"\${link}\")
  file(CREATE_LINK \"${manual_link_target}\" \"\${link}\" SYMBOLIC)
  message(STATUS \"Installing: \${link}\")
")
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/${desktop_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/${desktop_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS PETRICA_ICON_SIZES)
  install(FILES ${PETRICA_ICON_DIR}/petrica-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME petrica.png)
endforeach()
