# The game's music and sound effects, each rendered from its score by
# petrica-synth. One command per file, so editing a score remakes only its
# own MP3 (editing the shared kit.inc remakes every score that includes it).
set(SOUND_DIR ${CMAKE_CURRENT_LIST_DIR})

set(petrica_music stage1 stage2 stage3 stage4 boss title staffcredit)
set(petrica_effects jump star statusdown itemblock hammer pipe select1 select2 water wind
  heart poison switch switchcount stageclear)

function(petrica_sound score out)
  set(src ${SOUND_DIR}/${score}.score)
  # The files a score includes are found by reading it; re-reading happens
  # whenever the score changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  file(STRINGS ${src} include_lines REGEX "^[ \t]*include[ \t]+\"[^\"]+\"")
  set(deps)
  foreach(line IN LISTS include_lines)
    string(REGEX REPLACE "^[ \t]*include[ \t]+\"([^\"]+)\".*$" "\\1" inc "${line}")
    list(APPEND deps ${SOUND_DIR}/${inc})
  endforeach()
  petrica_data(OUTPUTS ${out}
    COMMAND petrica-synth ${src} ${GAME_DIR}/${out}
    DEPENDS petrica-synth ${src} ${deps})
endfunction()

foreach(name IN LISTS petrica_music)
  petrica_sound(${name} Data/bgm/${name}.mp3)
endforeach()
foreach(name IN LISTS petrica_effects)
  petrica_sound(${name} Data/sound/${name}.mp3)
endforeach()
