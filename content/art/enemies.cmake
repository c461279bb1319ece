# The enemy and boss sheets. One art program per sheet or small family, so a
# changed picture rebuilds only its own sheets; all share the enemy look in
# enemies/style.cpp.
set(enemy_art_dir ${CMAKE_CURRENT_LIST_DIR}/enemies)

add_library(petrica_enemy_art_style STATIC ${enemy_art_dir}/style.cpp)
target_include_directories(petrica_enemy_art_style PUBLIC ${enemy_art_dir})
target_link_libraries(petrica_enemy_art_style PUBLIC petrica_artkit)

# enemy_art(NAME SOURCES file.cpp... OUTPUTS sheet.png...), sources relative
# to enemies/.
function(enemy_art name)
  cmake_parse_arguments(E "" "" "SOURCES;OUTPUTS" ${ARGN})
  list(TRANSFORM E_SOURCES PREPEND ${enemy_art_dir}/)
  petrica_art(${name} SOURCES ${E_SOURCES} OUTPUTS ${E_OUTPUTS})
  target_link_libraries(art_${name} PRIVATE petrica_enemy_art_style)
endfunction()

enemy_art(patrollers SOURCES patrollers.cpp OUTPUTS enemy1.png enemy4.png enemy5.png)
enemy_art(hammer_thrower SOURCES hammer_thrower.cpp OUTPUTS enemy2.png)
enemy_art(shell_walker SOURCES shell_walker.cpp OUTPUTS enemy3.png)
enemy_art(curse_floater SOURCES curse_floater.cpp OUTPUTS enemy6.png)
enemy_art(leaper SOURCES leaper.cpp OUTPUTS enemy7.png)
enemy_art(burst_floater SOURCES burst_floater.cpp OUTPUTS enemy8.png)
enemy_art(giant_mole SOURCES giant_mole.cpp OUTPUTS boss1.png)
enemy_art(giant_urchin SOURCES giant_urchin.cpp OUTPUTS boss2.png)
enemy_art(giant_boar SOURCES giant_boar.cpp OUTPUTS boss3.png)
enemy_art(giant_witch SOURCES giant_witch.cpp OUTPUTS boss4.png)
