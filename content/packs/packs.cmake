# The packs of stages shipped with the game, copied as they are into the
# data folder's packs/ (the game reads them when the player opens them).
set(packs_dir ${CMAKE_CURRENT_SOURCE_DIR}/packs)
file(GLOB_RECURSE pack_files CONFIGURE_DEPENDS RELATIVE ${packs_dir} ${packs_dir}/*/*)
foreach(file ${pack_files})
  petrica_data(OUTPUTS packs/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${packs_dir}/${file} ${GAME_DIR}/packs/${file}
    DEPENDS ${packs_dir}/${file})
endforeach()
