# The player, its status layers, pickups, lifts, the goal flag and the hammer.
set(SPRITES_DIR ${CMAKE_CURRENT_LIST_DIR}/sprites)

add_library(petrica_sprite_style STATIC ${SPRITES_DIR}/sprite_style.cpp)
target_link_libraries(petrica_sprite_style PUBLIC petrica_artkit)
target_include_directories(petrica_sprite_style PUBLIC ${SPRITES_DIR})

# The hero's figure, painted for the sheet and for the desktop icon.
add_library(petrica_hero_figure STATIC ${SPRITES_DIR}/hero_pose.cpp ${SPRITES_DIR}/hero_body.cpp)
target_link_libraries(petrica_hero_figure PUBLIC petrica_sprite_style)

petrica_art(sprite_hero
  SOURCES ${SPRITES_DIR}/hero_sheet.cpp ${SPRITES_DIR}/hero_layers.cpp
  OUTPUTS my_chara.png)
target_link_libraries(art_sprite_hero PRIVATE petrica_hero_figure)

petrica_art(sprite_barrier SOURCES ${SPRITES_DIR}/barrier_sheet.cpp OUTPUTS barrier.png)
target_link_libraries(art_sprite_barrier PRIVATE petrica_sprite_style)

petrica_art(sprite_pickups SOURCES ${SPRITES_DIR}/pickups_sheet.cpp
  OUTPUTS item.png star.png bluestar.png heart.png heart2.png)
target_link_libraries(art_sprite_pickups PRIVATE petrica_sprite_style)

petrica_art(sprite_props SOURCES ${SPRITES_DIR}/props_sheet.cpp
  OUTPUTS lift.png lift2.png goalflag.png hammer.png)
target_link_libraries(art_sprite_props PRIVATE petrica_sprite_style)
