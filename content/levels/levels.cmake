# The stage maps: each text map in content/levels/ is compiled by
# petrica-levelc into Data/map/. Every map depends on every legend file, so
# changing a legend remakes them all (it takes well under a second).

set(levels_dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB level_legends CONFIGURE_DEPENDS ${levels_dir}/*.legend)

# map<D><W><S>: difficulty 1..3 (easy, normal, hard), world 1..4, stage 1..5;
# map000 is the test stage and demomap the title demo.
set(level_maps map000 demomap)
foreach(difficulty 1 2 3)
  foreach(world 1 2 3 4)
    foreach(stage 1 2 3 4 5)
      list(APPEND level_maps map${difficulty}${world}${stage})
    endforeach()
  endforeach()
endforeach()

foreach(level IN LISTS level_maps)
  if(NOT EXISTS ${levels_dir}/${level}.txt)
    message(FATAL_ERROR "content/levels/${level}.txt is missing")
  endif()
  petrica_data(OUTPUTS Data/map/${level}.fmf
    COMMAND petrica-levelc content/levels/${level}.txt ${DATA_DIR}/map/${level}.fmf
    DEPENDS petrica-levelc ${levels_dir}/${level}.txt ${level_legends})
endforeach()
