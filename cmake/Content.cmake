# Every file of Data/ is made by one custom command from sources in content/.
# Call these only from content/ (a custom command's outputs are visible to the
# targets of the directory that declares them); content/CMakeLists.txt ties
# them all to the `game_data` target.

# petrica_data(OUTPUTS rel/path... COMMAND cmd... DEPENDS files-or-targets...)
# OUTPUTS are relative to the runnable tree build/game/.
function(petrica_data)
  cmake_parse_arguments(D "" "" "OUTPUTS;COMMAND;DEPENDS" ${ARGN})
  set(outs)
  foreach(o IN LISTS D_OUTPUTS)
    list(APPEND outs ${GAME_DIR}/${o})
  endforeach()
  list(GET D_OUTPUTS 0 first)
  add_custom_command(OUTPUT ${outs}
    COMMAND ${D_COMMAND}
    DEPENDS ${D_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Making ${first}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY PETRICA_DATA_FILES ${outs})
endfunction()

# petrica_art(NAME SOURCES file.cpp... OUTPUTS sheet.png...)
# One art program per call: it links the painting kit and writes the listed
# sheets into Data/texture/.
function(petrica_art name)
  cmake_parse_arguments(A "" "" "SOURCES;OUTPUTS" ${ARGN})
  add_executable(art_${name} ${A_SOURCES})
  target_link_libraries(art_${name} PRIVATE petrica_artkit)
  set(outs)
  foreach(o IN LISTS A_OUTPUTS)
    list(APPEND outs Data/texture/${o})
  endforeach()
  petrica_data(OUTPUTS ${outs} COMMAND art_${name} ${DATA_DIR}/texture DEPENDS art_${name})
endfunction()
