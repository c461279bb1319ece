# The scenery pictures: terrain tiles, switch blocks, backgrounds, overlays,
# the title logo and the gauges. Every program links the shared style helpers.
set(scenery_dir ${CMAKE_CURRENT_LIST_DIR}/scenery)

add_library(petrica_scenery_style STATIC ${scenery_dir}/style.cpp ${scenery_dir}/backdrop.cpp
            ${scenery_dir}/overlays.cpp)
target_link_libraries(petrica_scenery_style PUBLIC petrica_artkit)
target_include_directories(petrica_scenery_style PUBLIC ${scenery_dir})

# petrica_scenery_art(NAME SOURCES... OUTPUTS...): one art program of this set,
# built as art_scenery_NAME so its name cannot clash with the other art sets.
function(petrica_scenery_art name)
  cmake_parse_arguments(S "" "" "SOURCES;OUTPUTS" ${ARGN})
  list(TRANSFORM S_SOURCES PREPEND ${scenery_dir}/)
  petrica_art(scenery_${name} SOURCES ${S_SOURCES} OUTPUTS ${S_OUTPUTS})
  target_link_libraries(art_scenery_${name} PRIVATE petrica_scenery_style)
endfunction()

# The switch blocks' pictures, on the tile sheet and on sheets of their own.
add_library(petrica_switch_pictures STATIC ${scenery_dir}/switch_pictures.cpp)
target_link_libraries(petrica_switch_pictures PUBLIC petrica_scenery_style)

petrica_scenery_art(tiles
  SOURCES tile_sheet.cpp tiles_ground.cpp tiles_hazard.cpp tiles_device.cpp tiles_scenery.cpp
          tiles_blocks.cpp
  OUTPUTS tile.png)
target_link_libraries(art_scenery_tiles PRIVATE petrica_switch_pictures)

petrica_scenery_art(switches
  SOURCES switch_sheets.cpp
  OUTPUTS countblock.png starswitch.png)
target_link_libraries(art_scenery_switches PRIVATE petrica_switch_pictures)

# One program per background, so that each rebuilds alone.
petrica_scenery_art(bg_meadow SOURCES bg_meadow.cpp OUTPUTS bg_00.png)
petrica_scenery_art(bg_sea SOURCES bg_sea.cpp OUTPUTS bg_01.png)
petrica_scenery_art(bg_windy SOURCES bg_windy.cpp OUTPUTS bg_02.png)
petrica_scenery_art(bg_tower SOURCES bg_tower.cpp OUTPUTS bg_03.png)
petrica_scenery_art(bg_clouds SOURCES bg_clouds.cpp OUTPUTS bg_04.png)
petrica_scenery_art(bg_ghost SOURCES bg_ghost.cpp OUTPUTS bg_05.png)
petrica_scenery_art(bg_magma SOURCES bg_magma.cpp OUTPUTS bg_06.png)
petrica_scenery_art(bg_space SOURCES bg_space.cpp OUTPUTS bg_07.png)
petrica_scenery_art(bg_rising_sky SOURCES bg_rising_sky.cpp OUTPUTS bg_08.png)

petrica_scenery_art(wind SOURCES wind.cpp OUTPUTS wind.png)
petrica_scenery_art(gauges SOURCES gauges.cpp OUTPUTS hp_bar.png air_bar.png boss_hp_bar.png)

petrica_scenery_art(results SOURCES results.cpp OUTPUTS stageclear.png allstageclear.png)
petrica_scenery_art(gameover SOURCES gameover.cpp OUTPUTS gameover.png)
petrica_scenery_art(pause SOURCES pause.cpp OUTPUTS pause.png)
petrica_scenery_art(fade SOURCES fade.cpp OUTPUTS black.png)
petrica_scenery_art(title SOURCES title.cpp OUTPUTS gametitle.png)
