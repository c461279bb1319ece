# The game's manual, one self-contained HTML page, copied beside the executable
# under the name the title menu's "あそびかた" opens.
set(manual_source ${CMAKE_CURRENT_LIST_DIR}/manual.html)
petrica_data(OUTPUTS ペトリカ説明書.html
  COMMAND ${CMAKE_COMMAND} -E copy ${manual_source} ${GAME_DIR}/ペトリカ説明書.html
  DEPENDS ${manual_source})
