# The desktop icon in the hicolor sizes, installed with the game (not part of
# Data/). Painted into build/icons/petrica-SIZE.png.
set(PETRICA_ICON_DIR ${CMAKE_BINARY_DIR}/icons CACHE INTERNAL "where the icons are painted")
file(MAKE_DIRECTORY ${PETRICA_ICON_DIR})

add_executable(art_icons ${CMAKE_CURRENT_LIST_DIR}/icons/app_icon.cpp)
target_link_libraries(art_icons PRIVATE petrica_artkit petrica_hero_figure)

set(icon_files)
foreach(size IN LISTS PETRICA_ICON_SIZES)
  list(APPEND icon_files ${PETRICA_ICON_DIR}/petrica-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND art_icons ${PETRICA_ICON_DIR}
  DEPENDS art_icons
  COMMENT "Painting the desktop icons"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY PETRICA_DATA_FILES ${icon_files})
