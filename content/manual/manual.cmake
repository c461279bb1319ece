# The game's manual, one self-contained HTML page in each of the game's
# languages, copied beside the executable under the names the title menu's
# "あそびかた" ("How to Play") opens; each page links to the other.
set(manual_source ${CMAKE_CURRENT_LIST_DIR}/manual.html)
set(manual_en_source ${CMAKE_CURRENT_LIST_DIR}/manual_en.html)
petrica_data(OUTPUTS ペトリカ説明書.html
  COMMAND ${CMAKE_COMMAND} -E copy ${manual_source} ${GAME_DIR}/ペトリカ説明書.html
  DEPENDS ${manual_source})
petrica_data(OUTPUTS PetricaManual.html
  COMMAND ${CMAKE_COMMAND} -E copy ${manual_en_source} ${GAME_DIR}/PetricaManual.html
  DEPENDS ${manual_en_source})
